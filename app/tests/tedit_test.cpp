// The line edit's widget alone, without the window: the texts a key types,
// a drop, the input method's pre-edit cursor and its repaint, and a fault
// that leaves the change handler.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>

#include "tedit.h"

namespace {

// Collects the regions that the line is asked to paint.
class PaintRecorder : public QObject {
 public:
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// Drags text onto the line and drops it at the point, as a window system
// does; whether each event was taken.
bool Drop(QWidget& line, const QString& text, QPoint at) {
  QMimeData mime;
  mime.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&line, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&line, &move);
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&line, &drop);
  return enter.isAccepted() && move.isAccepted() && drop.isAccepted();
}

}  // namespace

class TEditTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<shell::TEdit> line_;
  std::string fault_;

  // The line scrolls to its cursor as it paints, as QLineEdit does.
  void Start(const QString& text, int cursor) {
    line_->setText(text);
    line_->setCursorPosition(cursor);
    line_->grab();
  }

  QRect ImRect(Qt::InputMethodQuery query) const { return line_->inputMethodQuery(query).toRect(); }

 private slots:
  void initTestCase() {
    line_ = std::make_unique<shell::TEdit>([this](std::exception_ptr fault) {
      try {
        std::rethrow_exception(fault);
      } catch (const std::exception& error) {
        fault_ = error.what();
      }
    });
    line_->resize(225, 21);
    line_->show();
    line_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(line_.get()));
    line_->setFocus();
    // qWaitFor, not QTRY_VERIFY: Qt 6.8's macro trips -Wconversion.
    QVERIFY(QTest::qWaitFor([this] { return line_->hasFocus(); }));
  }

  void cleanupTestCase() { line_.reset(); }

  // One key event with the text; the control characters are not typed.
  void KeyTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");
    QTest::newRow("a digit") << QStringLiteral("7") << true;
    QTest::newRow("ZWNJ") << QStringLiteral("\u200C") << true;
    QTest::newRow("ZWJ") << QStringLiteral("\u200D") << true;
    QTest::newRow("RLM") << QStringLiteral("\u200F") << true;
    QTest::newRow("private use") << QStringLiteral("\uE000") << true;
    QTest::newRow("an emoji, a pair") << QString::fromUtf8("\xF0\x9F\x98\x80") << true;
    QTest::newRow("a combining mark") << QStringLiteral("\u0301") << true;
    QTest::newRow("a tab") << QStringLiteral("\t") << false;
    QTest::newRow("BEL") << QStringLiteral("\a") << false;
    QTest::newRow("DEL") << QStringLiteral("\u007F") << false;
    QTest::newRow("half a pair") << QString(QChar(0xD83D)) << false;
  }
  void KeyTexts() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    Start(QStringLiteral("ab"), 1);
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(line_.get(), &key);
    QCOMPARE(line_->text(),
             typed ? QLatin1Char('a') + text + QLatin1Char('b') : QStringLiteral("ab"));
    QCOMPARE(key.isAccepted(), typed);
  }

  // Ctrl+Shift+Backspace goes back a word from the cursor, and takes what
  // that selects, or the next character where it selects nothing.
  void CtrlShiftBackspace() {
    Start(QStringLiteral("12.5*4"), 0);
    QTest::keyClick(line_.get(), Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(line_->text(), QStringLiteral("2.5*4"));
  }

  // Where there is no primary selection, Ctrl+Shift+Insert pastes nothing
  // over the selection: it goes.
  void CtrlShiftInsertWithoutAPrimarySelection() {
    if (QGuiApplication::clipboard()->supportsSelection()) QSKIP("the platform has one");
    Start(QStringLiteral("12.5*4"), 0);
    line_->setSelection(2, 2);
    QTest::keyClick(line_.get(), Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(line_->text(), QStringLiteral("12*4"));
    QVERIFY(line_->isUndoAvailable());
  }

  // Dropped text goes in at the drop point, as one step to undo.
  void ADropInsertsAtTheDropPoint() {
    Start(QStringLiteral("12.5*4"), 1);
    QVERIFY(
        Drop(*line_, QStringLiteral("77"), {line_->CharacterRect(4).left(), line_->height() / 2}));
    QCOMPARE(line_->text(), QStringLiteral("12.577*4"));
    QCOMPARE(line_->cursorPosition(), 6);
    line_->undo();
    QCOMPARE(line_->text(), QStringLiteral("12.5*4"));
    QCOMPARE(line_->cursorPosition(), 4);
  }

  // A drag after a triple click moves the cursor, the anchor staying at
  // the start of the whole text that the triple click selected.
  void ADragAfterATripleClickMovesTheCursor() {
    Start(QStringLiteral("12345 67890 12345"), 0);
    const auto at = [&](int offset) {
      return QPoint(line_->CharacterRect(offset).left() + 1, line_->height() / 2);
    };
    QTest::mouseClick(line_.get(), Qt::LeftButton, Qt::NoModifier, at(2));
    QTest::mouseDClick(line_.get(), Qt::LeftButton, Qt::NoModifier, at(2));
    QTest::mouseRelease(line_.get(), Qt::LeftButton, Qt::NoModifier, at(2));
    QTest::mousePress(line_.get(), Qt::LeftButton, Qt::NoModifier, at(2));
    QCOMPARE(line_->selectedText(), line_->text());
    QTest::mouseMove(line_.get(), at(8));
    QTest::mouseRelease(line_.get(), Qt::LeftButton, Qt::NoModifier, at(8));
    QCOMPARE(line_->selectionStart(), 0);
    QCOMPARE(line_->cursorPosition(), 8);
  }

  // A drag that ends in the margin left of the text, still inside the line,
  // ends where a click there would: it scrolls only outside the line.
  void ADragIntoTheMarginDoesNotScroll() {
    Start(QString(50, QLatin1Char('9')), 50);
    const QPoint margin(1, line_->height() / 2);
    const int there = line_->cursorPositionAt(margin);
    QVERIFY(there > 0);
    QTest::mousePress(line_.get(), Qt::LeftButton, Qt::NoModifier,
                      {line_->width() / 2, margin.y()});
    QTest::mouseMove(line_.get(), margin);
    QTest::mouseRelease(line_.get(), Qt::LeftButton, Qt::NoModifier, margin);
    QCOMPARE(line_->cursorPosition(), there);
  }

  // Text inserted by code joins the typing around it, as typed; a paste is
  // a step of its own.
  void InsertIsTypedAPasteIsAStep() {
    Start(QStringLiteral("12"), 2);
    QTest::keyClick(line_.get(), Qt::Key_3);
    line_->insert(QStringLiteral("45"));
    QTest::keyClick(line_.get(), Qt::Key_6);
    line_->undo();
    QCOMPARE(line_->text(), QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("45"));
    QTest::keyClick(line_.get(), Qt::Key_3);
    line_->paste();
    QTest::keyClick(line_.get(), Qt::Key_6);
    line_->undo();
    QCOMPARE(line_->text(), QStringLiteral("12345"));
    line_->undo();
    QCOMPARE(line_->text(), QStringLiteral("123"));
  }

  // The input method is told where the pre-edit cursor is at each change,
  // and the blinking cursor is repainted there, not at the text's cursor.
  void ThePreeditCursorIsWhereItIsDrawn() {
    Start(QStringLiteral("12"), 2);
    const QRect before = ImRect(Qt::ImCursorRectangle);
    QSignalSpy moved(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged);
    QInputMethodEvent composing(QStringLiteral("abcd"),
                                {{QInputMethodEvent::Cursor, 3, 1, QVariant()}});
    QCoreApplication::sendEvent(line_.get(), &composing);
    const QRect cursor = ImRect(Qt::ImCursorRectangle);
    QVERIFY(cursor.x() > before.x());
    QCOMPARE(ImRect(Qt::ImAnchorRectangle), cursor);
    QVERIFY(!moved.isEmpty());
    QCOMPARE(QGuiApplication::inputMethod()->cursorRectangle().toRect().x(),
             line_->mapTo(line_->window(), cursor.topLeft()).x());

    QTest::qWait(50);  // the repaint of the change itself
    PaintRecorder recorder;
    line_->installEventFilter(&recorder);
    // Within the default five seconds: the blink is every half second.
    QVERIFY(QTest::qWaitFor([&] { return recorder.painted.contains(cursor.center()); }));
    line_->removeEventFilter(&recorder);
    QInputMethodEvent cancelled;
    QCoreApplication::sendEvent(line_.get(), &cancelled);
    QCOMPARE(ImRect(Qt::ImCursorRectangle), before);
  }

  // A text whose first strong letter is right-to-left runs from the right
  // edge, and the arrows go through it the other way, by character and by
  // word, as in the platform's line edit.
  void RightToLeftMoves_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    const QString arabic_first = QString::fromUtf8("\u0639\u0631\u0628 abc");
    const QString digits_first = QString::fromUtf8("12 \u0639\u0631\u0628 34");
    const QString latin_first = QString::fromUtf8("abc \u0639\u0631\u0628");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    // clang-format off
    QTest::newRow("Arabic first, Right") << arabic_first << int(Qt::Key_Right) << none << 1;
    QTest::newRow("Arabic first, Left") << arabic_first << int(Qt::Key_Left) << none << 3;
    QTest::newRow("Arabic first, Ctrl+Right") << arabic_first << int(Qt::Key_Right) << ctrl << 0;
    QTest::newRow("Arabic first, Ctrl+Left") << arabic_first << int(Qt::Key_Left) << ctrl << 4;
    QTest::newRow("digits first, Right") << digits_first << int(Qt::Key_Right) << none << 1;
    QTest::newRow("digits first, Ctrl+Left") << digits_first << int(Qt::Key_Left) << ctrl << 3;
    QTest::newRow("Latin first, Right") << latin_first << int(Qt::Key_Right) << none << 3;
    QTest::newRow("Latin first, Ctrl+Right") << latin_first << int(Qt::Key_Right) << ctrl << 4;
    // clang-format on
  }
  void RightToLeftMoves() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    Start(text, 2);
    QTest::keyClick(line_.get(), Qt::Key(key), Qt::KeyboardModifiers::fromInt(modifiers));
    QCOMPARE(line_->cursorPosition(), expected);
  }

  // Left still closes a selection at its start, and Right at its end.
  void RightToLeftArrowsCloseASelectionAtTheirOwnEnds() {
    const QString text = QString::fromUtf8("\u0639\u0631\u0628 12");
    Start(text, 1);
    line_->setSelection(1, 2);
    QTest::keyClick(line_.get(), Qt::Key_Left);
    QCOMPARE(line_->cursorPosition(), 1);
    QVERIFY(!line_->hasSelectedText());
    line_->setSelection(3, -2);
    QTest::keyClick(line_.get(), Qt::Key_Right);
    QCOMPARE(line_->cursorPosition(), 3);
  }

  // A typed Arabic letter, then Shift+Right, selects the letter.
  void ShiftRightAfterATypedArabicLetterSelectsIt() {
    Start(QString(), 0);
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u0639"));
    QCoreApplication::sendEvent(line_.get(), &key);
    QTest::keyClick(line_.get(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(line_->selectedText(), QStringLiteral("\u0639"));
    QCOMPARE(line_->cursorPosition(), 0);
  }

  // Aligned right; a long line scrolls to show either end, each at its own
  // edge; a click finds the boundary it is nearest to.
  void RightToLeftTextRunsFromTheRightEdge() {
    const QString word = QString::fromUtf8("\u0639\u0631\u0628\u064a");
    Start(word, 0);
    const QRect inside = line_->contentsRect();
    QVERIFY(line_->CharacterRect(0).right() > inside.right() - 8);
    QVERIFY(line_->CharacterRect(3).left() < line_->CharacterRect(0).left());
    const QRect second = line_->CharacterRect(1);
    QTest::mouseClick(line_.get(), Qt::LeftButton, {}, {second.right() - 1, second.center().y()});
    QCOMPARE(line_->cursorPosition(), 1);

    QString text;
    for (int i = 0; i < 250'000; ++i) text += word;
    Start(text, 0);
    QVERIFY(inside.contains(line_->CharacterRect(0)));
    QVERIFY(line_->CharacterRect(0).right() > inside.right() - 8);
    QTest::keyClick(line_.get(), Qt::Key_End);
    line_->grab();
    const QRect last = line_->CharacterRect(static_cast<int>(text.size()) - 1);
    QVERIFY(inside.contains(last));
    QVERIFY(last.left() < inside.left() + 16);
    QVERIFY(line_->CharacterRect(0).isEmpty());
    QTest::keyClick(line_.get(), Qt::Key_Home);
    line_->grab();
    QVERIFY(inside.contains(line_->CharacterRect(0)));
  }

  // Every x across the line, its frame and margins too, falls on the
  // boundary where it falls in a QLineEdit of the same size and font, with
  // its cursor at the same place.
  void PositionsAlongTheLineAreAPlatformLineEdits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("backspaces");  // pressed after the start, in both
    QTest::newRow("right to left, digits either side")
        << QString::fromUtf8("12 \u0639\u0644\u064a 34") << 0 << 0;
    QTest::newRow("right to left, a sign at the end")
        << QString::fromUtf8("\u0639\u0644\u064a=") << 4 << 0;
    QTest::newRow("left to right, an Arabic letter at the end")
        << QString::fromUtf8("12.5 * 4\u064a") << 9 << 0;
    QTest::newRow("right to left, wider than the line, at its end")
        << QString(50, QLatin1Char('9')) + QChar(0x05E9) << 51 << 0;
    QTest::newRow("a long line, Backspace at its end") << QString(50, QLatin1Char('9')) << 50 << 1;
    QTest::newRow("tabs, scrolled to the end") << QStringLiteral("12\t34\t56\t78\t90") << 14 << 0;
  }

  void PositionsAlongTheLineAreAPlatformLineEdits() {
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, backspaces);
    QLineEdit platform;
    platform.setFont(line_->font());
    platform.resize(line_->size());
    platform.setText(text);
    platform.setCursorPosition(cursor);
    platform.grab();      // where it scrolls to is settled as it paints
    Start(QString(), 0);  // unscrolled, as the new QLineEdit is
    Start(text, cursor);
    for (int i = 0; i < backspaces; ++i) {
      QTest::keyClick(&platform, Qt::Key_Backspace);
      platform.grab();
      QTest::keyClick(line_.get(), Qt::Key_Backspace);
      line_->grab();
    }
    for (int x = 0; x < line_->width(); ++x) {
      const QPoint at(x, line_->height() / 2);
      if (line_->cursorPositionAt(at) != platform.cursorPositionAt(at)) {
        QFAIL(qPrintable(QStringLiteral("at x=%1: %2, where QLineEdit has %3")
                             .arg(x)
                             .arg(line_->cursorPositionAt(at))
                             .arg(platform.cursorPositionAt(at))));
      }
    }
  }

  // An error out of the change handler goes to the callback, and the change
  // stays made.
  void AFaultGoesToTheCallback() {
    Start(QString(), 0);
    line_->OnChange = [](QObject*) { throw std::overflow_error("too big"); };
    QTest::keyClick(line_.get(), Qt::Key_7);
    line_->OnChange = nullptr;
    QCOMPARE(fault_, std::string("too big"));
    QCOMPARE(line_->text(), QStringLiteral("7"));
  }
};

QTEST_MAIN(TEditTest)
#include "tedit_test.moc"
