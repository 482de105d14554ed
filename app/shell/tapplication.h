// The application object: title, number format, the main window, the message
// loop and the error display.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

#include "calc/number_format.h"

namespace shell {

class TApplication : public QObject {
 public:
  // Needs the QApplication to exist. Loads the number format from the user's
  // locale and reloads it whenever Qt reports a locale change.
  explicit TApplication(const QString& executable_path);
  ~TApplication() override;

  const QString& Title() const { return title_; }
  calc::NumberFormat NumberFormat() const { return number_format_; }
  void ReloadNumberFormat();

  // Makes a form owned by the application; the first one made is the main
  // window. The reference is set once the form exists.
  template <typename Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>(*this);
    reference = form.get();
    if (!main_form_) main_form_ = std::move(form);
  }
  QWidget* MainForm() const { return main_form_.get(); }

  // Shows the main window and runs the message loop until it is closed or
  // Terminate() is called; returns the exit code.
  int Run();
  void Terminate();

  // The error handler: ends any mouse capture, then calls OnException when
  // it is set and shows the error otherwise.
  void HandleException(QObject* sender, const std::exception& error);
  std::function<void(QObject* sender, const std::exception& error)> OnException;

  // The default error display: a modal box captioned with the title, the
  // message with its period, the stop icon and one OK button. Afterwards the
  // window that was active is active again.
  void ShowException(const std::exception& error);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString title_;
  calc::NumberFormat number_format_;
  std::unique_ptr<QWidget> main_form_;
};

}  // namespace shell
