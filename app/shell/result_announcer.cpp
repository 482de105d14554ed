/*
 * Passes each result to Qt's accessibility layer: from Qt 6.8 on as a polite announcement that
 * comes from the window, before that through one notification widget, made in the constructor and
 * used again for each result.
 */
#include "result_announcer.h"

#include <QAccessible>

namespace shell {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

ResultAnnouncer::ResultAnnouncer(QWidget& window) : window_(window) {}

void ResultAnnouncer::Announce(const QString& result) {
  QAccessibleAnnouncementEvent announcement(&window_, result);
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&announcement);
}

#else

// The window owns the notification.
ResultAnnouncer::ResultAnnouncer(QWidget& window)
    : notification_(*new ResultNotification(window)) {}

void ResultAnnouncer::Announce(const QString& result) { notification_.Show(result); }

#endif

}  // namespace shell
