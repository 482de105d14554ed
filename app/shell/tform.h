// A dialog-framed window built from a stored layout.
#pragma once

#include <QWidget>

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "layout.h"

namespace shell {

class TApplication;

class TForm : public QWidget {
 public:
  // Applies the form's part of the layout, scaled to the screen: caption,
  // fixed client size, colour and font. Controls are placed with Place().
  TForm(TApplication& application, const FormLayout& stored_layout);

  // Where the form's controls send an error that left their handlers: to
  // the application's error box.
  std::function<void(std::exception_ptr fault)> FaultReporter() const;

 protected:
  // Gives a control its stored bounds, scaled, and returns its layout; the
  // name keys the layout.
  const ControlLayout& Place(QWidget& control, const char* name);
  // Chains the controls that take the focus in their stored tab order.
  void ApplyTabOrder();

  void setVisible(bool visible) override;
  bool event(QEvent* event) override;

 private:
  void PlaceOnDesktop();

  TApplication& application_;
  FormLayout layout_;
  std::vector<std::pair<int, QWidget*>> tab_stops_;
  bool shown_before_ = false;
  bool frame_known_ = false;
};

}  // namespace shell
