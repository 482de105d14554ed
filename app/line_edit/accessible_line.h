// A single-line edit as assistive technology reads it.
#pragma once

#include <QAccessibleWidget>

#include "tedit.h"
#include "text_segments.h"

namespace shell {

// What Qt's own interface for a line edit offers, except that the line's text
// is one run of attributes from its start to its end. Qt reports an empty run
// at every offset, and a screen reader that reads a line up to the end of the
// run at its last character drops that character. A character out of view
// has no rectangle: the line lays out only what it shows.
class AccessibleLine : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleLine(TEdit& line);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text type, const QString& text) override;
  QAccessible::State state() const override;

  void selection(int selection_index, int* start_offset, int* end_offset) const override;
  int selectionCount() const override;
  void addSelection(int start_offset, int end_offset) override;
  void removeSelection(int selection_index) override;
  void setSelection(int selection_index, int start_offset, int end_offset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start_offset, int end_offset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
                           int* end_offset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
                          int* end_offset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
                       int* end_offset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int start_index, int end_index) override;
  QString attributes(int offset, int* start_offset, int* end_offset) const override;

  void deleteText(int start_offset, int end_offset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start_offset, int end_offset, const QString& text) override;

 private:
  using Finder = TextSegment (*)(const QString& text, qsizetype offset, SegmentKind kind);

  TEdit& Line() const { return *static_cast<TEdit*>(object()); }
  // The piece of text that `find` gives at the offset. Each looks only near
  // the offset (text_segments); Qt's own queries would copy and segment the
  // whole text.
  QString Piece(Finder find, int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
                int* end_offset) const;
  // AT-SPI's offset -2 stands for the cursor.
  int Resolved(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

}  // namespace shell
