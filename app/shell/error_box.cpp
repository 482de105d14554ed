/*
 * Runs the box in a nested event loop, so the call returns only once the box is closed.
 */
#include "error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "error_text/error_text.h"

namespace shell {

void ShowErrorBox(const QString& caption, const std::exception& error) {
  // The window may be deleted while the box is open; the pointer then turns null and activation is
  // skipped.
  QPointer<QWidget> active = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, caption,
                  QString::fromLocal8Bit(error_text::ErrorDisplayText(error.what())),
                  QMessageBox::Ok, active);
  box.setWindowModality(Qt::ApplicationModal);
  box.setLayoutDirection(Qt::LeftToRight);
  box.exec();
  if (active) active->activateWindow();
}

}  // namespace shell
