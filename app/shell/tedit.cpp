#include "app/shell/tedit.h"

#include <QFocusEvent>

#include <limits>

#include "app/shell/tform.h"

namespace shell {

TEdit::TEdit(TForm& owner) : QLineEdit(&owner) {
  setFrame(true);
  setTextMargins(0, 0, 0, 0);
  setMaxLength(std::numeric_limits<int>::max());  // no length limit of its own
  connect(this, &QLineEdit::textChanged, this,
          [this, &owner] { owner.Dispatch([this] { Change(); }); });
}

void TEdit::SetText(const QString& text) {
  if (text != this->text()) setText(text);
}

void TEdit::Change() {
  if (OnChange) OnChange(this);
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
    selectAll();
  }
}

}  // namespace shell
