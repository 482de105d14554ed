// The error box of the running program, on the offscreen platform: every
// faulting change shows its own box, and the window works on afterwards.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "form1_window.h"
#include "unit1.h"

namespace {

// What one box showed, copied while it was still open, so that the tests can check it after it is
// gone.
struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon;
  int buttons;
  bool ok_button;
  Qt::LayoutDirection direction;
  bool window_took_a_key;
};

// Records every message box as it is shown, checks that the main window takes
// no key while it is up, and dismisses it with its OK button.
class BoxRecorder : public QObject {
 public:
  std::vector<SeenBox> boxes;

 protected:
  // Only watches: returning false lets each event go on to its receiver, the box's own Show
  // included.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
      // The box is still on its way to the screen when Show arrives, so the work waits for the
      // next turn of the event loop. With the box as context object, the call is dropped if the
      // box is destroyed first.
      QTimer::singleShot(0, box, [this, box] { RecordAndDismiss(box); });
    }
    return false;
  }

 private:
  void RecordAndDismiss(QMessageBox* box) {
    const QString input_before = Form1->Edit1->text();
    // Sent to the window handle rather than to Edit1: this path goes through Qt's check for a
    // modal box, while a key given to the widget itself would be delivered in spite of it.
    QTest::keyClick(Form1->windowHandle(), Qt::Key_7);
    boxes.push_back({box->windowTitle(), box->text(), box->icon(),
                     static_cast<int>(box->buttons().size()),
                     box->button(QMessageBox::Ok) != nullptr, box->layoutDirection(),
                     Form1->Edit1->text() != input_before});
    // The click closes the box and lets the key or paste that raised it return, so the record has
    // to be complete by now.
    box->button(QMessageBox::Ok)->click();
  }
};

}  // namespace

class ErrorBoxTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1Window> window_;
  BoxRecorder recorder_;

  // Leaves a known result in Edit2 and an empty Edit1. Emptying the input gives no new result, so
  // after "3+4" the 7 stays and shows later whether a fault touched the output.
  void StartWithOutput(const char* expression, const QString& output) {
    Form1->Edit1->SetText(QString::fromLatin1(expression));
    QCOMPARE(Form1->Edit2->text(), output);
    Form1->Edit1->SetText(QString());
    Form1->Edit1->setFocus(Qt::OtherFocusReason);
    recorder_.boxes.clear();
  }

 private slots:
  void initTestCase() {
    window_ = std::make_unique<Form1Window>(QStringLiteral("/opt/tools/CALC.EXE"));
    qApp->installEventFilter(&recorder_);
    QVERIFY(window_->ShowActive());
  }

  void cleanupTestCase() {
    // Before the window goes: the recorder reads Form1, which the window's destructor sets to
    // null.
    qApp->removeEventFilter(&recorder_);
    window_.reset();
  }

  void TypingOneOverZeroShowsOneBoxAtTheZero() {
    StartWithOutput("3+4", QStringLiteral("7"));
    QTest::keyClicks(Form1->Edit1, "1/");
    QCOMPARE(recorder_.boxes.size(), std::size_t{0});
    QTest::keyClick(Form1->Edit1, Qt::Key_0);
    QCOMPARE(recorder_.boxes.size(), std::size_t{1});

    // A reference into the vector, valid only until the next box is pushed, so its checks stand
    // before the next faulting key.
    const SeenBox& box = recorder_.boxes[0];
    QCOMPARE(box.caption, QStringLiteral("Calc"));
    QCOMPARE(box.text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, 1);
    QVERIFY(box.ok_button);
    QCOMPARE(box.direction, Qt::LeftToRight);
    QVERIFY(!box.window_took_a_key);

    QCOMPARE(Form1->Edit1->text(), QStringLiteral("1/0"));
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("7"));
    // Not QTRY_COMPARE: Qt 6.8's macro narrows a std::chrono count to int in
    // the caller's code, which -Wconversion rejects.
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }));
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);

    QTest::keyClick(Form1->Edit1, Qt::Key_0);  // "1/00" faults again
    QCOMPARE(recorder_.boxes.size(), std::size_t{2});
    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);  // "1/0" again
    QCOMPARE(recorder_.boxes.size(), std::size_t{3});
    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);  // "1/": no box
    QCOMPARE(recorder_.boxes.size(), std::size_t{3});
    QTest::keyClick(Form1->Edit1, Qt::Key_5);
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("0.2"));
    QCOMPARE(recorder_.boxes.size(), std::size_t{3});
  }

  // The paste brings "1/0" in one change and so one box. Backspace leaves "1/", which is no
  // expression: no box, and the 2 stays.
  void DeletingTheZeroShowsNoBox() {
    StartWithOutput("1+1", QStringLiteral("2"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1/0"));
    QTest::keySequence(Form1->Edit1, QKeySequence::Paste);
    QCOMPARE(recorder_.boxes.size(), std::size_t{1});
    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
    QCOMPARE(recorder_.boxes.size(), std::size_t{1});
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("2"));
  }

  void EachFaultHasItsText_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero divide") << "1/0"
                                 << "Floating point division by zero.";
    // The product, 1e4933, lies above the largest x87 extended value, about 1.19e4932, while
    // 1e4932 itself still fits.
    QTest::newRow("overflow") << "1e4932*10"
                              << "Floating point overflow.";
  }
  void EachFaultHasItsText() {
    QFETCH(QString, input);
    QFETCH(QString, text);
    StartWithOutput("2*2", QStringLiteral("4"));
    QGuiApplication::clipboard()->setText(input);
    // Typed key by key, the overflow row would pass through "1e4932*1", which has a result, and
    // Edit2 would no longer show 4.
    QTest::keySequence(Form1->Edit1, QKeySequence::Paste);
    QCOMPARE(recorder_.boxes.size(), std::size_t{1});
    QCOMPARE(recorder_.boxes[0].text, text);
    QCOMPARE(Form1->Edit1->text(), input);
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("4"));
  }
};

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
