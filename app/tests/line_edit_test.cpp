// The window's line edit driven by real key and mouse events on the offscreen
// platform: what each key and click does to the text, the cursor and the
// selection; undo and redo; the input method; the context menu; scrolling a
// line of a million characters.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>

#include <memory>

#include "form1_window.h"
#include "unit1.h"

namespace {

// The cursor, and the other end of the selection (the cursor itself when
// nothing is selected).
struct Caret {
  // Offsets count UTF-16 units from the start of the text. The cursor comes first in every brace
  // pair: {4, 0} is a selection of the first four units with the cursor at its right end, {0, 4}
  // the same selection with the cursor at its left.
  int cursor;
  int anchor;
};

// The line reports a selection by its lower and upper ends only, so the anchor is whichever end
// the cursor is not at. With a selection from 1 to 5 and the cursor at 1 the result is {1, 5};
// with the cursor at 5 it is {5, 1}.
Caret CaretOf(const shell::TEdit& line) {
  if (!line.hasSelectedText()) return {line.cursorPosition(), line.cursorPosition()};
  const int cursor = line.cursorPosition();
  return {cursor, cursor == line.selectionStart() ? line.selectionEnd() : line.selectionStart()};
}

// The middle of the character at the offset, in the line.
QPoint Middle(const shell::TEdit& line, int offset) { return line.CharacterRect(offset).center(); }
// A point on the boundary before the character, so that a click there means exactly this offset;
// the middle of a character lies between two offsets and serves where only the word or line under
// the pointer matters.
QPoint LeftEdge(const shell::TEdit& line, int offset) {
  const QRect character = line.CharacterRect(offset);
  return {character.left(), character.center().y()};
}

}  // namespace

// Lets a Caret travel in a QVariant, which the Caret columns of Keys_data and QFETCH need. It has
// to stand at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(Caret)

class LineEditTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1Window> window_;
  // Borrowed from Form1, which goes with window_; not valid once cleanupTestCase has run.
  shell::TEdit* line_ = nullptr;

  // Puts the shared line into a known state, so each test calls it first. The length given to
  // setSelection is signed: {1, 5} becomes a start of 5 and a length of -4, which leaves the
  // cursor at 1. Equal ends give length 0, a bare cursor.
  void Start(const QString& text, Caret caret) {
    line_->setFocus(Qt::OtherFocusReason);
    line_->setText(text);
    line_->setSelection(caret.anchor, caret.cursor - caret.anchor);
  }

  // A failing QCOMPARE returns from Check only: the test is marked failed, but the calling
  // function runs on to its next line. The text is compared first, since offsets into a wrong text
  // say little.
  void Check(const QString& text, Caret caret) {
    QCOMPARE(line_->text(), text);
    const Caret actual = CaretOf(*line_);
    QCOMPARE(actual.cursor, caret.cursor);
    QCOMPARE(actual.anchor, caret.anchor);
  }

 private slots:
  void initTestCase() {
    // Form1 comes with the application object, so the window has to be made before Form1 is read
    // on the next line.
    window_ = std::make_unique<Form1Window>(QStringLiteral("/usr/bin/duocalc"));
    line_ = Form1->Edit2;  // its changes evaluate nothing
    // Keyboard focus takes effect only in the active window, and the tests rely on Start giving it
    // to the line.
    QVERIFY(window_->ShowActive());
  }

  void cleanupTestCase() { window_.reset(); }

  // Keys runs once for each row. The values of a row must follow the columns in order and type,
  // which is why the key codes are cast to int.
  void Keys_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Caret>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected_text");
    QTest::addColumn<Caret>("expected_caret");
    // The offsets in the rows: "12" at 0 and 1, the point at 2, "5" at 3, a blank at 4, "*" at 5,
    // a blank at 6, "4" at 7; the end is 8.
    const QString line = QStringLiteral("12.5 * 4");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int ctrl_shift = Qt::ControlModifier | Qt::ShiftModifier;
    // clang-format off
    QTest::newRow("a digit") << line << Caret{4, 4} << int(Qt::Key_7) << none << "12.57 * 4" << Caret{5, 5};
    QTest::newRow("a digit over the selection") << line << Caret{0, 4} << int(Qt::Key_7) << none << "7 * 4" << Caret{1, 1};
    QTest::newRow("Backspace") << line << Caret{4, 4} << int(Qt::Key_Backspace) << none << "12. * 4" << Caret{3, 3};
    QTest::newRow("Backspace at the start") << line << Caret{0, 0} << int(Qt::Key_Backspace) << none << line << Caret{0, 0};
    // The cursor is at the left end here, yet the whole selection "2.5 " goes, not the character
    // before the cursor.
    QTest::newRow("Backspace, a selection") << line << Caret{1, 5} << int(Qt::Key_Backspace) << none << "1* 4" << Caret{1, 1};
    QTest::newRow("Delete") << line << Caret{0, 0} << int(Qt::Key_Delete) << none << "2.5 * 4" << Caret{0, 0};
    QTest::newRow("Delete at the end") << line << Caret{8, 8} << int(Qt::Key_Delete) << none << line << Caret{8, 8};
    QTest::newRow("Left") << line << Caret{4, 4} << int(Qt::Key_Left) << none << line << Caret{3, 3};
    // With a selection, a plain arrow key drops it and goes to its edge: from 5 to 1, not to 4.
    QTest::newRow("Left onto a selection's start") << line << Caret{5, 1} << int(Qt::Key_Left) << none << line << Caret{1, 1};
    QTest::newRow("Right") << line << Caret{4, 4} << int(Qt::Key_Right) << none << line << Caret{5, 5};
    QTest::newRow("Right onto a selection's end") << line << Caret{1, 5} << int(Qt::Key_Right) << none << line << Caret{5, 5};
    QTest::newRow("Shift+Left") << line << Caret{4, 4} << int(Qt::Key_Left) << shift << line << Caret{3, 4};
    QTest::newRow("Shift+Right") << line << Caret{4, 2} << int(Qt::Key_Right) << shift << line << Caret{5, 2};
    QTest::newRow("Home") << line << Caret{4, 4} << int(Qt::Key_Home) << none << line << Caret{0, 0};
    QTest::newRow("End") << line << Caret{4, 0} << int(Qt::Key_End) << none << line << Caret{8, 8};
    QTest::newRow("Shift+Home") << line << Caret{4, 4} << int(Qt::Key_Home) << shift << line << Caret{0, 4};
    QTest::newRow("Shift+End") << line << Caret{4, 4} << int(Qt::Key_End) << shift << line << Caret{8, 4};
    QTest::newRow("Ctrl+Left over a number") << line << Caret{8, 8} << int(Qt::Key_Left) << ctrl << line << Caret{7, 7};
    // A word step to the left skips blanks, then stops at the start of what precedes them: from 7
    // over the blank at 6 to the "*" at 5.
    QTest::newRow("Ctrl+Left over blank and operator") << line << Caret{7, 7} << int(Qt::Key_Left) << ctrl << line << Caret{5, 5};
    QTest::newRow("Ctrl+Left to a separator") << line << Caret{5, 5} << int(Qt::Key_Left) << ctrl << line << Caret{3, 3};
    // The point ends a word, so the step stops at 2, not after "12.5".
    QTest::newRow("Ctrl+Right") << line << Caret{0, 0} << int(Qt::Key_Right) << ctrl << line << Caret{2, 2};
    QTest::newRow("Ctrl+Right and the blank after") << line << Caret{3, 3} << int(Qt::Key_Right) << ctrl << line << Caret{5, 5};
    QTest::newRow("Ctrl+Shift+Right") << line << Caret{0, 0} << int(Qt::Key_Right) << ctrl_shift << line << Caret{2, 0};
    QTest::newRow("Ctrl+Shift+Left") << line << Caret{8, 8} << int(Qt::Key_Left) << ctrl_shift << line << Caret{7, 8};
    QTest::newRow("Ctrl+Backspace") << line << Caret{8, 8} << int(Qt::Key_Backspace) << ctrl << "12.5 * " << Caret{7, 7};
    QTest::newRow("Ctrl+Delete") << line << Caret{0, 0} << int(Qt::Key_Delete) << ctrl << ".5 * 4" << Caret{0, 0};
    QTest::newRow("Ctrl+A") << line << Caret{4, 4} << int(Qt::Key_A) << ctrl << line << Caret{8, 0};
    QTest::newRow("Return goes to the window") << line << Caret{4, 4} << int(Qt::Key_Return) << none << line << Caret{4, 4};
    // A surrogate pair is one character: "1" U+1F600 "2"
    const QString pair = QString::fromUtf8("1\xF0\x9F\x98\x80" "2");
    // The pair fills offsets 1 and 2. No key may leave the cursor at 2 or delete half of the pair.
    QTest::newRow("Left over a pair") << pair << Caret{3, 3} << int(Qt::Key_Left) << none << pair << Caret{1, 1};
    QTest::newRow("Right over a pair") << pair << Caret{1, 1} << int(Qt::Key_Right) << none << pair << Caret{3, 3};
    QTest::newRow("Backspace, a pair") << pair << Caret{3, 3} << int(Qt::Key_Backspace) << none << "12" << Caret{1, 1};
    QTest::newRow("Delete, a pair") << pair << Caret{1, 1} << int(Qt::Key_Delete) << none << "12" << Caret{1, 1};
    // clang-format on
  }
  void Keys() {
    QFETCH(QString, text);
    QFETCH(Caret, caret);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected_text);
    QFETCH(Caret, expected_caret);
    Start(text, caret);
    QTest::keyClick(line_, Qt::Key(key), Qt::KeyboardModifiers::fromInt(modifiers));
    Check(expected_text, expected_caret);
  }

  void ClipboardKeys() {
    Start(QStringLiteral("12.5*4"), {4, 0});
    // Cutting "12.5" leaves "*4" with the cursor at 0; End moves it to 2, so the paste goes after
    // the 4 and the cursor ends at 6.
    QTest::keySequence(line_, QKeySequence::Cut);
    Check(QStringLiteral("*4"), {0, 0});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12.5"));
    QTest::keyClick(line_, Qt::Key_End);
    QTest::keySequence(line_, QKeySequence::Paste);
    Check(QStringLiteral("*412.5"), {6, 6});
    line_->setSelection(0, 2);
    QTest::keySequence(line_, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("*4"));
  }

  // Each key's step undone and redone, the caret with it; a run of typing
  // is one step.
  void UndoAndRedo_data() {
    QTest::addColumn<QKeyCombination>("redo");
    QTest::newRow("Ctrl+Shift+Z") << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier,
                                                     Qt::Key_Z);
    QTest::newRow("Ctrl+Y") << QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
  }
  void UndoAndRedo() {
    QFETCH(QKeyCombination, redo);
    Start(QStringLiteral("5"), {1, 1});
    // Three keys make one undo step, from "5" to "5*12"; the Delete after Home makes the second.
    QTest::keyClicks(line_, "*12");
    QTest::keyClick(line_, Qt::Key_Home);
    QTest::keyClick(line_, Qt::Key_Delete);
    Check(QStringLiteral("*12"), {0, 0});
    QTest::keyClick(line_, Qt::Key_Z, Qt::ControlModifier);
    Check(QStringLiteral("5*12"), {0, 0});
    QTest::keyClick(line_, Qt::Key_Z, Qt::ControlModifier);
    Check(QStringLiteral("5"), {1, 1});
    // Holds only if setText in Start leaves no undo step of its own.
    QVERIFY(!line_->isUndoAvailable());
    QTest::keyClick(line_, redo.key(), redo.keyboardModifiers());
    // Redo restores the caret as the typing left it, at 4, not the 0 that Home moved it to
    // afterwards.
    Check(QStringLiteral("5*12"), {4, 4});
    QTest::keyClick(line_, redo.key(), redo.keyboardModifiers());
    Check(QStringLiteral("*12"), {0, 0});
    QVERIFY(!line_->isRedoAvailable());
  }

  void Mouse() {
    Start(QStringLiteral("12.5 * 4"), {0, 0});
    QTest::mouseClick(line_, Qt::LeftButton, {}, LeftEdge(*line_, 3));
    Check(QStringLiteral("12.5 * 4"), {3, 3});
    // Shift keeps the anchor at the 3 of the click before and moves only the cursor.
    QTest::mouseClick(line_, Qt::LeftButton, Qt::ShiftModifier, LeftEdge(*line_, 6));
    Check(QStringLiteral("12.5 * 4"), {6, 3});
    QTest::mousePress(line_, Qt::LeftButton, {}, LeftEdge(*line_, 1));
    QTest::mouseMove(line_, LeftEdge(*line_, 4));
    QTest::mouseRelease(line_, Qt::LeftButton, {}, LeftEdge(*line_, 4));
    Check(QStringLiteral("12.5 * 4"), {4, 1});
    // The character at 1 is in "12", so the word from 0 to 2 is selected.
    QTest::mouseDClick(line_, Qt::LeftButton, {}, Middle(*line_, 1));
    Check(QStringLiteral("12.5 * 4"), {2, 0});
    QTest::mouseClick(line_, Qt::LeftButton, {}, Middle(*line_, 1));  // a third click
    Check(QStringLiteral("12.5 * 4"), {8, 0});
    QTest::mouseClick(line_, Qt::LeftButton, {}, Middle(*line_, 1));  // a fourth, as soon
    // A further quick click must not collapse the selection to a cursor.
    Check(QStringLiteral("12.5 * 4"), {8, 0});
  }

  // The pre-edit text is shown, not yet the line's; the committed text is.
  void InputMethod() {
    Start(QStringLiteral("12"), {2, 2});
    int changes = 0;
    line_->OnChange = [&changes](QObject*) { ++changes; };
    QInputMethodEvent composing(QStringLiteral("e"), {});
    QCoreApplication::sendEvent(line_, &composing);
    Check(QStringLiteral("12"), {2, 2});
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf8("\xC3\xA9"));
    QCoreApplication::sendEvent(line_, &committed);
    // The handler refers to a local variable and the line outlives this function, so it is removed
    // before the QCOMPARE below, which returns early on failure.
    line_->OnChange = nullptr;
    Check(QString::fromUtf8("12\xC3\xA9"), {3, 3});
    // The pre-edit event must not count as a change; only the commit does.
    QCOMPARE(changes, 1);
  }

  void ContextMenuDeletesAndUndoes() {
    Start(QStringLiteral("12.5*4"), {4, 0});
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            line_->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(line_, &click);
    // The handler has to return with the menu still open, because sendEvent is synchronous and the
    // menu is looked up only afterwards.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    const QList<QAction*> actions = menu->actions();
    const auto action = [&](const QString& text) {
      for (QAction* entry : actions) {
        if (entry->text().startsWith(text)) return entry;
      }
      // The cast gives both returns the type QAction*, which the deduced return type of the lambda
      // requires.
      return static_cast<QAction*>(nullptr);
    };
    QVERIFY(!action(QStringLiteral("&Undo"))->isEnabled());
    QVERIFY(action(QStringLiteral("Select All"))->isEnabled());
    action(QStringLiteral("Delete"))->trigger();
    menu->close();
    Check(QStringLiteral("*4"), {0, 0});
    line_->undo();
    // Undo brings back the selection along with the text.
    Check(QStringLiteral("12.5*4"), {4, 0});
  }

  // A line of a million characters scrolls to show the cursor at either end,
  // and shows the characters there.
  void ScrollsSidewaysToTheCursor() {
    // 999,997 zeros and three more characters make a million, so the last one, the 3, is at
    // 999,999.
    const QString text = QString(999'997, QLatin1Char('0')) + QStringLiteral("7/3");
    Start(text, {0, 0});
    // It scrolls as it paints, as QLineEdit does.
    line_->grab();
    const QRect inside = line_->rect();
    QVERIFY(inside.contains(line_->CharacterRect(0)));
    // A character out of view has an empty rectangle, which is how the test tells which end is
    // shown.
    QVERIFY(line_->CharacterRect(999'999).isEmpty());
    QTest::keyClick(line_, Qt::Key_End);
    // End moves the cursor at once, but the view follows only on painting; without this grab the
    // rectangles would still be those of the line's start.
    line_->grab();
    QVERIFY(inside.contains(line_->CharacterRect(999'999)));
    QVERIFY(line_->CharacterRect(0).isEmpty());
    // The way back from point to offset must agree with CharacterRect when the line is scrolled
    // far to the right.
    QCOMPARE(line_->cursorPositionAt(LeftEdge(*line_, 999'998)), 999'998);
    QTest::keyClick(line_, Qt::Key_Home);
    line_->grab();
    QVERIFY(inside.contains(line_->CharacterRect(0)));
  }
};

QTEST_MAIN(LineEditTest)
#include "line_edit_test.moc"
