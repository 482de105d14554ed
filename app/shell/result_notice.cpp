#include "app/shell/result_notice.h"

#include <QAccessible>

namespace shell {

ResultNotice::ResultNotice(QWidget& parent, const QLineEdit& line) : QWidget(&parent), line_(line) {
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(&line, &QLineEdit::textChanged, this, &ResultNotice::Announce);
}

void ResultNotice::Announce(const QString& text) {
  // The screen reader echoes what is typed into the focused line itself.
  if (line_.hasFocus()) return;
  setAccessibleName(text);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace shell
