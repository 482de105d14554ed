#include "tedit.h"

#include <limits>

#include "exception.h"

namespace shell {

TEdit::TEdit(QWidget* parent, ErrorReporter& errors) : QLineEdit(parent), errors_(errors) {
  setFrame(true);
  setTextMargins(0, 0, 0, 0);
  setMaxLength(std::numeric_limits<int>::max());  // no length limit of its own
  connect(this, &QLineEdit::textChanged, this, &TEdit::Change);
}

void TEdit::SetText(const QString& text) {
  if (text != this->text()) setText(text);
}

void TEdit::Change() {
  if (!OnChange) return;
  try {
    OnChange(this);
  } catch (const std::exception& error) {
    errors_.ReportError(error);
  } catch (...) {
    errors_.ReportError(Exception("Unknown error"));
  }
}

}  // namespace shell
