// The calculator's lines as assistive technology reads them, on the offscreen
// platform: each line's text is one run of attributes from start to end, and
// the lines keep what Qt offers for a line edit. (The offscreen platform has
// no accessibility bridge, so no events: what a screen reader is told, the
// announcements included, is checked through AT-SPI by accessibility.sh.)
#include <QAccessible>
#include <QTest>

#include <memory>
#include <utility>

#include "accessibility.h"
#include "form1_window.h"
#include "unit1.h"

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1Window> window_;

  static QAccessibleTextInterface& TextOf(QWidget* line) {
    return *QAccessible::queryAccessibleInterface(line)->textInterface();
  }

 private slots:
  void initTestCase() {
    shell::InstallAccessibility();
    window_ = std::make_unique<Form1Window>(QStringLiteral("/usr/bin/duocalc"));
    QVERIFY(window_->ShowActive());
  }

  void cleanupTestCase() { window_.reset(); }

  void init() {
    Form1->Edit1->setFocus(Qt::OtherFocusReason);
    Form1->Edit1->SetText(QString());
  }

  void EachLinesTextIsOneRunOfAttributes() {
    Form1->Edit1->SetText(QStringLiteral("12.5*4"));
    for (QWidget* line :
         {static_cast<QWidget*>(Form1->Edit1), static_cast<QWidget*>(Form1->Edit2)}) {
      QAccessibleTextInterface& text = TextOf(line);
      const int length = text.characterCount();
      QVERIFY(length > 0);
      for (int offset = 0; offset <= length; ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(text.attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
      }
    }
  }

  // The lines keep what Qt offers a screen reader for a line edit.
  void TheLinesReadAndEditAsLineEdits() {
    QAccessibleInterface* input = QAccessible::queryAccessibleInterface(Form1->Edit1);
    QCOMPARE(input->role(), QAccessible::EditableText);
    QCOMPARE(input->text(QAccessible::Name), QStringLiteral("Input"));
    QVERIFY(input->state().editable && input->state().focused);
    input->editableTextInterface()->insertText(0, QStringLiteral("7*6"));
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("42"));

    QAccessibleTextInterface& text = TextOf(Form1->Edit1);
    QCOMPARE(text.text(0, text.characterCount()), QStringLiteral("7*6"));
    QCOMPARE(input->text(QAccessible::Value), QStringLiteral("7*6"));
    text.setSelection(0, 1, 3);
    int start = -1;
    int end = -1;
    text.selection(0, &start, &end);
    QCOMPARE((std::pair{start, end}), (std::pair{1, 3}));
    const QRect six = text.characterRect(2);
    QVERIFY(Form1->Edit1->rect().contains(Form1->Edit1->mapFromGlobal(six.center())));
    QCOMPARE(text.offsetAtPoint(QPoint(six.left() + 1, six.center().y())), 2);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
