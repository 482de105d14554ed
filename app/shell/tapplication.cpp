/*
 * Holds what the program has once: title, style, translation and main window. The constructor sets
 * up the first three, and Run() shows the window and enters Qt's loop.
 */
#include "tapplication.h"

#include <QApplication>
#include <QStyleFactory>

#include "application_title.h"
#include "error_box.h"

namespace shell {

TApplication::TApplication(const QString& executable_path)
    : title_(ApplicationTitleFromPath(executable_path)), locale_changes_([this] {
        // qt_translation_ is declared before the filter, so it is made earlier and destroyed later
        // than this callback.
        qt_translation_.Load();
        if (OnLocaleChange) OnLocaleChange();
      }) {
  // The classic three-dimensional look; colours still come from the palette.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QCoreApplication::setApplicationName(title_);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.duocalc.duocalc"));
}

int TApplication::Run() {
  if (!main_form_) return 0;
  main_form_->show();
  main_form_->activateWindow();
  return QApplication::exec();
}

void TApplication::Terminate() { QCoreApplication::quit(); }

void TApplication::HandleException(const std::exception& error) {
  // A widget that held the mouse would take the clicks meant for the box.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  ShowErrorBox(title_, error);
}

}  // namespace shell
