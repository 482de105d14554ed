// A single-line edit with the Text and OnChange semantics the window relies on.
#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>

namespace shell {

class TForm;

// Entered by Tab, Shift+Tab or a shortcut, the line selects its whole text;
// entered by a mouse click, it does not.
class TEdit : public QLineEdit {
 public:
  // A child of the form; an error that leaves the change handler goes to the
  // form's application.
  explicit TEdit(TForm& form);

  QString Text() const { return text(); }
  // Replaces the contents unless they are equal already. Qt would raise no
  // change for an equal text either, but it would still move the cursor to
  // the end, drop the selection and forget the undo steps.
  void SetText(const QString& text);

  // Raised once after every change of the contents, by the user or by code.
  std::function<void(QObject* sender)> OnChange;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Change();
  // Selects the whole text if entering by keyboard left that to do.
  void SelectOnEntry();

  TForm& form_;
  bool selection_pending_ = false;
};

}  // namespace shell
