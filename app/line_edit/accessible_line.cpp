/*
 * Answers the questions of assistive technology about a line edit and carries out its requests by
 * passing them to the widget. Ranges run from a start offset up to, but not including, an end
 * offset. The queries for text before, at and after an offset share one helper, which turns the
 * boundary type into a kind of segment, and the three editing requests meet in replaceText. No
 * state is kept here: the line is read anew for each question.
 */
#include "accessible_line.h"

#include <QRect>

#include "text_segments.h"

namespace shell {

// Taking a TEdit here is what makes the downcast in Line() valid.
AccessibleLine::AccessibleLine(TEdit& line) : QAccessibleWidget(&line, QAccessible::EditableText) {}

// The caller gets a bare pointer and reads it as the interface it asked for. Each base lies at its
// own place in the object, so the cast to that very base must come before the conversion to void*.
void* AccessibleLine::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleLine::text(QAccessible::Text type) const {
  // Only the value is the line's text. Names, descriptions and the value of an empty line come
  // from the base class.
  const QString text = type == QAccessible::Value ? Line().text() : QString();
  return text.isEmpty() ? QAccessibleWidget::text(type) : text;
}

void AccessibleLine::setText(QAccessible::Text type, const QString& text) {
  if (type != QAccessible::Value) {
    QAccessibleWidget::setText(type, text);
    return;
  }
  Line().setText(text);
}

QAccessible::State AccessibleLine::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.selectableText = true;
  return state;
}

void AccessibleLine::selection(int selection_index, int* start_offset, int* end_offset) const {
  *start_offset = *end_offset = 0;
  // The line has one selection at most, at index 0; for another index, or with nothing selected,
  // both offsets stay 0.
  if (selection_index != 0 || !Line().hasSelectedText()) return;
  *start_offset = Line().selectionStart();
  *end_offset = Line().selectionEnd();
}

int AccessibleLine::selectionCount() const { return Line().hasSelectedText() ? 1 : 0; }

void AccessibleLine::addSelection(int start_offset, int end_offset) {
  // With room for one selection only, adding one replaces the one there is.
  setSelection(0, start_offset, end_offset);
}

void AccessibleLine::removeSelection(int selection_index) {
  if (selection_index == 0) Line().deselect();
}

void AccessibleLine::setSelection(int selection_index, int start_offset, int end_offset) {
  // The line takes a start and a length: offsets 2 and 5 become start 2 and length 3.
  if (selection_index == 0) Line().setSelection(start_offset, end_offset - start_offset);
}

int AccessibleLine::cursorPosition() const { return Line().cursorPosition(); }

void AccessibleLine::setCursorPosition(int position) { Line().setCursorPosition(position); }

QString AccessibleLine::text(int start_offset, int end_offset) const {
  // For mid, a length of -1 means up to the end, so offsets 3 and 2 would otherwise give the rest
  // of the text.
  if (start_offset > end_offset) return QString();
  return Line().text().mid(start_offset, end_offset - start_offset);
}

QString AccessibleLine::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* start_offset, int* end_offset) const {
  return Piece(SegmentBefore, Resolved(offset), boundary, start_offset, end_offset);
}

QString AccessibleLine::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                        int* start_offset, int* end_offset) const {
  return Piece(SegmentAfter, Resolved(offset), boundary, start_offset, end_offset);
}

QString AccessibleLine::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                     int* start_offset, int* end_offset) const {
  return Piece(SegmentAt, Resolved(offset), boundary, start_offset, end_offset);
}

QString AccessibleLine::Piece(Finder find, int offset, QAccessible::TextBoundaryType boundary,
                              int* start_offset, int* end_offset) const {
  const QString& text = Line().text();
  TextSegment segment;
  switch (boundary) {
    case QAccessible::CharBoundary:
      segment = find(text, offset, SegmentKind::kCharacter);
      break;
    case QAccessible::WordBoundary:
      segment = find(text, offset, SegmentKind::kWord);
      break;
    case QAccessible::SentenceBoundary:
      segment = find(text, offset, SegmentKind::kSentence);
      break;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
      // One line: the whole text, shared rather than copied. An empty text
      // has no line, as the platform's line edit answers: a screen reader
      // given one at 0 shows the window's title before the line in braille.
      if (find == &SegmentAt && !text.isEmpty() && offset >= 0 && offset <= text.size()) {
        *start_offset = 0;
        *end_offset = static_cast<int>(text.size());
        return text;
      }
      // A single line has no line before or after it, so for those queries, and for an offset
      // outside the text, the segment stays as it was declared.
      break;
  }
  *start_offset = static_cast<int>(segment.start);
  *end_offset = static_cast<int>(segment.end);
  // A negative start means that no piece was found. Otherwise the end is one past the last
  // character: 3 and 6 give three characters.
  return segment.start < 0 ? QString() : text.mid(segment.start, segment.end - segment.start);
}

int AccessibleLine::characterCount() const { return static_cast<int>(Line().text().size()); }

QRect AccessibleLine::characterRect(int offset) const {
  const QRect local = Line().CharacterRect(offset);
  // Returned before the mapping, which would give an empty rectangle a place on the screen.
  if (local.isEmpty()) return QRect();
  return QRect(Line().mapToGlobal(local.topLeft()), local.size());
}

int AccessibleLine::offsetAtPoint(const QPoint& point) const {
  // The point comes in screen coordinates, while the line looks up positions in its own.
  return Line().cursorPositionAt(Line().mapFromGlobal(point));
}

void AccessibleLine::scrollToSubstring(int start_index, int end_index) {
  // Works through the cursor, which visits the end first so that the start is where it comes to
  // rest. The user's cursor is therefore moved, and stays at the start index.
  Line().setCursorPosition(end_index);
  Line().setCursorPosition(start_index);
}

QString AccessibleLine::attributes(int, int* start_offset, int* end_offset) const {
  // The text has no attributes, all of it alike.
  *start_offset = 0;
  *end_offset = characterCount();
  return QString();
}

void AccessibleLine::deleteText(int start_offset, int end_offset) {
  // Deleting is replacing with nothing, and inserting is replacing an empty range.
  replaceText(start_offset, end_offset, QString());
}

void AccessibleLine::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

void AccessibleLine::replaceText(int start_offset, int end_offset, const QString& text) {
  // The change is made in a copy, which then goes to the line as a whole new text: in "12+3",
  // offsets 0 and 2 with "7" set "7+3".
  Line().setText(QString(Line().text()).replace(start_offset, end_offset - start_offset, text));
}

}  // namespace shell
