/*
 * Reports results to assistive technology by a route chosen at compile time. From Qt 6.8 on an
 * announcement event leaves from the window; before, a child widget takes the text into its label
 * and is then reported as shown.
 */
#include "result_notice.h"

#include <QAccessible>

namespace shell {

ResultNotification::ResultNotification(QWidget& parent)
    : QWidget(&parent), text_(new QLabel(this)) {
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
}

void ResultNotification::Show(const QString& result) {
  // The text goes in before the event, so that a reader that answers the event finds the new
  // result.
  text_->setText(result);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

ResultNotice::ResultNotice(QWidget& window) : source_(window) {}

void ResultNotice::Announce(const QString& result) {
  QAccessibleAnnouncementEvent announcement(&source_, result);
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&announcement);
}

#else

ResultNotice::ResultNotice(QWidget& window) : source_(*new ResultNotification(window)) {}

void ResultNotice::Announce(const QString& result) {
  static_cast<ResultNotification&>(source_).Show(result);
}

#endif

}  // namespace shell
