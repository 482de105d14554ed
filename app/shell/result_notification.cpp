/*
 * Puts the result into the label, then reports the widget as shown by hand, since a widget that
 * stays visible raises no such event itself.
 */
#include "result_notification.h"

#include <QAccessible>

namespace shell {

ResultNotification::ResultNotification(QWidget& parent)
    : QWidget(&parent), text_(new QLabel(this)) {
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
}

void ResultNotification::Show(const QString& result) {
  text_->setText(result);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace shell
