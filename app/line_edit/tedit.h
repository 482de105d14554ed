// A single-line edit with the Text and OnChange semantics the window relies on.
#pragma once

#include <QClipboard>
#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QString>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <functional>

#include "line_keys.h"
#include "line_model.h"
#include "line_view.h"

namespace shell {

// A line edit of the shell's own: the events of a widget turned into calls
// of a LineModel, which holds the text, and painted through a LineView,
// which lays out only the part in view. Its cost does not grow with its
// text. It has no length limit and scrolls sideways.
//
// It behaves as the platform's line edit does, but for these, on purpose:
// - its undo steps stay within LineModel::kUndoBudgetBytes, where the
//   platform's keep every character ever typed;
// - its selection shows only while it has the focus, and goes when the
//   focus moves to another control;
// - Ctrl+Y redoes, as well as the platform's redo key;
// - a redo leaves its cursor and selection within the text, where the
//   platform's (Qt 6.4) can be left with a selection from before the text
//   or a cursor past its end;
// - Ctrl+Backspace and Ctrl+Delete over a selection delete the selection,
//   as Qt 6.8's do, where Qt 6.4's first move its cursor by a word;
// - entered by Tab, Shift+Tab or a shortcut, it selects its whole text;
//   entered by a mouse click, it does not.
// And so that every key and query costs the same at any length, it looks at
// most so far into the text: a word move, a word deletion, a double click and
// a screen reader's piece of text go at most kWordReach characters through
// one word, the direction is that of the first strong letter within
// LineView::kDirectionReach characters, and tabs in view stop where they stop
// counted from the text's start or from a tab at most that far before the
// view (past that, from the view's first character). A text of up to that
// many characters is laid out whole and scrolled as the platform's is, as it
// paints; a longer one shows the characters that follow the first in view,
// where in mixed directions the platform's shows what lies beside it.
class TEdit : public QWidget, private LineObserver {
 public:
  // Where an error that leaves the change handler goes.
  using FaultHandler = std::function<void(std::exception_ptr fault)>;

  // The memory that the undo steps may hold.
  static constexpr qsizetype kUndoBudgetBytes = LineModel::kUndoBudgetBytes;

  explicit TEdit(FaultHandler report_fault, QWidget* parent = nullptr);

  QString Text() const { return model_.Text(); }
  // Replaces the contents unless they are equal already: setText() would
  // move the cursor to the end, drop the selection and forget the undo steps.
  void SetText(const QString& text);

  // Raised once after every change of the contents, by the user or by code.
  std::function<void(QObject* sender)> OnChange;

  // What a line edit offers, under its usual names.
  const QString& text() const { return model_.Text(); }
  void setText(const QString& text) { model_.SetText(text); }
  QString selectedText() const { return model_.SelectedText(); }
  bool hasSelectedText() const { return model_.caret().HasSelection(); }
  int selectionStart() const;
  int selectionEnd() const;
  int cursorPosition() const { return Offset(model_.caret().cursor); }
  void setCursorPosition(int position) { model_.MoveTo(TextPosition(position), false); }
  // The cursor goes to the end of the selection.
  void setSelection(int start, int length);
  void selectAll() { model_.SelectAll(); }
  void deselect() { model_.MoveTo(model_.caret().cursor, false); }
  bool isUndoAvailable() const { return model_.CanUndo(); }
  bool isRedoAvailable() const { return model_.CanRedo(); }
  void undo() { model_.Undo(); }
  void redo() { model_.Redo(); }
  void cut();
  void copy() const;
  void paste(QClipboard::Mode mode = QClipboard::Clipboard);
  // Deletes the selection.
  void del() { model_.Delete(); }
  // Replaces the selection with the text, as if typed.
  void insert(const QString& text) { model_.Type(text); }

  // The rectangle of the character at the offset, in the line's coordinates;
  // an empty one for a character out of view.
  QRect CharacterRect(int offset) const;
  // The boundary between characters nearest to a point in the line.
  int cursorPositionAt(QPoint point) const;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  static int Offset(TextPosition position) { return static_cast<int>(position.value()); }

  // LineObserver
  void TextReplaced(TextPosition position, const QString& removed,
                    const QString& inserted) override;
  void CaretSet(Caret before, bool selecting) override;
  void PreeditChanged() override;
  void Changed() override;

  void Run(LineKey key);
  LineCommand InDirection(LineKey key) const;
  // The text's boundary in view nearest to a point in the line; past_edge,
  // as LineView::PositionAt has it.
  TextPosition TextPositionAt(QPoint point, bool past_edge = false) const;
  // A selection the user made goes to the X11 primary selection.
  void OfferSelection() const;
  // The area inside the frame, and in it the line the text is drawn on.
  QRect ContentsRect() const;
  QRect LineRect() const;
  QRect CursorRect(ShownPosition position) const;
  void RestartBlinking();
  // Shows the cursor and repaints it where it is.
  void ShowCursorAnew();
  // Selects the whole text if entering by keyboard left that to do.
  void SelectOnEntry();

  FaultHandler report_fault_;
  LineModel model_{this};
  // The view lays out on demand, also for the const queries of the input
  // method and of assistive technology.
  mutable LineView view_;
  QTimer blink_;
  bool cursor_shown_ = true;
  bool dragging_ = false;
  quint64 changes_ = 0;         // of the text, counted
  QElapsedTimer double_click_;  // a third click soon after selects all
  QPoint double_click_at_;
  bool selection_pending_ = false;
};

}  // namespace shell
