#include "undo_history.h"

#include <utility>

namespace shell {
namespace {

qsizetype BytesOf(const TextStep& step) {
  return static_cast<qsizetype>(sizeof(TextStep)) + step.text.capacity() * 2;
}

}  // namespace

void UndoHistory::Record(TextStep undo, ChangeKind kind) {
  while (!redo_.empty()) Drop(redo_);
  undo.kind = kind;
  if (!Merge(undo, kind)) {
    latest_follows_on_ = !separated_;
    Push(undo_, std::move(undo));
  }
  last_kind_ = kind;
  // Nothing joins a paste, nor is it left open when undone.
  separated_ = moved_since_change_ = kind == ChangeKind::kOther;
}

// A typed character right after the run before it takes one more character
// away when undone; a Backspace or a Delete next to the last puts one more
// back. After a removal, the step that puts the removed text back takes the
// typed characters away too, or puts the deleted ones back with it.
bool UndoHistory::Merge(const TextStep& undo, ChangeKind kind) {
  const bool joins = kind == last_kind_ || last_kind_ == ChangeKind::kRemoval;
  if (separated_ || undo_.empty() || !joins || kind == ChangeKind::kRemoval ||
      kind == ChangeKind::kOther || last_kind_ == ChangeKind::kOther) {
    return false;
  }
  TextStep& last = undo_.back();
  bytes_ -= BytesOf(last);
  bool merged = false;
  if (kind == ChangeKind::kTyping && undo.text.isEmpty() &&
      undo.position == last.position + last.length) {
    last.length += undo.length;
    merged = true;
  } else if (kind == ChangeKind::kDeleteBackward && undo.length == 0 && last.length == 0 &&
             undo.position + undo.text.size() == last.position) {
    last.text.prepend(undo.text);
    last.position = undo.position;
    merged = true;
  } else if (kind == ChangeKind::kDeleteForward && undo.length == 0 && last.length == 0 &&
             undo.position == last.position) {
    last.text.append(undo.text);
    merged = true;
  }
  bytes_ += BytesOf(last);
  if (merged) {
    last.kind = kind;
    Trim();
  }
  return merged;
}

void UndoHistory::PushRedone(TextStep step) {
  last_kind_ = step.kind;
  Push(undo_, std::move(step));
  separated_ = moved_since_change_;
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
  separated_ = moved_since_change_ = true;
}

std::optional<TextStep> UndoHistory::TakeUndo() {
  const bool open = !separated_ && latest_follows_on_;
  latest_follows_on_ = false;
  std::optional<TextStep> step = Take(undo_);
  if (step && open && !undo_.empty()) {
    last_kind_ = undo_.back().kind;
    separated_ = false;
  }
  return step;
}

std::optional<TextStep> UndoHistory::Take(std::deque<TextStep>& steps) {
  if (steps.empty()) return std::nullopt;
  TextStep step = std::move(steps.back());
  steps.pop_back();
  bytes_ -= BytesOf(step);
  separated_ = true;
  return step;
}

void UndoHistory::Push(std::deque<TextStep>& steps, TextStep step) {
  bytes_ += BytesOf(step);
  steps.push_back(std::move(step));
  Trim();
}

void UndoHistory::Trim() {
  while (bytes_ > budget_bytes_ && undo_.size() > 1) Drop(undo_);
  while (bytes_ > budget_bytes_ && redo_.size() > 1) Drop(redo_);
}

void UndoHistory::Drop(std::deque<TextStep>& steps) {
  bytes_ -= BytesOf(steps.front());
  steps.pop_front();
}

}  // namespace shell
