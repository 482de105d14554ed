#include "app/shell/tapplication.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStyleFactory>

#include "app/shell/application_title.h"
#include "app/shell/error_text.h"

namespace shell {

TApplication::TApplication(const QString& executable_path)
    : title_(ApplicationTitleFromPath(executable_path)), number_format_(calc::LoadNumberFormat()) {
  // The classic three-dimensional look; colours still come from the palette.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QCoreApplication::setApplicationName(title_);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.duocalc.duocalc"));
  qApp->installEventFilter(this);
}

TApplication::~TApplication() { qApp->removeEventFilter(this); }

void TApplication::ReloadNumberFormat() { number_format_ = calc::LoadNumberFormat(); }

int TApplication::Run() {
  if (!main_form_) return 0;
  main_form_->show();
  main_form_->activateWindow();
  return QApplication::exec();
}

void TApplication::Terminate() { QCoreApplication::quit(); }

void TApplication::HandleException(QObject* sender, const std::exception& error) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (OnException) {
    OnException(sender, error);
    return;
  }
  ShowException(error);
}

void TApplication::ShowException(const std::exception& error) {
  QPointer<QWidget> active = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, title_,
                  QString::fromLocal8Bit(ErrorDisplayText(error.what())), QMessageBox::Ok, active);
  box.setWindowModality(Qt::ApplicationModal);
  box.setLayoutDirection(Qt::LeftToRight);
  box.exec();
  if (active) active->activateWindow();
}

// Qt's locale change stands for the system's settings change: the new
// separator applies from the next evaluation.
bool TApplication::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange &&
      (watched == qApp ||
       (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()))) {
    ReloadNumberFormat();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace shell
