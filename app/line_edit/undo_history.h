// A line's undo and redo steps within a fixed memory budget.
#pragma once

#include <QString>

#include <deque>
#include <optional>

#include "positions.h"

namespace shell {

// A change of a text: the `length` characters at `position` make way for
// `text`, and the caret goes to `caret`. Undoing a change is such a step,
// and so is redoing it; applying one gives the step that takes it back.
// How a change was made, which decides what is undone together: a run of
// typed characters, of Backspaces or of Deletes is one step. A removal (of
// the selection, a word, or the rest of the line) starts a step, and the
// typing or deleting right after it joins it. A paste is a step of its own.
enum class ChangeKind { kTyping, kDeleteBackward, kDeleteForward, kRemoval, kOther };

struct TextStep {
  TextPosition position;
  qsizetype length = 0;
  QString text;
  Caret caret;
  // How the change that the step undoes was made.
  ChangeKind kind = ChangeKind::kOther;
  // Of a redo step: where the caret goes when its change is undone again,
  // the caret that the change first found.
  Caret undone_caret = {};
};

// Only the text that a step puts back is kept, so that pasting a long text
// costs the history nothing and deleting it costs its size. When the steps
// together hold more than the budget, the oldest go first; the latest change
// can always be undone, whatever its size.
class UndoHistory {
 public:
  explicit UndoHistory(qsizetype budget_bytes) : budget_bytes_(budget_bytes) {}

  // A new change, given as the step that undoes it. The redo steps go.
  void Record(TextStep undo, ChangeKind kind);
  // The next change starts a step of its own (the caret moved in between).
  void Separate() { separated_ = moved_since_change_ = true; }
  void Clear();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The step to apply, taken off its list; the caller applies it and hands
  // back the step that takes it back.
  // A change undone right after it was made, with no move between it and
  // the change before nor after it, leaves the change before it open:
  // typing that goes on where that one ended joins it, as in the
  // platform's line edit.
  std::optional<TextStep> TakeUndo();
  std::optional<TextStep> TakeRedo() { return Take(redo_); }
  // The step that a redo would take, if any.
  const TextStep* NextRedo() const { return redo_.empty() ? nullptr : &redo_.back(); }
  void PushRedo(TextStep step) { Push(redo_, std::move(step)); }
  // A redone change, with its kind, is left open as the change itself was
  // unless the caret moved since: typing that goes on where it ended joins
  // it, as in the platform's line edit.
  void PushRedone(TextStep step);

  // The memory that the steps' texts hold.
  qsizetype Bytes() const { return bytes_; }

 private:
  bool Merge(const TextStep& undo, ChangeKind kind);
  std::optional<TextStep> Take(std::deque<TextStep>& steps);
  void Push(std::deque<TextStep>& steps, TextStep step);
  // Drops the oldest undo steps, then the redo steps furthest away, until
  // the budget holds or only the latest of each is left.
  void Trim();
  void Drop(std::deque<TextStep>& steps);

  qsizetype budget_bytes_;
  qsizetype bytes_ = 0;
  std::deque<TextStep> undo_;  // the latest at the back
  std::deque<TextStep> redo_;  // the next to redo at the back
  ChangeKind last_kind_ = ChangeKind::kOther;
  bool separated_ = true;
  // Whether the caret moved, or a paste was made, since the latest change
  // was recorded; undoing and redoing leave it.
  bool moved_since_change_ = true;
  // Whether the latest step was made with no move after the one before.
  bool latest_follows_on_ = false;
};

}  // namespace shell
