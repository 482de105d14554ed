#include "locale_change_filter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace shell {

LocaleChangeFilter::LocaleChangeFilter(std::function<void()> on_change)
    : on_change_(std::move(on_change)) {
  QCoreApplication::instance()->installEventFilter(this);
}

LocaleChangeFilter::~LocaleChangeFilter() { QCoreApplication::instance()->removeEventFilter(this); }

// Qt's locale change stands for the system's settings change. It may reach the
// application or a top-level window; a second report costs a reload only.
bool LocaleChangeFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange &&
      (watched == QCoreApplication::instance() ||
       (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()))) {
    on_change_();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace shell
