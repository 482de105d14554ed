// The shell's pure rules: the application title, the error text, the layout
// scaling.
#include <QTest>

#include "application_title.h"
#include "error_text/error_text.h"
#include "exception.h"
#include "form1_layout.h"
#include "layout.h"
#include "startup_failure.h"

#include <stdexcept>
#include <string>

// Each check hands plain values to a shell function and compares the exact result, so no window or
// font is needed. Qt Test runs a slot once per row of the slot that shares its name plus "_data",
// which ties the tables of titles and messages to their checks; the remaining slots hold their
// cases inline.
class ShellFunctionsTest : public QObject {
  Q_OBJECT

 private slots:
  void ApplicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case") << "/usr/bin/CALC.EXE"
                                << "Calc";
    // The cut comes at the first dot, not at the extension's: "my.calc.exe" leaves "my". The first
    // letter keeps its case, so a lower-case name is not capitalised.
    QTest::newRow("first dot") << "/opt/my.calc.exe"
                               << "my";
    QTest::newRow("no dot") << "/usr/local/bin/duocalc"
                            << "duocalc";
    QTest::newRow("no folder") << "DuoCalc"
                               << "Duocalc";
    // The folder has to go before the dot is looked for; otherwise "/home/a.b/Tool.x" would be cut
    // inside "a.b".
    QTest::newRow("dot in folder") << "/home/a.b/Tool.x"
                                   << "Tool";
    QTest::newRow("leading dot") << "/bin/.hidden"
                                 << "";
    QTest::newRow("non-ASCII") << QString::fromUtf8("/bin/ÁRVÍZ") << QString::fromUtf8("Árvíz");
  }
  void ApplicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(shell::ApplicationTitleFromPath(path), title);
  }

  void ErrorDisplayText_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");
    // The values are wrapped in QByteArray because a bare literal is streamed as a QString, which
    // would not match the column's type.
    QTest::newRow("letter") << QByteArray("Floating point overflow")
                            << QByteArray("Floating point overflow.");
    QTest::newRow("digit") << QByteArray("code 7") << QByteArray("code 7.");
    QTest::newRow("period") << QByteArray("Done.") << QByteArray("Done.");
    QTest::newRow("bang") << QByteArray("Stop!") << QByteArray("Stop!");
    QTest::newRow("parenthesis") << QByteArray("(x)") << QByteArray("(x)");
    QTest::newRow("comma") << QByteArray("a,") << QByteArray("a,");
    QTest::newRow("minus") << QByteArray("a-") << QByteArray("a-");
    QTest::newRow("space") << QByteArray("a ") << QByteArray("a ");
    QTest::newRow("control") << QByteArray("a\n") << QByteArray("a\n");
    // The slash marks the boundary: it is 0x2F, one above the period's 0x2E. In these rows a last
    // byte above 0x2E gains a period, and one at or below it does not.
    QTest::newRow("slash") << QByteArray("a/") << QByteArray("a/.");
    // The last byte, 0xA9, must count as unsigned; as a negative char it would fall below the
    // period and gain nothing.
    QTest::newRow("non-ASCII") << QByteArray("\xC3\xA9") << QByteArray("\xC3\xA9.");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
  }
  void ErrorDisplayText() {
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(error_text::ErrorDisplayText(message.toStdString())), shown);
  }

  // The shell's own errors by their class name, any other by its C++ type;
  // the message with its period as the error box shows it.
  void StartupFailureText() {
    // The null address prints as sixteen zeros, which keeps the expected text the same on every
    // run.
    QCOMPARE(shell::StartupFailureText(shell::Exception("No layout for Edit3"), "duocalc", nullptr),
             std::string("Exception Exception in module duocalc at 0000000000000000.\r\n"
                         "No layout for Edit3.\r\n"));
    QCOMPARE(shell::StartupFailureText(std::runtime_error("No layout."), "calc", nullptr),
             std::string("Exception std::runtime_error in module calc at 0000000000000000.\r\n"
                         "No layout.\r\n"));
    QCOMPARE(shell::StartupFailureText(std::logic_error("Broken!"), "x", nullptr),
             std::string("Exception std::logic_error in module x at 0000000000000000.\r\n"
                         "Broken!\r\n"));
  }

  // At 120 dpi the font is 14 pixels; with "0" measured 16 high everything
  // scales by 16/13 through its edges, and edits are 16 + 8 high.
  void LayoutScalesByTheMeasuredTextHeight() {
    int measured_font_height = 0;
    // The callback stands in for measuring a real font: it records the height it is asked about
    // and answers 16. Were it never called, the recorded height would stay 0 and the next check
    // fail.
    const shell::FormLayout scaled = shell::ScaleLayout(Form1Layout(), 120, [&](int font_height) {
      measured_font_height = font_height;
      return 16;
    });
    QCOMPARE(measured_font_height, 14);
    QCOMPARE(scaled.font_height, 14);
    QCOMPARE(scaled.client_size, QSize(834, 321));
    QCOMPARE(scaled.controls[0].bounds, QRect(30, 158, 276, 24));  // Edit1
    QCOMPARE(scaled.controls[2].bounds, QRect(30, 98, 276, 51));   // Panel1
    // Rounding each edge lets equal widths differ by a pixel: 225 wide from 24 to 249 becomes 30
    // to 306, or 276, while 432 to 657 becomes 532 to 809, or 277.
    QCOMPARE(scaled.controls[3].bounds, QRect(532, 98, 277, 51));  // Panel2
  }
};

// No application object is created, so a test added here must not use widgets or fonts.
QTEST_APPLESS_MAIN(ShellFunctionsTest)
#include "shell_functions_test.moc"
