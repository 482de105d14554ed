// What the differential test compares of a line edit after each step.
#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QPoint>
#include <QString>

#include <array>

struct LineState {
  QString text;
  int cursor;
  int selection_start;
  QString selected;
  bool undo_available;
  QString clipboard;
  QString primary_selection;
  // The positions at the left edge, the middle and the right edge of the
  // line: which part of a long text is in view.
  std::array<int, 3> view;
  bool operator==(const LineState&) const = default;
};

template <typename Line>
LineState Read(Line& line) {
  const QClipboard& clipboard = *QGuiApplication::clipboard();
  return {line.text(),
          line.cursorPosition(),
          line.hasSelectedText() ? line.selectionStart() : -1,
          line.selectedText(),
          line.isUndoAvailable(),
          clipboard.text(QClipboard::Clipboard),
          clipboard.supportsSelection() ? clipboard.text(QClipboard::Selection) : QString(),
          {line.cursorPositionAt(QPoint(3, line.height() / 2)),
           line.cursorPositionAt(QPoint(line.width() / 2, line.height() / 2)),
           line.cursorPositionAt(QPoint(line.width() - 4, line.height() / 2))}};
}

// Whether a line can be in the state: its cursor in its text, a selection
// only from a place in it.
inline bool Possible(const LineState& state) {
  return state.cursor <= state.text.size() &&
         (state.selection_start >= 0 || state.selected.isEmpty());
}
