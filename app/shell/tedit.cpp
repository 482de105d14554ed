#include "tedit.h"

#include <QFocusEvent>
#include <QMetaObject>

#include <limits>

#include "exception.h"
#include "tapplication.h"
#include "tform.h"

namespace shell {

TEdit::TEdit(TForm& form) : QLineEdit(&form), form_(form) {
  setFrame(true);
  setTextMargins(0, 0, 0, 0);
  setMaxLength(std::numeric_limits<int>::max());  // no length limit of its own
  connect(this, &QLineEdit::textChanged, this, &TEdit::Change);
}

void TEdit::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
      reason != Qt::ShortcutFocusReason) {
    QLineEdit::focusInEvent(event);
    return;
  }
  // Qt's line edit would select here, before the focus is announced to
  // assistive technology: a screen reader then speaks the selection of a
  // line it has not yet named, and again once it has. So the line takes the
  // focus as if entered otherwise, and selects after the announcement: on
  // the next turn of the event loop, or before the next input that reaches
  // it, whichever comes first.
  QFocusEvent entered(event->type(), Qt::OtherFocusReason);
  QLineEdit::focusInEvent(&entered);
  selection_pending_ = true;
  QMetaObject::invokeMethod(this, &TEdit::SelectOnEntry, Qt::QueuedConnection);
}

bool TEdit::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
      SelectOnEntry();
      break;
    default:
      break;
  }
  return QLineEdit::event(event);
}

void TEdit::SelectOnEntry() {
  if (!selection_pending_) return;
  selection_pending_ = false;
  if (hasFocus() && !hasSelectedText()) selectAll();
}

void TEdit::SetText(const QString& text) {
  if (text != this->text()) setText(text);
}

void TEdit::Change() {
  if (!OnChange) return;
  try {
    OnChange(this);
  } catch (const std::exception& error) {
    form_.Application().HandleException(error);
  } catch (...) {
    form_.Application().HandleException(Exception("Unknown error"));
  }
}

}  // namespace shell
