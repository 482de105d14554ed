// The line's model alone, with no widget: each command's effect on the text
// and the caret, one row per key; what undo takes back together; the input
// method's pre-edit text; the bounds of a word move in a long word.
#include <QTest>

#include <vector>

#include "line_model.h"
#include "text_moves.h"

using shell::Caret;
using shell::Composition;
using shell::LineCommand;
using shell::LineModel;
using shell::TextPosition;

namespace {

// A caret written as {cursor, anchor}.
struct Ends {
  // The cursor comes first here, while Select takes the anchor first. {4, 1} is the text from 1 to
  // 4 selected with the cursor at its right end; {1, 4} is the same text with the cursor at its
  // left end.
  int cursor;
  int anchor;
};

// The text goes in before the caret, whose ends are offsets into the new text. Neither call may
// leave a step to undo: UndoAndRedo and ComposingOverASelection take back their own steps and then
// expect CanUndo to be false.
void Start(LineModel& line, const QString& text, Ends caret) {
  line.SetText(text);
  line.Select(TextPosition(caret.anchor), TextPosition(caret.cursor));
}

// Compares the text and both ends of the caret, so the same selection made from the other side
// counts as different. It returns a bool for the caller's QVERIFY, because a failing QVERIFY
// returns from the function it stands in, and that has to be the test itself.
bool Is(const LineModel& line, const QString& text, Ends caret) {
  const Caret actual = line.caret();
  const bool same = line.Text() == text && actual.cursor == TextPosition(caret.cursor) &&
                    actual.anchor == TextPosition(caret.anchor);
  if (!same) {
    // QVERIFY reports only its expression, so the state found is printed here, in the order of
    // Ends. The casts give %lld the long long it needs, whatever integer type value() returns.
    qWarning("got \"%s\" {%lld, %lld}", qPrintable(line.Text()),
             static_cast<long long>(actual.cursor.value()),
             static_cast<long long>(actual.anchor.value()));
  }
  return same;
}

// An action of the user, as the widget hands it to the model.
enum class Action {
  kType9,
  kBackspace,
  kDelete,
  kWordBackspace,
  kDeleteToEnd,
  kPaste,
  kCut,
  kEnd,
  kLeft,
};

// Actions that are a LineCommand go through Run without selecting; typing, pasting and cutting
// have methods of their own. The removed text that Run returns is dropped, since the undo rows
// look only at the text and the caret.
void Do(LineModel& line, Action action) {
  switch (action) {
    case Action::kType9:
      return line.Type(QStringLiteral("9"));
    case Action::kBackspace:
      line.Run(LineCommand::kDeleteBackward, false);
      return;
    case Action::kDelete:
      line.Run(LineCommand::kDeleteForward, false);
      return;
    case Action::kWordBackspace:
      line.Run(LineCommand::kDeleteWordBackward, false);
      return;
    case Action::kDeleteToEnd:
      line.Run(LineCommand::kDeleteToEnd, false);
      return;
    case Action::kPaste:
      return line.Paste(QStringLiteral("P"));
    case Action::kCut:  // the clipboard's part is the widget's
      // Takes away the selection: from "12.5*4+77" with {4, 1} it leaves "1*4+77" and the caret at
      // 1, which is what the "cut, paste" row finds after its undo.
      return line.Delete();
    case Action::kEnd:
      line.Run(LineCommand::kEnd, false);
      return;
    case Action::kLeft:
      line.Run(LineCommand::kPreviousCharacter, false);
      return;
  }
}

}  // namespace

// These let the types pass through addColumn and QFETCH, which handle row data by meta type. The
// macro specializes a Qt template and so has to stand at global scope, outside the namespace
// above.
Q_DECLARE_METATYPE(Ends)
Q_DECLARE_METATYPE(LineCommand)
Q_DECLARE_METATYPE(std::vector<Action>)

class LineModelTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a text, a caret, a command and whether it selects, then the text, the caret and
  // the return value expected of Run. The values of a row must follow the order of the columns.
  void Commands_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ends>("caret");
    QTest::addColumn<LineCommand>("command");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("expected_text");
    QTest::addColumn<Ends>("expected_caret");
    // What Run returns: the text that Ctrl+K or Ctrl+U took away, for the clipboard. The other
    // deletions return an empty string even when they remove something, and so does Ctrl+K at the
    // end, where nothing is left to take.
    QTest::addColumn<QString>("removed");
    const QString line = QStringLiteral("12.5 * 4");
    // The literal is split because a \x escape goes on for as long as hex digits follow, and would
    // swallow the "2". In UTF-16 the emoji takes offsets 1 and 2, so "2" stands at 3 and position
    // 2 lies inside the pair.
    const QString pair = QString::fromUtf8(
        "1\xF0\x9F\x98\x80"
        "2");  // "1" U+1F600 "2"
    // Split for the same reason, "b" being a hex digit too. The accent is a unit of its own at
    // offset 2, so position 2 lies between the letter and its mark, and 3 is after both.
    const QString marked = QString::fromUtf8(
        "ae\xCC\x81"
        "b");  // e with a combining acute
    using enum LineCommand;
    // clang-format off
    QTest::newRow("Backspace") << line << Ends{4, 4} << kDeleteBackward << false << "12. * 4" << Ends{3, 3} << "";
    QTest::newRow("Backspace at the start") << line << Ends{0, 0} << kDeleteBackward << false << line << Ends{0, 0} << "";
    // The selection runs from 1 to 5, "2.5 ", and goes as a whole; no further character before it
    // is taken.
    QTest::newRow("Backspace, a selection") << line << Ends{1, 5} << kDeleteBackward << false << "1* 4" << Ends{1, 1} << "";
    // One Backspace takes both halves of the pair and moves the caret from 3 to 1. Taking a single
    // unit would leave half a character in the text.
    QTest::newRow("Backspace, a pair") << pair << Ends{3, 3} << kDeleteBackward << false << "12" << Ends{1, 1} << "";
    // Backspace is finer than the other commands here: from 3 it removes only the accent and stops
    // at 2, while Left from 3 goes to 1 and Delete from 1 takes the letter together with its mark.
    QTest::newRow("Backspace, a mark alone") << marked << Ends{3, 3} << kDeleteBackward << false << "aeb" << Ends{2, 2} << "";
    QTest::newRow("Delete") << line << Ends{0, 0} << kDeleteForward << false << "2.5 * 4" << Ends{0, 0} << "";
    QTest::newRow("Delete at the end") << line << Ends{8, 8} << kDeleteForward << false << line << Ends{8, 8} << "";
    QTest::newRow("Delete, a letter with its mark") << marked << Ends{1, 1} << kDeleteForward << false << "ab" << Ends{1, 1} << "";
    QTest::newRow("Ctrl+Backspace") << line << Ends{8, 8} << kDeleteWordBackward << false << "12.5 * " << Ends{7, 7} << "";
    // With a selection, only the selection goes: ".5 *" from 2 to 6, leaving "12 4". The word
    // before the cursor plays no part.
    QTest::newRow("Ctrl+Backspace, a selection") << line << Ends{6, 2} << kDeleteWordBackward << false << "12 4" << Ends{2, 2} << "";
    QTest::newRow("Ctrl+Delete") << line << Ends{0, 0} << kDeleteWordForward << false << ".5 * 4" << Ends{0, 0} << "";
    QTest::newRow("Ctrl+Delete, a selection") << line << Ends{6, 2} << kDeleteWordForward << false << "12 4" << Ends{2, 2} << "";
    QTest::newRow("Ctrl+Delete, a selection before the cursor's word") << line << Ends{5, 7} << kDeleteWordForward << false << "12.5 4" << Ends{5, 5} << "";
    // The word move from 8 would land on 7, which is the anchor. If the cursor moved first, the
    // selection would close and nothing would be left to delete; the selected "4" has to go
    // instead.
    QTest::newRow("Ctrl+Backspace, a selection inside the cursor's word") << line << Ends{8, 7} << kDeleteWordBackward << false << "12.5 * " << Ends{7, 7} << "";
    QTest::newRow("Ctrl+Shift+Backspace") << line << Ends{8, 8} << kDeleteWordBackwardOrNext << false << "12.5 * " << Ends{7, 7} << "";
    // Unlike Ctrl+Backspace, this command moves the cursor first and keeps the anchor: from 6 back
    // to 5, so that 2 to 5, ".5 ", is removed and the "*" stays.
    QTest::newRow("Ctrl+Shift+Backspace, a selection") << line << Ends{6, 2} << kDeleteWordBackwardOrNext << false << "12* 4" << Ends{2, 2} << "";
    // At the start there is no word to go back over, so the selection stays empty and the next
    // character, "1", is deleted instead.
    QTest::newRow("Ctrl+Shift+Backspace at the start") << line << Ends{0, 0} << kDeleteWordBackwardOrNext << false << "2.5 * 4" << Ends{0, 0} << "";
    // The move from 8 to 7 meets the anchor and closes the selection, so the command falls back to
    // the next character, the "4" at 7. The result is that of deleting the selection, reached by
    // another way.
    QTest::newRow("Ctrl+Shift+Backspace, a selection the move closes") << line << Ends{8, 7} << kDeleteWordBackwardOrNext << false << "12.5 * " << Ends{7, 7} << "";
    QTest::newRow("Ctrl+K") << line << Ends{4, 4} << kDeleteToEnd << false << "12.5" << Ends{4, 4} << " * 4";
    // Only what follows the cursor goes. The selected "2.5" lies before it and stays, though no
    // longer selected.
    QTest::newRow("Ctrl+K from the cursor of a selection") << line << Ends{4, 1} << kDeleteToEnd << false << "12.5" << Ends{4, 4} << " * 4";
    // With the cursor at the selection's left end, the selected text lies after it and is removed
    // and returned with the rest of the line.
    QTest::newRow("Ctrl+K, the cursor first") << line << Ends{1, 4} << kDeleteToEnd << false << "1" << Ends{1, 1} << "2.5 * 4";
    QTest::newRow("Ctrl+K at the end") << line << Ends{8, 8} << kDeleteToEnd << false << line << Ends{8, 8} << "";
    QTest::newRow("Ctrl+U") << line << Ends{3, 3} << kDeleteLine << false << "" << Ends{0, 0} << line;
    QTest::newRow("Left") << line << Ends{4, 4} << kPreviousCharacter << false << line << Ends{3, 3} << "";
    // A plain Left with a selection goes to its start, 1, and not one character back from the
    // cursor, which would be 4. Right does the same with the selection's end.
    QTest::newRow("Left onto a selection's start") << line << Ends{5, 1} << kPreviousCharacter << false << line << Ends{1, 1} << "";
    QTest::newRow("Left over a pair") << pair << Ends{3, 3} << kPreviousCharacter << false << pair << Ends{1, 1} << "";
    QTest::newRow("Left over a letter with its mark") << marked << Ends{3, 3} << kPreviousCharacter << false << marked << Ends{1, 1} << "";
    QTest::newRow("Right") << line << Ends{4, 4} << kNextCharacter << false << line << Ends{5, 5} << "";
    QTest::newRow("Right onto a selection's end") << line << Ends{1, 5} << kNextCharacter << false << line << Ends{5, 5} << "";
    QTest::newRow("Right over a pair") << pair << Ends{1, 1} << kNextCharacter << false << pair << Ends{3, 3} << "";
    QTest::newRow("Shift+Left") << line << Ends{4, 4} << kPreviousCharacter << true << line << Ends{3, 4} << "";
    QTest::newRow("Shift+Right") << line << Ends{4, 2} << kNextCharacter << true << line << Ends{5, 2} << "";
    QTest::newRow("Home") << line << Ends{4, 4} << kStart << false << line << Ends{0, 0} << "";
    QTest::newRow("End") << line << Ends{4, 0} << kEnd << false << line << Ends{8, 8} << "";
    QTest::newRow("Shift+Home") << line << Ends{4, 4} << kStart << true << line << Ends{0, 4} << "";
    QTest::newRow("Shift+End") << line << Ends{4, 4} << kEnd << true << line << Ends{8, 4} << "";
    QTest::newRow("Ctrl+Left over a number") << line << Ends{8, 8} << kPreviousWord << false << line << Ends{7, 7} << "";
    // Going back, blanks are passed first and then one run of a kind: the blank at 6, then the "*"
    // at 5.
    QTest::newRow("Ctrl+Left over blank and operator") << line << Ends{7, 7} << kPreviousWord << false << line << Ends{5, 5} << "";
    // From 5 the move passes the blank at 4 and the digit at 3, then stops after the point: "12.5"
    // counts as three pieces, "12", "." and "5".
    QTest::newRow("Ctrl+Left to a separator") << line << Ends{5, 5} << kPreviousWord << false << line << Ends{3, 3} << "";
    QTest::newRow("Ctrl+Right") << line << Ends{0, 0} << kNextWord << false << line << Ends{2, 2} << "";
    // Going forward, the blanks after a word belong to the move: from 3 over "5" and the blank at
    // 4, to 5.
    QTest::newRow("Ctrl+Right and the blank after") << line << Ends{3, 3} << kNextWord << false << line << Ends{5, 5} << "";
    QTest::newRow("Ctrl+Shift+Right") << line << Ends{0, 0} << kNextWord << true << line << Ends{2, 0} << "";
    // Selects everything although the select flag is false, and puts the cursor at the end with
    // the anchor at 0.
    QTest::newRow("Ctrl+A") << line << Ends{4, 4} << kSelectAll << false << line << Ends{8, 0} << "";
    // clang-format on
  }
  void Commands() {
    QFETCH(QString, text);
    QFETCH(Ends, caret);
    QFETCH(LineCommand, command);
    QFETCH(bool, select);
    QFETCH(QString, expected_text);
    QFETCH(Ends, expected_caret);
    QFETCH(QString, removed);
    LineModel line;
    Start(line, text, caret);
    QCOMPARE(line.Run(command, select), removed);
    QVERIFY(Is(line, expected_text, expected_caret));
  }

  // What one undo takes back after two actions on "12.5*4+77", with the
  // cursor at 4 or "2.5" selected: as the platform's line edit groups them.
  void UndoTakesBackTogether_data() {
    QTest::addColumn<Ends>("caret");
    QTest::addColumn<std::vector<Action>>("actions");
    QTest::addColumn<QString>("after_undo");
    QTest::addColumn<Ends>("caret_after_undo");
    using enum Action;
    // A row that expects this text back shows that all its actions made one step. In the other
    // rows the last action was a step of its own, and the text expected is what the earlier ones
    // had left.
    const QString start = QStringLiteral("12.5*4+77");
    // clang-format off
    QTest::newRow("typing, typing") << Ends{4, 4} << std::vector{kType9, kType9} << start << Ends{4, 4};
    QTest::newRow("Backspaces") << Ends{4, 4} << std::vector{kBackspace, kBackspace} << start << Ends{4, 4};
    QTest::newRow("Deletes") << Ends{4, 4} << std::vector{kDelete, kDelete} << start << Ends{4, 4};
    QTest::newRow("typing, Backspace") << Ends{4, 4} << std::vector{kType9, kBackspace} << "12.59*4+77" << Ends{5, 5};
    QTest::newRow("Backspace, typing") << Ends{4, 4} << std::vector{kBackspace, kType9} << "12.*4+77" << Ends{3, 3};
    QTest::newRow("Backspace, Delete") << Ends{4, 4} << std::vector{kBackspace, kDelete} << "12.*4+77" << Ends{3, 3};
    QTest::newRow("typing, paste") << Ends{4, 4} << std::vector{kType9, kPaste} << "12.59*4+77" << Ends{5, 5};
    QTest::newRow("paste, typing") << Ends{4, 4} << std::vector{kPaste, kType9} << "12.5P*4+77" << Ends{5, 5};
    // At the end of the text, End changes nothing and so must not break the run of typing: both
    // nines go in one undo.
    QTest::newRow("typing, End that moves nothing") << Ends{9, 9} << std::vector{kType9, kEnd, kType9} << start << Ends{9, 9};
    // Here Left does move the caret, so the second "9" begins a new step. Its undo leaves the
    // first "9" in place and the caret at 4, where the second was typed.
    QTest::newRow("typing, a move") << Ends{4, 4} << std::vector{kType9, kLeft, kType9} << "12.59*4+77" << Ends{4, 4};
    // Removing a selection opens a step that a following edit may join, whether typing, Backspace
    // or Delete. Without a selection, Backspace and then typing are two steps, as in a row above.
    QTest::newRow("selection Backspace, typing") << Ends{4, 1} << std::vector{kBackspace, kType9} << start << Ends{4, 1};
    QTest::newRow("selection Delete, Backspace") << Ends{4, 1} << std::vector{kDelete, kBackspace} << start << Ends{4, 1};
    QTest::newRow("selection Backspace, Delete") << Ends{4, 1} << std::vector{kBackspace, kDelete} << start << Ends{4, 1};
    QTest::newRow("typing over the selection, typing") << Ends{4, 1} << std::vector{kType9, kType9} << start << Ends{4, 1};
    // The undo brings the word back selected, {3, 4}: the cursor where the word move had put it,
    // the anchor where the cursor was before.
    QTest::newRow("Ctrl+Backspace, typing") << Ends{4, 4} << std::vector{kWordBackspace, kType9} << start << Ends{3, 4};
    QTest::newRow("typing, Ctrl+Backspace") << Ends{4, 4} << std::vector{kType9, kWordBackspace} << "12.59*4+77" << Ends{3, 5};
    // Two word deletions do not join, unlike two Backspaces. The first removes "5", the second the
    // "." before it, and one undo brings back just the ".", selected.
    QTest::newRow("Ctrl+Backspace twice") << Ends{4, 4} << std::vector{kWordBackspace, kWordBackspace} << "12.*4+77" << Ends{2, 3};
    // As with a word deletion, the removed text comes back selected, here from 4 to the end with
    // the cursor at 9.
    QTest::newRow("Ctrl+K, Backspace") << Ends{4, 4} << std::vector{kDeleteToEnd, kBackspace} << start << Ends{9, 4};
    QTest::newRow("cut, typing") << Ends{4, 1} << std::vector{kCut, kType9} << start << Ends{4, 1};
    // A paste stands alone even right after a removal that typing would have joined, so its undo
    // leaves the text without "2.5".
    QTest::newRow("cut, paste") << Ends{4, 1} << std::vector{kCut, kPaste} << "1*4+77" << Ends{1, 1};
    QTest::newRow("selection Backspace, paste") << Ends{4, 1} << std::vector{kBackspace, kPaste} << "1*4+77" << Ends{1, 1};
    // clang-format on
  }
  void UndoTakesBackTogether() {
    QFETCH(Ends, caret);
    QFETCH(std::vector<Action>, actions);
    QFETCH(QString, after_undo);
    QFETCH(Ends, caret_after_undo);
    LineModel line;
    // This text must stay the same as `start` in the data function, which the rows expect back.
    Start(line, QStringLiteral("12.5*4+77"), caret);
    for (const Action action : actions) Do(line, action);
    // One undo, however many actions the row had: the test is about where a step ends.
    line.Undo();
    QVERIFY(Is(line, after_undo, caret_after_undo));
  }

  // After an undo, typing that goes on where the step before it ended joins
  // that step.
  void TypingAfterAnUndoJoinsTheStepBefore() {
    LineModel line;
    Start(line, QStringLiteral("*"), {0, 0});
    line.Type(QStringLiteral("a"));
    line.Run(LineCommand::kDeleteBackward, false);
    line.Undo();
    QVERIFY(Is(line, QStringLiteral("a*"), {1, 1}));
    // "b" goes in at 1, where the typing of "a" ended, so the two become one step and the next
    // undo takes both away.
    line.Type(QStringLiteral("b"));
    line.Undo();
    QVERIFY(Is(line, QStringLiteral("*"), {0, 0}));
  }

  // But not after a step that began with a move: that step stood on its
  // own, and so does the typing after its undo.
  void TypingAfterTheUndoOfAStepAfterAMoveStandsAlone() {
    LineModel line;
    Start(line, QStringLiteral("*"), {0, 0});
    line.Type(QStringLiteral("a"));
    // The two moves end where they began, so the position alone cannot show that the typing was
    // broken off. The model has to keep the fact that the caret moved.
    line.MoveTo(TextPosition(0), false);
    line.MoveTo(TextPosition(1), false);
    line.Type(QStringLiteral("bc"));
    line.Undo();
    QVERIFY(Is(line, QStringLiteral("a*"), {1, 1}));
    // "d" goes in right after "a", just as "b" does in the test before, but it must not join "a":
    // the undo below takes only "d".
    line.Type(QStringLiteral("d"));
    line.Undo();
    QVERIFY(Is(line, QStringLiteral("a*"), {1, 1}));
  }

  // Undone and redone, each step leaves the caret where it was.
  void UndoAndRedo() {
    LineModel line;
    Start(line, QStringLiteral("5"), {1, 1});
    // Three calls of Type make one step, which the second undo below takes back whole.
    for (const char* digit : {"*", "1", "2"}) line.Type(QString::fromLatin1(digit));
    // The move is no step to undo, but it decides the caret that the undo of the Delete comes back
    // to.
    line.MoveTo(TextPosition(0), false);
    line.Run(LineCommand::kDeleteForward, false);
    QVERIFY(Is(line, QStringLiteral("*12"), {0, 0}));
    line.Undo();
    QVERIFY(Is(line, QStringLiteral("5*12"), {0, 0}));
    line.Undo();
    QVERIFY(Is(line, QStringLiteral("5"), {1, 1}));
    QVERIFY(!line.CanUndo());
    line.Redo();
    // The redo leaves the caret at 4, after the typed text, and not at 0, where the Delete that
    // followed began. A plain move is not replayed; the next test shows that a selection is.
    QVERIFY(Is(line, QStringLiteral("5*12"), {4, 4}));
    line.Redo();
    QVERIFY(Is(line, QStringLiteral("*12"), {0, 0}));
    QVERIFY(!line.CanRedo());
  }

  // A redo stops on the selection that the change after it began by taking
  // away; undone again, a change puts back the caret it first found, not
  // the one of the redo.
  void RedoStopsOnTheNextChangesSelection() {
    LineModel line;
    Start(line, QString(), {0, 0});
    line.Type(QStringLiteral("12"));
    // Selects the "2" from right to left, {1, 2}, so that the "x" replaces it and the next change
    // begins with a selection.
    line.Run(LineCommand::kPreviousCharacter, true);
    line.Type(QStringLiteral("x"));
    line.Undo();
    line.Undo();
    line.Redo();
    QVERIFY(Is(line, QStringLiteral("12"), {1, 2}));
    // Puts a different caret, {2, 0}, between the two redos. The second redo must still replace
    // only the "2", and the undo after it must return to {1, 2}.
    line.SelectAll();
    line.Redo();
    QVERIFY(Is(line, QStringLiteral("1x"), {2, 2}));
    line.Undo();
    QVERIFY(Is(line, QStringLiteral("12"), {1, 2}));
  }

  // Typing right after a redo joins the redone typing, unless the caret
  // moved after it.
  void TypingAfterARedoJoinsItUnlessTheCaretMoved() {
    for (const bool moved : {false, true}) {
      LineModel line;
      Start(line, QString(), {0, 0});
      line.Type(QStringLiteral("("));
      // The caret leaves and comes back before the undo, so the mark of a finished step has to
      // last through both the undo and the redo.
      if (moved) {
        line.MoveTo(TextPosition(0), false);
        line.MoveTo(TextPosition(1), false);
      }
      line.Undo();
      line.Redo();
      line.Type(QStringLiteral("a"));
      line.Undo();
      // If "a" joined "(", one undo empties the line; if it stood alone, "(" stays with the caret
      // after it.
      QVERIFY(Is(line, moved ? QStringLiteral("(") : QString(), {moved ? 1 : 0, moved ? 1 : 0}));
    }
  }

  // Text typed over a selection, undone and redone, leaves the cursor after
  // it and nothing selected.
  void RedoOfTypingOverASelection() {
    LineModel line;
    // The cursor is on the left of the selected "4", so the undo is also checked to bring back the
    // side it was on.
    Start(line, QStringLiteral("12.5*4"), {5, 6});
    line.Type(QStringLiteral("9"));
    line.Undo();
    QVERIFY(Is(line, QStringLiteral("12.5*4"), {5, 6}));
    line.Redo();
    QVERIFY(Is(line, QStringLiteral("12.5*9"), {6, 6}));
  }

  // A pre-edit over a selection takes the selection away at once, as a step
  // that the commit joins; cancelled, the removal stays and undoes.
  void ComposingOverASelection() {
    LineModel line;
    Start(line, QStringLiteral("12.5*4"), {4, 1});
    // The values are the start of a replacement counted from the cursor, its length, the committed
    // text, the pre-edit text and the cursor within the pre-edit.
    line.Compose({0, 0, QString(), QStringLiteral("x"), 1});
    QVERIFY(Is(line, QStringLiteral("1*4"), {1, 1}));
    QCOMPARE(line.Preedit(), QStringLiteral("x"));
    // The cursor's place in the text, 1, plus its place in the pre-edit, 1.
    QCOMPARE(line.Shown().ShownCursor().value(), 2);
    // The commit ends the pre-edit and joins the removal of "2.5", so the single undo below brings
    // back text and selection, and leaves nothing to undo.
    line.Compose({0, 0, QStringLiteral("y"), QString(), 0});
    QVERIFY(Is(line, QStringLiteral("1y*4"), {2, 2}));
    QVERIFY(line.Preedit().isEmpty());
    line.Undo();
    QVERIFY(Is(line, QStringLiteral("12.5*4"), {4, 1}));
    QVERIFY(!line.CanUndo());

    line.Compose({0, 0, QString(), QStringLiteral("x"), 1});
    // An empty composition cancels the pre-edit: the "x" never enters the text, but the removal of
    // the selection stays as a step.
    line.Compose({});
    QVERIFY(Is(line, QStringLiteral("1*4"), {1, 1}));
    line.Undo();
    QVERIFY(Is(line, QStringLiteral("12.5*4"), {4, 1}));
  }

  // A commit replaces what the input method names around the cursor; a
  // replacement beyond the text is kept within it.
  void CommitReplacesAroundTheCursor() {
    LineModel line;
    Start(line, QStringLiteral("12ab"), {4, 4});
    // The start is relative to the cursor: 4 - 2 = 2, and two units from there are "ab". The one
    // unit that replaces them leaves the cursor at 3.
    line.Compose({-2, 2, QStringLiteral("\u00e9"), QString(), 0});
    QVERIFY(Is(line, QString::fromUtf8("12\xC3\xA9"), {3, 3}));
    // From the cursor at 3 the range would begin before the text and end far past it. Cut to the
    // text it is 0 to 3, so everything is replaced.
    line.Compose({-100, 1'000'000, QStringLiteral("7"), QString(), 0});
    QVERIFY(Is(line, QStringLiteral("7"), {1, 1}));
  }

  // Shown positions: the pre-edit text sits at the cursor; a text position
  // after it is shown after it.
  void ShownPositions() {
    LineModel line;
    Start(line, QStringLiteral("12*4"), {2, 2});
    // The line now shows as "12abc*4", with the cursor between "a" and "b"; the numbers below are
    // offsets into that string.
    line.Compose({0, 0, QString(), QStringLiteral("abc"), 1});
    const shell::ShownText shown = line.Shown();
    QCOMPARE(shown.ShownCursor().value(), 3);
    QCOMPARE(shown.Shown(TextPosition(1)).value(), 1);
    // The cursor's own position is shown at the cursor inside the pre-edit, 2 + 1. The character
    // at the same offset, the "*", is shown after the whole pre-edit, 2 + 3 = 5, which is why
    // ShownCharacter is a separate question.
    QCOMPARE(shown.Shown(TextPosition(2)).value(), 3);
    QCOMPARE(shown.ShownCharacter(TextPosition(2)).value(), 5);
    QCOMPARE(shown.Shown(TextPosition(3)).value(), 6);
    // A place inside the pre-edit has no offset in the text and maps to the cursor, 2; past the
    // pre-edit its length is taken off, 6 - 3 = 3.
    QCOMPARE(shown.InText(shell::ShownPosition(4)).value(), 2);
    QCOMPARE(shown.InText(shell::ShownPosition(6)).value(), 3);
    // The second argument is an end and not a length: offsets 1 up to but not including 6.
    QCOMPARE(shown.Mid(shell::ShownPosition(1), shell::ShownPosition(6)), QStringLiteral("2abc*"));
  }

  // In one word longer than the reach, a word move, Ctrl+Backspace and a
  // double click each take at most the reach.
  void AWordLongerThanTheReachIsTakenInPieces() {
    // Three reaches leave room on both sides: a double click in the middle that takes a reach each
    // way touches neither end of the text, so it is the reach that stops it.
    const qsizetype length = 3 * shell::kWordReach;
    LineModel line;
    Start(line, QString(length, QLatin1Char('7')), {0, 0});
    line.Run(LineCommand::kNextWord, false);
    QCOMPARE(line.caret().cursor.value(), shell::kWordReach);
    line.Run(LineCommand::kEnd, false);
    line.Run(LineCommand::kPreviousWord, false);
    QCOMPARE(line.caret().cursor.value(), length - shell::kWordReach);
    line.Run(LineCommand::kEnd, false);
    line.Run(LineCommand::kDeleteWordBackward, false);
    QCOMPARE(line.Text().size(), length - shell::kWordReach);
    // The deletion above shortened the text, so the double click gets a full line again.
    Start(line, QString(length, QLatin1Char('7')), {0, 0});
    line.SelectWordAt(TextPosition(length / 2));
    // The reach back is counted from after the character clicked, the reach forward from before
    // it. Both include that character, so the selection is 2 * kWordReach - 1 long.
    QCOMPARE(line.caret().anchor.value(), length / 2 + 1 - shell::kWordReach);
    QCOMPARE(line.caret().cursor.value(), length / 2 + shell::kWordReach);
  }

  // A reach that ends within a surrogate pair takes the pair whole.
  void TheReachKeepsPairsWhole() {
    // One digit short of the reach, so that the pair's first half is the last unit within it and
    // the second half the first beyond it. Stopping at the reach would split the pair; the move
    // goes one unit further.
    QString text(shell::kWordReach - 1, QLatin1Char('7'));
    text += QString::fromUtf8("\xF0\x9D\x9F\x8F");  // a mathematical digit: a letter, a pair
    text += QString(10, QLatin1Char('7'));
    QCOMPARE(shell::NextWord(text, TextPosition(0)).value(), shell::kWordReach + 1);
    const TextPosition end(text.size());
    const qsizetype back = shell::PreviousWord(text, end).value();
    // A low surrogate at the place reached would mean that the move stopped between the two halves
    // of a pair.
    QVERIFY(back == 0 || !text[back].isLowSurrogate());
  }
};

// Runs with a QCoreApplication only, so the test needs no display; it would not do for a test that
// creates widgets.
QTEST_GUILESS_MAIN(LineModelTest)
#include "line_model_test.moc"
