// Tells assistive technology each result, wherever the focus is.
#pragma once

#include <QString>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "result_notification.h"
#endif

namespace shell {

// Screen readers keep silent about text that changes in a line without the
// focus, so each result is announced on its own: every one, even a result
// equal to the one shown, so that the user hears that the input was taken.
// Qt announces from 6.8 on; before, a ResultNotification in the window does.
class ResultAnnouncer {
 public:
  // The announcements come from window, which must outlive the announcer.
  explicit ResultAnnouncer(QWidget& window);

  void Announce(const QString& result);

 private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QWidget& window_;
#else
  ResultNotification& notification_;
#endif
};

}  // namespace shell
