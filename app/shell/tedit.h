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

#include <functional>

#include "line_keys.h"
#include "line_view.h"
#include "undo_history.h"

namespace shell {

class TForm;

// A line edit of the shell's own. Its cost does not grow with its text: it
// lays out only the part in view (LineView), moves by looking only at the
// text it passes, and keeps its undo steps within a fixed budget
// (UndoHistory). It has no length limit and scrolls sideways.
//
// Entered by Tab, Shift+Tab or a shortcut, the line selects its whole text;
// entered by a mouse click, it does not. Its selection shows only while it
// has the focus, and goes when the focus moves to another control.
class TEdit : public QWidget {
 public:
  // The memory that the undo steps may hold; the latest step is kept even
  // when it alone holds more.
  static constexpr qsizetype kUndoBudgetBytes = 8 << 20;

  // A child of the form; an error that leaves the change handler goes to the
  // form's application.
  explicit TEdit(TForm& form);

  QString Text() const { return text_; }
  // Replaces the contents unless they are equal already: setText() would
  // move the cursor to the end, drop the selection and forget the undo steps.
  void SetText(const QString& text);

  // Raised once after every change of the contents, by the user or by code.
  std::function<void(QObject* sender)> OnChange;

  // What a line edit offers, under its usual names.
  const QString& text() const { return text_; }
  void setText(const QString& text);
  QString selectedText() const;
  bool hasSelectedText() const { return caret_.cursor != caret_.anchor; }
  int selectionStart() const;
  int selectionEnd() const;
  int cursorPosition() const { return static_cast<int>(caret_.cursor); }
  void setCursorPosition(int position);
  // The cursor goes to the end of the selection.
  void setSelection(int start, int length);
  void selectAll();
  void deselect();
  bool isUndoAvailable() const { return history_.CanUndo(); }
  bool isRedoAvailable() const { return history_.CanRedo(); }
  void undo();
  void redo();
  void cut();
  void copy() const;
  void paste(QClipboard::Mode mode = QClipboard::Clipboard);
  // Deletes the selection.
  void del();
  // Replaces the selection with the text.
  void insert(const QString& text);

  // The rectangle of the character at the offset, in the line's coordinates;
  // an empty one for a character out of view.
  QRect CharacterRect(int offset) const;
  // The boundary between characters nearest to a point in the line.
  int PositionAt(QPoint point) const;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Run(LineKey key);
  ShownText Shown() const;
  // The area inside the frame, and in it the line the text is drawn on.
  QRect ContentsRect() const;
  QRect LineRect() const;
  QRect CursorRect(qsizetype position) const;
  qsizetype Start() const { return std::min(caret_.cursor, caret_.anchor); }
  qsizetype End() const { return std::max(caret_.cursor, caret_.anchor); }

  // A change by the user: the characters [first, last) make way for text.
  void Replace(qsizetype first, qsizetype last, const QString& text, ChangeKind kind);
  void RemoveSelection(ChangeKind kind);
  // Applies an undo or a redo step; returns the step that takes it back.
  TextStep Apply(const TextStep& step);
  // Changes the text and tells assistive technology; returns what it took.
  QString ReplaceText(qsizetype position, qsizetype length, const QString& text);
  void MoveCursor(qsizetype position, bool select);
  void SetCaret(Caret caret);
  void Change();
  void RestartBlinking();
  // Selects the whole text if entering by keyboard left that to do.
  void SelectOnEntry();

  TForm& form_;
  QString text_;
  Caret caret_;
  UndoHistory history_{kUndoBudgetBytes};
  // The view lays out on demand, also for the const queries of the input
  // method and of assistive technology.
  mutable LineView view_;
  QString preedit_;
  qsizetype preedit_cursor_ = 0;
  QList<QTextLayout::FormatRange> preedit_formats_;
  QTimer blink_;
  bool cursor_shown_ = true;
  bool dragging_ = false;
  QElapsedTimer double_click_;  // a third click soon after selects all
  QPoint double_click_at_;
  bool selection_pending_ = false;
};

}  // namespace shell
