#include "line_announcements.h"

#include <QAccessible>

#include <algorithm>

namespace shell {
namespace {

int Int(qsizetype value) { return static_cast<int>(value); }
int Int(TextPosition position) { return Int(position.value()); }

}  // namespace

void AnnounceTextChange(QWidget& line, qsizetype position, const QString& removed,
                        const QString& inserted, qsizetype cursor) {
  if (!QAccessible::isActive() || (removed.isEmpty() && inserted.isEmpty())) return;
  if (removed.isEmpty()) {
    QAccessibleTextInsertEvent event(&line, Int(position), inserted);
    event.setCursorPosition(Int(cursor));
    QAccessible::updateAccessibility(&event);
  } else if (inserted.isEmpty()) {
    QAccessibleTextRemoveEvent event(&line, Int(position), removed);
    event.setCursorPosition(Int(cursor));
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessibleTextUpdateEvent event(&line, Int(position), removed, inserted);
    event.setCursorPosition(Int(cursor));
    QAccessible::updateAccessibility(&event);
  }
}

void AnnounceCaretChange(QWidget& line, Caret before, Caret after) {
  if (!QAccessible::isActive()) return;
  const bool selected = after.HasSelection();
  if ((before.HasSelection() || selected) &&
      (before.Start() != after.Start() || before.End() != after.End())) {
    // Qt's line edit gives -1 for both ends when nothing is selected.
    QAccessibleTextSelectionEvent event(&line, selected ? Int(after.Start()) : -1,
                                        selected ? Int(after.End()) : -1);
    event.setCursorPosition(Int(after.cursor));
    QAccessible::updateAccessibility(&event);
  }
  // Also where the move ended a selection, as in Qt's line edit: a screen
  // reader reads the caret's new place from this one.
  if (before.cursor != after.cursor && !selected) {
    QAccessibleTextCursorEvent event(&line, Int(after.cursor));
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace shell
