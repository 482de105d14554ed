// The application object: the title, the main window, the message loop, the
// error handler, Qt's texts in the user's language and the report of a
// changed locale.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

#include "locale_change_filter.h"
#include "qt_translation.h"

namespace shell {

class TApplication : public QObject {
 public:
  // Needs the QApplication to exist.
  explicit TApplication(const QString& executable_path);

  // Makes the main window, owned by the application; the reference is set
  // once the form exists. The program has one window: a second one is
  // refused with std::logic_error before it is made.
  template <typename Form>
  void CreateForm(Form*& reference) {
    if (main_form_) throw std::logic_error("CreateForm: the application has its form already");
    auto form = std::make_unique<Form>(*this);
    reference = form.get();
    main_form_ = std::move(form);
  }

  // Shows the main window and runs the message loop until it is closed or
  // Terminate() is called; returns the exit code.
  int Run();
  void Terminate();

  // The error handler: ends any mouse capture, then shows the error in a box
  // captioned with the title.
  void HandleException(const std::exception& error);

  // Raised when the user's locale settings change, for what depends on them,
  // once Qt's own texts follow the new locale.
  std::function<void()> OnLocaleChange;

 private:
  QString title_;
  QtTranslation qt_translation_;
  LocaleChangeFilter locale_changes_;
  std::unique_ptr<QWidget> main_form_;
};

}  // namespace shell
