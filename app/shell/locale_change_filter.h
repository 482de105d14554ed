// Qt's report of a changed locale, taken from wherever Qt sends it.
#pragma once

#include <QObject>

#include <functional>

namespace shell {

// While it exists, calls on_change when the application or one of its
// top-level windows receives a locale change; the event goes on unchanged.
class LocaleChangeFilter : public QObject {
 public:
  explicit LocaleChangeFilter(std::function<void()> on_change);
  ~LocaleChangeFilter() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> on_change_;
};

}  // namespace shell
