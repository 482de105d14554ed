// The result notice, on the offscreen platform: it takes up each new text of
// its line, but not what the user types into the line. (That it reaches a
// screen reader is checked through AT-SPI by accessibility.sh.)
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "app/shell/result_notice.h"

class ResultNoticeTest : public QObject {
  Q_OBJECT

 private slots:
  void AnnouncesChangesTheUserDidNotTypeIntoTheLine() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* input = new QLineEdit(&window);
    auto* output = new QLineEdit(&window);
    layout->addWidget(input);
    layout->addWidget(output);
    const auto* notice = new shell::ResultNotice(window, *output);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    input->setFocus();

    output->setText(QStringLiteral("50"));
    QCOMPARE(notice->accessibleName(), QStringLiteral("50"));

    output->setFocus();
    QTest::keyClicks(output, QStringLiteral("7"));
    QCOMPARE(output->text(), QStringLiteral("507"));
    QCOMPARE(notice->accessibleName(), QStringLiteral("50"));

    input->setFocus();
    output->setText(QStringLiteral("0.2"));
    QCOMPARE(notice->accessibleName(), QStringLiteral("0.2"));
    QVERIFY(notice->isHidden());
  }
};

QTEST_MAIN(ResultNoticeTest)
#include "result_notice_test.moc"
