// A single-line edit with the Text and OnChange semantics the window relies on.
#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>

namespace shell {

class TForm;

class TEdit : public QLineEdit {
 public:
  // The change notification goes through the owner's message wrapper.
  explicit TEdit(TForm& owner);

  QString Text() const { return text(); }
  // Replaces the contents unless they are equal already: only a real change
  // raises the change event.
  void SetText(const QString& text);

  // Raised once after every change of the contents, by the user or by code.
  std::function<void(QObject* sender)> OnChange;

 protected:
  // Entered by Tab or Shift+Tab, the edit selects its whole text; by a mouse
  // click it does not.
  void focusInEvent(QFocusEvent* event) override;

 private:
  void Change();
};

}  // namespace shell
