// The character type chosen before Qt starts: whatever the locale variables
// say, LC_CTYPE is UTF-8 once the locale is set from the environment again
// (as Qt does when its application object is made), and the decimal
// separator is still the one the variables give LC_NUMERIC.
#include <QTest>

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "utf8_character_type.h"

extern char** environ;

namespace {

// Removes LANG, LANGUAGE and every LC_ variable.
void ClearLocaleVariables() {
  for (bool removed = true; removed;) {
    removed = false;
    for (char** variable = environ; *variable != nullptr; ++variable) {
      const std::string entry = *variable;
      const std::string name = entry.substr(0, entry.find('='));
      if (name == "LANG" || name == "LANGUAGE" || name.rfind("LC_", 0) == 0) {
        unsetenv(name.c_str());
        removed = true;
        break;
      }
    }
  }
}

}  // namespace

class Utf8CharacterTypeTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    ClearLocaleVariables();
    std::setlocale(LC_ALL, "C");
  }

  void Utf8AfterQtSetsTheLocale_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QByteArray>("decimal_point");
    QTest::newRow("none") << QStringList{} << QByteArray(".");
    QTest::newRow("LC_ALL=C") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << QByteArray(".");
    QTest::newRow("LC_ALL=POSIX") << QStringList{"LC_ALL=POSIX"} << QByteArray(".");
    QTest::newRow("LC_CTYPE=C, LANG comma")
        << QStringList{"LC_CTYPE=C", "LANG=de_DE.UTF-8"} << QByteArray(",");
    QTest::newRow("LC_CTYPE=POSIX, LC_NUMERIC of several bytes")
        << QStringList{"LC_CTYPE=POSIX", "LC_NUMERIC=ps_AF.UTF-8"} << QByteArray("\xD9\xAB");
    QTest::newRow("unknown LC_ALL") << QStringList{"LC_ALL=xx_YY.bogus"} << QByteArray(".");
    QTest::newRow("unknown LANG") << QStringList{"LANG=xx_YY.bogus"} << QByteArray(".");
    QTest::newRow("UTF-8 already") << QStringList{"LANG=de_DE.UTF-8"} << QByteArray(",");
  }
  void Utf8AfterQtSetsTheLocale() {
    QFETCH(QStringList, variables);
    QFETCH(QByteArray, decimal_point);
    ClearLocaleVariables();
    for (const QString& variable : variables) {
      const QStringList parts = variable.split(u'=');
      setenv(qPrintable(parts[0]), qPrintable(parts[1]), 1);
    }

    shell::UseUtf8CharacterType();
    QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
    std::setlocale(LC_ALL, "");
    QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), decimal_point);
  }
};

QTEST_APPLESS_MAIN(Utf8CharacterTypeTest)
#include "utf8_character_type_test.moc"
