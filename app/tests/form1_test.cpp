// The calculator's window on the offscreen platform, driven by real key and
// mouse events.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "form1_window.h"
#include "unit1.h"

// All tests share the one window made in initTestCase(), reached through the global Form1, so
// text, focus and the evaluation count carry over from one test to the next. A test that depends
// on them calls StartFresh() first. Qt Test runs the private slots in the order they are declared,
// and the test of the starting state has to stay ahead of those that type.
class Form1Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1Window> window_;
  // Calls of the input line's change handler since StartFresh(), whether or not the text was a
  // valid expression.
  int evaluations_ = 0;

  // sendEvent() delivers before it returns, so the event can live on the stack and the caller can
  // check the effect at once.
  static void SendLocaleChange() {
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
  }

  // The output is cleared on its own because emptying the input leaves the last result standing.
  // The count is reset last, since clearing a filled input line raises a change as well.
  void StartFresh() {
    Form1->Edit1->SetText(QString());
    Form1->Edit2->SetText(QString());
    Form1->Edit1->setFocus(Qt::OtherFocusReason);
    evaluations_ = 0;
  }

 private slots:
  void initTestCase() {
    window_ = std::make_unique<Form1Window>(QStringLiteral("/usr/bin/duocalc"));
    QVERIFY(Form1 != nullptr);
    // This takes the place of the handler the line had, so it has to call Edit1Change() itself;
    // with the counter alone the output line would no longer follow the input.
    Form1->Edit1->OnChange = [this](QObject* sender) {
      ++evaluations_;
      Form1->Edit1Change(sender);
    };
    QVERIFY(window_->ShowActive());
  }

  void cleanupTestCase() { window_.reset(); }

  void StartsWithTheFocusInTheEmptyInputLine() {
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    QVERIFY(Form1->Edit1->text().isEmpty());
    QVERIFY(Form1->Edit2->text().isEmpty());
  }

  void StoredLayoutAt96Dpi() {
    QCOMPARE(Form1->windowTitle(),
             QString::fromUtf8("4 alapm\u00FBveletes sz\u00E1mol\u00F3g\u00E9p, amely k\u00E9t "
                               "sz\u00E1mot tud kezelni egy be\u00EDr\u00F3mez\u00F5ben"));
    QCOMPARE(Form1->size(), QSize(678, 261));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QCOMPARE(Form1->Edit1->geometry(), QRect(24, 128, 225, 21));
    QCOMPARE(Form1->Edit2->geometry(), QRect(432, 128, 225, 21));
    QCOMPARE(Form1->Panel1->geometry(), QRect(24, 80, 225, 41));
    QCOMPARE(Form1->Panel2->geometry(), QRect(432, 80, 225, 41));
    QCOMPARE(Form1->Panel1->Caption(), QStringLiteral("Input"));
    QCOMPARE(Form1->Panel2->Caption(), QStringLiteral("Output"));
    QCOMPARE(Form1->Edit1->accessibleName(), QStringLiteral("Input"));
    QCOMPARE(Form1->Edit2->accessibleName(), QStringLiteral("Output"));
    QCOMPARE(Form1->palette().color(QPalette::Window), QColor(160, 160, 164));
    QCOMPARE(Form1->font().pixelSize(), 11);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("duocalc"));
  }

  void TypingEvaluatesEveryChange() {
    StartFresh();
    // Six keys make six changes, the unfinished "12." and "12.5*" among them, and the last one
    // gives 50.
    QTest::keyClicks(Form1->Edit1, "12.5*4");
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("50"));
    QCOMPARE(evaluations_, 6);

    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);  // "12.5*" is no expression
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("50"));
    QCOMPARE(evaluations_, 7);
    // Neither key alters the text, closes the window or evaluates again, so the count stays at 7.
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QTest::keyClick(Form1->Edit1, Qt::Key_Escape);
    QCOMPARE(Form1->Edit1->text(), QStringLiteral("12.5*"));
    QVERIFY(Form1->isVisible());
    QCOMPARE(evaluations_, 7);
  }

  void PasteCutUndoAndRedoEachEvaluateOnce() {
    StartFresh();
    QGuiApplication::clipboard()->setText(QStringLiteral("7*6"));
    QTest::keySequence(Form1->Edit1, QKeySequence::Paste);
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("42"));
    QCOMPARE(evaluations_, 1);

    // The paste is a single undo step: one undo empties the line, and one redo brings all three
    // characters back.
    QTest::keySequence(Form1->Edit1, QKeySequence::Undo);
    QCOMPARE(Form1->Edit1->text(), QString());
    QCOMPARE(evaluations_, 2);
    QTest::keySequence(Form1->Edit1, QKeySequence::Redo);
    QCOMPARE(Form1->Edit1->text(), QStringLiteral("7*6"));
    QCOMPARE(evaluations_, 3);

    // Selecting changes no text and is not counted; the cut that follows is the fourth change.
    QTest::keySequence(Form1->Edit1, QKeySequence::SelectAll);
    QTest::keySequence(Form1->Edit1, QKeySequence::Cut);
    QCOMPARE(Form1->Edit1->text(), QString());
    QCOMPARE(evaluations_, 4);
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("42"));
  }

  // Setting the text a line already shows does nothing at all: no change
  // event, and the line keeps its cursor and its undo steps.
  void SettingTheTextItShowsDoesNothing() {
    StartFresh();
    Form1->Edit1->SetText(QStringLiteral("2*3"));
    QCOMPARE(evaluations_, 1);
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("6"));
    Form1->Edit1->SetText(QStringLiteral("2*3"));
    QCOMPARE(evaluations_, 1);

    // Typing "0" after the result "6" makes "60" and leaves an undo step, and Home moves the
    // cursor to 0. Had the equal result been written again, the cursor would be at the end and the
    // undo step gone.
    Form1->Edit2->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(Form1->Edit2, "0");
    QTest::keyClick(Form1->Edit2, Qt::Key_Home);
    int output_changes = 0;
    // Installed only now, so that the typed "0" is not counted.
    Form1->Edit2->OnChange = [&output_changes](QObject*) { ++output_changes; };
    Form1->Edit1->SetText(QStringLiteral("6*10"));  // the "60" that Edit2 shows
    // The handler refers to a local variable and must not outlive this test.
    Form1->Edit2->OnChange = nullptr;
    QCOMPARE(evaluations_, 2);
    QCOMPARE(output_changes, 0);
    QCOMPARE(Form1->Edit2->cursorPosition(), 0);
    QVERIFY(Form1->Edit2->isUndoAvailable());
  }

  void TheOutputLineIsEditableAndItsChangesDoNothing() {
    StartFresh();
    QTest::keyClicks(Form1->Edit1, "1+1");
    Form1->Edit2->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(Form1->Edit2, "0");
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("20"));
    QCOMPARE(Form1->Edit1->text(), QStringLiteral("1+1"));
    // The three changes are those of typing "1+1"; the "0" typed into the output line adds none.
    QCOMPARE(evaluations_, 3);
    // The key is sent straight to Edit1 although Edit2 has the focus. The new result replaces the
    // edited "20".
    QTest::keyClick(Form1->Edit1, Qt::Key_2);  // "1+12"
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("13"));
  }

  void TabCyclesTheEditsAndSelectsOnlyOnKeyboardEntry() {
    StartFresh();
    QTest::keyClicks(Form1->Edit1, "12.5*4");
    QTest::keyClick(Form1->Edit1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form1->Edit2);
    // The selection follows the focus on the next turn of the event loop.
    // (qWaitFor, not QTRY_COMPARE: Qt 6.8's macro trips -Wconversion.)
    QVERIFY(!Form1->Edit2->hasSelectedText());
    QVERIFY(QTest::qWaitFor([] { return Form1->Edit2->selectedText() == "50"; }));
    QTest::keyClick(Form1->Edit2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    QVERIFY(QTest::qWaitFor([] { return Form1->Edit1->selectedText() == "12.5*4"; }));
    QTest::keyClick(Form1->Edit1, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Form1->Edit2);
    // Ctrl+Tab is not taken as Tab: the focus stays where it is.
    QTest::keyClick(Form1->Edit2, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), Form1->Edit2);

    QTest::mouseClick(Form1->Edit1, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    QVERIFY(!Form1->Edit1->hasSelectedText());
    QCOMPARE(Form1->Panel1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Form1->Panel2->focusPolicy(), Qt::NoFocus);
  }

  // Keys that come together with Tab, before the event loop turns, find the
  // line entered already selected: Tab and Ctrl+C copy the result.
  void KeysRightAfterTabFindTheLineSelected() {
    StartFresh();
    QTest::keyClicks(Form1->Edit1, "12.5*4");
    // Emptied first, so that the "50" found below can only come from this copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Form1->Edit1, Qt::Key_Tab);
    QTest::keySequence(Form1->Edit2, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("50"));
    QTest::keyClick(Form1->Edit2, Qt::Key_Backtab, Qt::ShiftModifier);
    // Delete without a selection would take one character at most; the empty line shows that the
    // whole text was selected.
    QTest::keyClick(Form1->Edit1, Qt::Key_Delete);
    QCOMPARE(Form1->Edit1->text(), QString());
  }

  // The program has one window: a second form is refused before it is made,
  // and the reference given stays as it was.
  void ASecondFormIsRefused() {
    TForm1* second = nullptr;
    QVERIFY_THROWS_EXCEPTION(std::logic_error, window_->Application().CreateForm(second));
    QCOMPARE(second, nullptr);
    // Looks through the top-level windows as well, since a second form could have been made
    // without the reference being set.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget* window) { return dynamic_cast<TForm1*>(window); }),
             std::ptrdiff_t{1});
  }

  // The new separator applies from the next change of the input line; an
  // unknown locale keeps the one in force, here the comma of the locale
  // before it, where falling back to "." would show no result.
  void ReloadsTheSeparatorOnALocaleChange_data() {
    // "before" is the locale in force at first and "locale" the one switched to; the output shows
    // which separator then applies.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("comma") << QByteArray("C.UTF-8") << QByteArray("de_DE.UTF-8") << "1,5+1"
                           << "2,5";
    QTest::newRow("several bytes")
        << QByteArray("de_DE.UTF-8") << QByteArray("ps_AF.UTF-8") << "1.5+1"
        << "2.5";
    QTest::newRow("C") << QByteArray("de_DE.UTF-8") << QByteArray("C") << "1.5+1"
                       << "2.5";
    // If "." had replaced the comma here, "1,5+1" would be no expression and the earlier "2" would
    // stay in the output line.
    QTest::newRow("unknown") << QByteArray("de_DE.UTF-8") << QByteArray("xx_YY.bogus") << "1,5+1"
                             << "2,5";
  }
  void ReloadsTheSeparatorOnALocaleChange() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, locale);
    QFETCH(QString, input);
    QFETCH(QString, output);
    qputenv("LC_ALL", before);
    SendLocaleChange();
    StartFresh();
    // An expression without a separator gives "2" under every locale, and that differs from each
    // expected output, so a result left standing cannot pass.
    QTest::keyClicks(Form1->Edit1, "1+1");
    qputenv("LC_ALL", locale);
    SendLocaleChange();
    // Only the environment is put back, without an event. The separator must therefore have been
    // read when the change was reported, not when the next text is evaluated.
    qputenv("LC_ALL", "C.UTF-8");
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("2"));  // no re-evaluation
    Form1->Edit1->SetText(input);
    QCOMPARE(Form1->Edit2->text(), output);
  }

  // Runs after every test function and every data row, even one that failed halfway, so no test
  // inherits the locale of another.
  void cleanup() {
    qputenv("LC_ALL", "C.UTF-8");
    SendLocaleChange();
  }
};

// Makes the QApplication before the test object, so it exists by the time initTestCase() creates
// the window.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
