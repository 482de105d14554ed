// Qt's own texts in the user's language: the lines' context menu, as the
// user opens it, at start-up and after the locale changes; the window's own
// texts and places stay as they are.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <memory>

#include "form1_window.h"
#include "unit1.h"

// The entries with their shortcuts, which are translated too.
const QString kGerman = QStringLiteral(
    "&Rückgängig\tStrg+Z|Wieder&herstellen\tStrg+Y|&Ausschneiden\tStrg+X|&Kopieren\tStrg+C|"
    "Einf&ügen\tStrg+V|Löschen|Alles auswählen\tStrg+A");

class QtTranslationTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1Window> window_;
  QString title_;
  QString captions_;

  static void SwitchLocale(const QByteArray& locale) {
    qputenv("LC_ALL", locale);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
  }

  // The entries of the context menu that the line opens for a right click,
  // "|" between them.
  static QString ContextMenuTexts(QWidget* line) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            line->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(line, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return QStringLiteral("no menu");
    QStringList texts;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts << action->text();
    }
    menu->close();
    return texts.join(QLatin1Char('|'));
  }

  static QString OwnTexts() {
    return Form1->windowTitle() + "|" + Form1->Panel1->text() + "|" + Form1->Panel2->text();
  }

 private slots:
  // Started under a German locale: the menu is German from the first.
  void initTestCase() {
    qputenv("LC_ALL", "de_DE.UTF-8");
    window_ = std::make_unique<Form1Window>(QStringLiteral("/usr/bin/duocalc"));
    QVERIFY(window_->ShowActive());
    QCOMPARE(ContextMenuTexts(Form1->Edit1), kGerman);
    captions_ = OwnTexts();
  }

  void cleanupTestCase() { window_.reset(); }

  void FollowsTheLocale_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("menu");
    const QString english = QStringLiteral(
        "&Undo\tCtrl+Z|&Redo\tCtrl+Y|Cu&t\tCtrl+X|&Copy\tCtrl+C|&Paste\tCtrl+V|Delete|"
        "Select All\tCtrl+A");
    QTest::newRow("C") << QByteArray("C.UTF-8") << english;
    QTest::newRow("no translation") << QByteArray("ps_AF.UTF-8") << english;
    QTest::newRow("German again") << QByteArray("de_DE.UTF-8") << kGerman;
    QTest::newRow("French")
        << QByteArray("fr_FR.UTF-8")
        << QStringLiteral(
               "&Annuler\tCtrl+Z|&Rétablir\tCtrl+Y|Co&uper\tCtrl+X|Cop&ier\tCtrl+C|"
               "Co&ller\tCtrl+V|Supprimer|Tout sélectionner\tCtrl+A");
  }
  void FollowsTheLocale() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, menu);
    SwitchLocale(locale);
    QCOMPARE(ContextMenuTexts(Form1->Edit1), menu);
    QCOMPARE(ContextMenuTexts(Form1->Edit2), menu);
    QCOMPARE(OwnTexts(), captions_);
  }

  // A right-to-left translation translates the menu but mirrors nothing.
  void KeepsTheWindowLeftToRight() {
    const QPoint input_line = Form1->Edit1->pos();
    SwitchLocale("ar_EG.UTF-8");
    QVERIFY(!ContextMenuTexts(Form1->Edit1).contains(QStringLiteral("Undo")));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(!Form1->isRightToLeft());
    QCOMPARE(Form1->Edit1->pos(), input_line);
    QCOMPARE(OwnTexts(), captions_);
  }

  void cleanup() { SwitchLocale("C.UTF-8"); }
};

QTEST_MAIN(QtTranslationTest)
#include "qt_translation_test.moc"
