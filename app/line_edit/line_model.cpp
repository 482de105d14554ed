/*
 * Holds a line's text, caret, preedit and undo steps, and carries out the edits and moves on them.
 * Typing, pasting and composing change the text through Replace, which records a step for the
 * history; undo and redo use Apply, which records nothing and hands back the reverse step. For a
 * change of the text, an observer hears first of the replaced text, then of the caret, then of the
 * change as a whole.
 */
#include "line_model.h"

#include <algorithm>
#include <utility>

#include "text_moves.h"

namespace shell {

QString LineModel::SelectedText() const {
  return text_.mid(caret_.Start().value(), caret_.End() - caret_.Start());
}

// Starts afresh even when the text is the same: the preedit and the undo steps go, and the cursor
// moves to the end. Changed is reported only for a different text.
void LineModel::SetText(const QString& text) {
  const bool had_preedit = !preedit_.isEmpty();
  preedit_.clear();
  preedit_cursor_ = 0;
  history_.Clear();
  const bool changed = text != text_;
  if (changed) {
    const QString removed = std::exchange(text_, text);
    if (observer_) observer_->TextReplaced(TextPosition(0), removed, text_);
  } else if (had_preedit && observer_) {
    // No TextReplaced is sent in this case, so the observer is told separately that the preedit
    // has gone.
    observer_->PreeditChanged();
  }
  SetCaret({End(), End()});
  if (changed && observer_) observer_->Changed();
}

void LineModel::Select(TextPosition anchor, TextPosition cursor) {
  // Caret takes the cursor first and the anchor second, the reverse of this method's parameters.
  MoveCaret({Clamped(cursor), Clamped(anchor)}, true);
}

void LineModel::MoveTo(TextPosition position, bool select) {
  position = Clamped(position);
  // Keeping the old anchor extends the selection; otherwise both ends meet at the position and
  // nothing is selected.
  MoveCaret({position, select ? caret_.anchor : position}, select);
}

void LineModel::MoveCaret(Caret caret, bool selecting) {
  // Only a real move separates the history. Edits set their caret through SetCaret, so typing does
  // not come through here.
  if (caret != caret_) history_.Separate();
  SetCaret(caret, selecting);
}

void LineModel::SelectWordAt(TextPosition position) {
  const auto [first, last] = WordAt(text_, Clamped(position));
  // The cursor ends up after the word, with the anchor at its start.
  Select(first, last);
}

// Typing and pasting both take the selection's place; they differ only in the kind given to the
// history.
void LineModel::Type(const QString& text) {
  Replace(caret_.Start(), caret_.End(), text, ChangeKind::kTyping);
}

void LineModel::Paste(const QString& text) {
  Replace(caret_.Start(), caret_.End(), text, ChangeKind::kOther);
}

void LineModel::Move(TextPosition to, bool select, TextPosition edge) {
  // With 2 to 5 selected, a plain move to the previous character goes to 2 and one to the next
  // character to 5, wherever the cursor is.
  MoveTo(caret_.HasSelection() && !select ? edge : to, select);
}

// Gives back the text that kDeleteToEnd or kDeleteLine took away, and an empty string for the
// other commands.
QString LineModel::Run(LineCommand command, bool select) {
  const TextPosition cursor = caret_.cursor;
  QString removed;
  switch (command) {
    case LineCommand::kUndo:
      Undo();
      break;
    case LineCommand::kRedo:
      Redo();
      break;
    case LineCommand::kSelectAll:
      SelectAll();
      break;
    case LineCommand::kDeleteBackward:
      if (caret_.HasSelection()) {
        RemoveSelection(ChangeKind::kRemoval);
      } else {
        // One code point, a surrogate pair whole: a mark typed last goes alone.
        const qsizetype at = cursor.value();
        const qsizetype back = at > 1 && text_[at - 1].isLowSurrogate() ? 2 : 1;
        // At the line's start the range is 0 to 0, which Replace ignores, so no undo step arises.
        Replace(TextPosition(std::max<qsizetype>(0, at - back)), cursor, QString(),
                ChangeKind::kDeleteBackward);
      }
      break;
    case LineCommand::kDeleteForward:
      if (caret_.HasSelection()) {
        RemoveSelection(ChangeKind::kRemoval);
      } else {
        Replace(cursor, NextCharacter(text_, cursor), QString(), ChangeKind::kDeleteForward);
      }
      break;
    case LineCommand::kDeleteWordBackward:
    case LineCommand::kDeleteWordForward:
    case LineCommand::kDeleteWordBackwardOrNext:
      DeleteWord(command);
      break;
    case LineCommand::kDeleteToEnd:
      // From the cursor, whatever is selected.
      Select(cursor, End());
      // Read before the removal, after which nothing is selected.
      removed = SelectedText();
      RemoveSelection(ChangeKind::kRemoval);
      break;
    case LineCommand::kDeleteLine:
      SelectAll();
      removed = text_;
      RemoveSelection(ChangeKind::kRemoval);
      break;
    case LineCommand::kPreviousCharacter:
      Move(PreviousCharacter(text_, cursor), select, caret_.Start());
      break;
    case LineCommand::kNextCharacter:
      Move(NextCharacter(text_, cursor), select, caret_.End());
      break;
    case LineCommand::kPreviousWord:
      // Unlike the moves by a character, a move by a word starts from the cursor even when
      // something is selected.
      MoveTo(PreviousWord(text_, cursor), select);
      break;
    case LineCommand::kNextWord:
      MoveTo(NextWord(text_, cursor), select);
      break;
    case LineCommand::kStart:
      MoveTo(TextPosition(0), select);
      break;
    case LineCommand::kEnd:
      MoveTo(End(), select);
      break;
    // Nothing is done for these here, and the line stays as it is.
    case LineCommand::kNone:
    case LineCommand::kType:
    case LineCommand::kCut:
    case LineCommand::kCopy:
    case LineCommand::kPaste:
    case LineCommand::kPasteSelection:
      break;
  }
  return removed;
}

void LineModel::DeleteWord(LineCommand command) {
  // A selection goes as a Backspace takes it, as in Qt 6.8's line edit;
  // Qt 6.4's moved the selection's cursor by a word first, as both still
  // do for Ctrl+Shift+Backspace.
  if (caret_.HasSelection() && command != LineCommand::kDeleteWordBackwardOrNext) {
    return RemoveSelection(ChangeKind::kRemoval);
  }
  const TextPosition cursor = caret_.cursor;
  if (command == LineCommand::kDeleteWordBackward) {
    // The word is removed by selecting back to its start and then taking the selection away.
    MoveTo(PreviousWord(text_, cursor), true);
    return RemoveSelection(ChangeKind::kRemoval);
  }
  // Extends a selection that is already there. With the anchor at 4, the cursor at 8 and a word
  // starting at 4, kDeleteWordBackwardOrNext brings the cursor back onto the anchor; nothing is
  // selected then, and the character after 4 goes.
  MoveTo(command == LineCommand::kDeleteWordForward ? NextWord(text_, cursor)
                                                    : PreviousWord(text_, cursor),
         true);
  // Where the move selected nothing, the next character goes, as in the
  // platform's line edit.
  Run(LineCommand::kDeleteForward, false);
}

void LineModel::Undo() {
  if (std::optional<TextStep> step = history_.TakeUndo()) {
    TextStep redo = Apply(*step);
    redo.kind = step->kind;
    // Keeps the caret that this undo restored, for Redo to put back into the undo step.
    redo.undone_caret = step->caret;
    // Redone, a change leaves the cursor after its text, as it did; but,
    // as in the platform's line edit, on the selection that the change
    // after it began by taking away, if it did.
    const TextStep* next = history_.NextRedo();
    // A text of 2 characters put in at 3 leaves the cursor at 5.
    const TextPosition after = redo.position + redo.text.size();
    redo.caret =
        next && next->undone_caret.HasSelection() ? next->undone_caret : Caret{after, after};
    // Pushed last, since NextRedo above has to give the step that was undone before this one.
    history_.PushRedo(std::move(redo));
  }
}

void LineModel::Redo() {
  if (std::optional<TextStep> step = history_.TakeRedo()) {
    TextStep undo = Apply(*step);
    // Apply filled in the caret from just before the redo. The one from before the original change
    // replaces it, so that undoing again restores the same selection.
    undo.caret = step->undone_caret;
    undo.kind = step->kind;
    history_.PushRedone(std::move(undo));
  }
}

void LineModel::Compose(const Composition& composition) {
  // The start counts from the cursor: with the cursor at 5, a start of -2 and a length of 2 give
  // the range 3 to 5. Both ends are kept within the text.
  const TextPosition first = Clamped(caret_.cursor + composition.replacement_start);
  const TextPosition last =
      std::min(first + std::max<qsizetype>(0, composition.replacement_length), End());
  if (!composition.commit.isEmpty() || first != last) {
    // A committed text takes the selection's place only when no range was given; a given range is
    // replaced instead of the selection.
    if (caret_.HasSelection() && first == last) {
      Type(composition.commit);
    } else {
      Replace(first, last, composition.commit, ChangeKind::kTyping);
    }
  }
  // The preedit is not part of the text, so the selection it displaces is removed as an edit of
  // its own.
  if (!composition.preedit.isEmpty() && caret_.HasSelection()) {
    RemoveSelection(ChangeKind::kRemoval);
  }
  preedit_ = composition.preedit;
  preedit_cursor_ = std::clamp<qsizetype>(composition.preedit_cursor, 0, preedit_.size());
  if (observer_) observer_->PreeditChanged();
}

void LineModel::Replace(TextPosition first, TextPosition last, const QString& text,
                        ChangeKind kind) {
  // Nothing to remove and nothing to insert: no step is recorded and the observer hears nothing.
  if (first == last && text.isEmpty()) return;
  // Taken before the edit, so that an undo can bring back the selection that was replaced.
  const Caret before = caret_;
  QString removed = ReplaceText(first, last - first, text);
  // The step is stored ready for undoing: typing "7" over "12" records a length of 1 to take out
  // and the text "12" to put back.
  history_.Record({first, text.size(), std::move(removed), before}, kind);
  const TextPosition cursor = first + text.size();
  SetCaret({cursor, cursor});
  if (observer_) observer_->Changed();
}

// The step given back reverses the one applied, at the same position: putting "12" in place of "7"
// returns length 2 and text "7". Its kind is left for the caller to fill in.
TextStep LineModel::Apply(const TextStep& step) {
  const Caret before = caret_;
  QString taken = ReplaceText(step.position, step.length, step.text);
  // Clamped after the replacement, because the stored caret belongs to the text as it is now.
  SetCaret({Clamped(step.caret.cursor), Clamped(step.caret.anchor)});
  if (observer_) observer_->Changed();
  return {step.position, step.text.size(), std::move(taken), before};
}

QString LineModel::ReplaceText(TextPosition at, qsizetype length, const QString& text) {
  const qsizetype position = at.value();
  // Copied out before the text changes, for the observer and for the undo step.
  QString removed = text_.mid(position, length);
  // In place: a replace would build the whole text anew for every key. Into
  // an empty line, a pasted text is shared rather than copied.
  text_.remove(position, length);
  if (text_.isEmpty()) {
    text_ = text;
  } else {
    text_.insert(position, text);
  }
  // A line that was long keeps no room for the text it held.
  if (text_.capacity() > 2 * text_.size() + 4096) text_.squeeze();
  // The caret is still the old one here, so after a removal it can lie beyond the end until
  // SetCaret runs.
  if (observer_) observer_->TextReplaced(at, removed, text);
  return removed;
}

void LineModel::SetCaret(Caret caret, bool selecting) {
  // The observer gets the caret from before, and is told even if the new one is equal to it.
  const Caret before = std::exchange(caret_, caret);
  if (observer_) observer_->CaretSet(before, selecting);
}

}  // namespace shell
