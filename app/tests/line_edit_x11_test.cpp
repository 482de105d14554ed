// The line edit on X11, where its keys are X11's and a selection is also the
// primary selection: what Ctrl+K and Ctrl+U leave on the clipboard, a middle
// click and Ctrl+Shift+Insert, a selection made by keys, the Backspace keys
// with modifiers, and what assistive technology is told of the caret.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>
#include <vector>

#include "tedit.h"

class LineEditX11Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<shell::TEdit> line_;

  void Start(const QString& text, int anchor, int cursor) {
    line_->setText(text);
    line_->setSelection(anchor, cursor - anchor);
  }

  static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }

  QPoint LeftEdge(int offset) const {
    const QRect character = line_->CharacterRect(offset);
    return {character.left(), character.center().y()};
  }

 private slots:
  void initTestCase() {
    QVERIFY(Clipboard().supportsSelection());
    line_ = std::make_unique<shell::TEdit>([](std::exception_ptr) {});
    line_->resize(225, 21);
    line_->show();
    line_->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(line_.get()));
    line_->setFocus();
  }

  void cleanupTestCase() { line_.reset(); }

  void DeletionsToTheEndAndOfTheLineGoToTheClipboard() {
    Clipboard().setText(QStringLiteral("before"));
    Start(QStringLiteral("12.5 * 4"), 4, 4);
    QTest::keyClick(line_.get(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(line_->text(), QStringLiteral("12.5"));
    QCOMPARE(Clipboard().text(), QStringLiteral(" * 4"));
    QTest::keyClick(line_.get(), Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(line_->text(), QString());
    QCOMPARE(Clipboard().text(), QStringLiteral("12.5"));
  }

  // A middle click pastes the primary selection where it clicks.
  void MiddleClickPastesThePrimarySelection() {
    Clipboard().setText(QStringLiteral("clipboard"));
    Clipboard().setText(QStringLiteral("77"), QClipboard::Selection);
    Start(QStringLiteral("12.5*4"), 0, 0);
    QTest::mouseClick(line_.get(), Qt::MiddleButton, {}, LeftEdge(4));
    QCOMPARE(line_->text(), QStringLiteral("12.577*4"));
    QCOMPARE(line_->cursorPosition(), 6);
  }

  void CtrlShiftInsertPastesThePrimarySelection() {
    Clipboard().setText(QStringLiteral("clipboard"));
    Clipboard().setText(QStringLiteral("77"), QClipboard::Selection);
    Start(QStringLiteral("12.5*4"), 2, 2);
    QTest::keyClick(line_.get(), Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(line_->text(), QStringLiteral("1277.5*4"));
    QTest::keyClick(line_.get(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(line_->text(), QStringLiteral("1277clipboard.5*4"));
  }

  // A selection made by keys is offered as the primary selection, as one
  // made by the mouse; one set by code is not.
  void ASelectionByKeysIsThePrimarySelection() {
    Clipboard().setText(QStringLiteral("stale"), QClipboard::Selection);
    Start(QStringLiteral("12.5*4"), 0, 0);
    QTest::keyClick(line_.get(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(Clipboard().text(QClipboard::Selection), QStringLiteral("1"));
    QTest::keyClick(line_.get(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(Clipboard().text(QClipboard::Selection), QStringLiteral("12.5*4"));
    Start(QStringLiteral("12.5*4"), 0, 0);
    QTest::keyClick(line_.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(Clipboard().text(QClipboard::Selection), QStringLiteral("12.5*4"));
    Clipboard().setText(QStringLiteral("stale"), QClipboard::Selection);
    line_->setSelection(0, 2);
    QCOMPARE(Clipboard().text(QClipboard::Selection), QStringLiteral("stale"));
  }

  // A middle click right after a double click, where it clicked, is its
  // third click: it selects the whole text, then pastes over none of it,
  // at the end.
  void AMiddleClickAfterADoubleClickPastesAtTheEnd() {
    Start(QStringLiteral("12.5 * 4"), 0, 0);
    const QPoint five = LeftEdge(3);
    QTest::mouseClick(line_.get(), Qt::LeftButton, {}, five);
    QTest::mouseDClick(line_.get(), Qt::LeftButton, {}, five);
    QTest::mouseRelease(line_.get(), Qt::LeftButton, {}, five);
    Clipboard().setText(QStringLiteral("77"), QClipboard::Selection);
    QTest::mouseClick(line_.get(), Qt::MiddleButton, {}, five + QPoint(2, 0));
    QCOMPARE(line_->text(), QStringLiteral("12.5 * 477"));
    QCOMPARE(line_->cursorPosition(), 10);
  }

  // A double click's word is offered at the release: a drag after it that
  // ends on no selection offers nothing.
  void ADoubleClickOffersItsWordAtTheRelease() {
    Clipboard().setText(QStringLiteral("stale"), QClipboard::Selection);
    Start(QStringLiteral("12.5 * 4"), 0, 0);
    const QPoint four = LeftEdge(7) + QPoint(3, 0);
    QTest::mouseDClick(line_.get(), Qt::LeftButton, {}, four);
    QTest::mouseMove(line_.get(), LeftEdge(7));
    QCOMPARE(Clipboard().text(QClipboard::Selection), QStringLiteral("stale"));
    QTest::mouseRelease(line_.get(), Qt::LeftButton, {}, LeftEdge(7));
    QCOMPARE(Clipboard().text(QClipboard::Selection), QStringLiteral("stale"));
  }

  void BackspaceWithModifiers_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    const int alt = Qt::AltModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Alt") << alt << "12.5 * 4";
    QTest::newRow("Alt+Shift") << (alt | shift) << "12.5 * 4";
    QTest::newRow("Ctrl") << ctrl << "12.5 * ";
    QTest::newRow("Ctrl+Shift") << (ctrl | shift) << "12.5 * ";
  }
  void BackspaceWithModifiers() {
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    Start(QStringLiteral("12.5 * 47"), 9, 9);
    QTest::keyClick(line_.get(), Qt::Key_Backspace, Qt::KeyboardModifiers::fromInt(modifiers));
    QCOMPARE(line_->text(), expected);
  }

  // A move that ends a selection tells assistive technology of both, the
  // selection's end and then the caret's new place, as QLineEdit does: a
  // screen reader reads the caret's place from the second.
  void AMoveEndingASelectionMovesTheCaret() {
    Start(QStringLiteral("12.5*4"), 0, 6);
    static std::vector<QAccessible::Event>* seen = nullptr;
    static int caret = -1;
    std::vector<QAccessible::Event> events;
    seen = &events;
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      seen->push_back(event->type());
      if (event->type() == QAccessible::TextCaretMoved) {
        caret = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
      }
    });
    QPlatformAccessibility* const accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
    QTest::keyClick(line_.get(), Qt::Key_Left);
    QAccessible::installUpdateHandler(nullptr);
    accessibility->setActive(false);
    QCOMPARE(events, (std::vector{QAccessible::TextSelectionChanged, QAccessible::TextCaretMoved}));
    QCOMPARE(caret, 0);
  }
};

QTEST_MAIN(LineEditX11Test)
#include "line_edit_x11_test.moc"
