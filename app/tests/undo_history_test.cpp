// The undo history within its budget: the oldest steps go first, the latest
// can always be undone, and a run of typing is undone as one step.
#include <QTest>

#include "undo_history.h"

using shell::ChangeKind;
using shell::TextPosition;
using shell::TextStep;
using shell::UndoHistory;

namespace {

// Applies a step to the text, as the line does, and returns the step that
// takes it back.
TextStep Apply(QString& text, const TextStep& step) {
  const qsizetype position = step.position.value();
  TextStep back{step.position, step.text.size(), text.mid(position, step.length), {}};
  text.replace(position, step.length, step.text);
  return back;
}

// Replaces the whole text, recording the change as the line does.
void ReplaceAll(QString& text, UndoHistory& history, const QString& replacement) {
  history.Record({TextPosition(0), replacement.size(), text, {}}, ChangeKind::kOther);
  text = replacement;
}

}  // namespace

class UndoHistoryTest : public QObject {
  Q_OBJECT

 private slots:
  // Ten texts of a megabyte each (two in memory) through a budget of 5 MB:
  // the last two changes undo, in order, and nothing before them.
  void TheOldestStepsGoFirst() {
    UndoHistory history(5 << 20);
    QString text;
    for (char digit = '0'; digit <= '9'; ++digit) {
      ReplaceAll(text, history, QString(1 << 20, QLatin1Char(digit)));
    }
    QVERIFY(history.Bytes() <= 5 << 20);
    for (const char expected : {'8', '7'}) {
      QVERIFY(history.CanUndo());
      history.PushRedo(Apply(text, *history.TakeUndo()));
      QCOMPARE(text, QString(1 << 20, QLatin1Char(expected)));
    }
    QVERIFY(!history.CanUndo());
    // Redo comes back to the latest.
    while (history.CanRedo()) history.PushRedone(Apply(text, *history.TakeRedo()));
    QCOMPARE(text, QString(1 << 20, QLatin1Char('9')));
  }

  void TheLatestStepIsKeptBeyondTheBudget() {
    UndoHistory history(1024);
    QString text = QStringLiteral("12.5*4");
    const QString huge(1 << 20, QLatin1Char('7'));
    ReplaceAll(text, history, huge);
    ReplaceAll(text, history, QString());  // deleting it keeps it for undo
    history.PushRedo(Apply(text, *history.TakeUndo()));
    QCOMPARE(text, huge);
    QVERIFY(!history.CanUndo());
  }

  // Inserting costs the history nothing: undoing only takes the text out.
  void APasteHoldsNoCopy() {
    UndoHistory history(1 << 20);
    history.Record({TextPosition(0), 10'000'000, QString(), {}}, ChangeKind::kOther);
    QVERIFY(history.Bytes() < 1024);
  }

  void RunsOfTypingAndDeletingUndoAsOneStep_data() {
    QTest::addColumn<ChangeKind>("kind");
    QTest::addColumn<QList<TextStep>>("steps");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // "12" typed at the end of "5*"
    QTest::newRow("typing") << ChangeKind::kTyping
                            << QList<TextStep>{{TextPosition(2), 1, QString(), {}},
                                               {TextPosition(3), 1, QString(), {}}}
                            << QStringLiteral("5*") << QStringLiteral("5*12");
    // two Backspaces at the end of "5*12"
    QTest::newRow("backspaces") << ChangeKind::kDeleteBackward
                                << QList<TextStep>{{TextPosition(3), 0, QStringLiteral("2"), {}},
                                                   {TextPosition(2), 0, QStringLiteral("1"), {}}}
                                << QStringLiteral("5*12") << QStringLiteral("5*");
    // two Deletes at the start of "12*5"
    QTest::newRow("deletes") << ChangeKind::kDeleteForward
                             << QList<TextStep>{{TextPosition(0), 0, QStringLiteral("1"), {}},
                                                {TextPosition(0), 0, QStringLiteral("2"), {}}}
                             << QStringLiteral("12*5") << QStringLiteral("*5");
  }
  void RunsOfTypingAndDeletingUndoAsOneStep() {
    QFETCH(ChangeKind, kind);
    QFETCH(QList<TextStep>, steps);
    QFETCH(QString, before);
    QFETCH(QString, after);
    UndoHistory history(1 << 20);
    for (const TextStep& step : steps) history.Record(step, kind);
    QString text = after;
    Apply(text, *history.TakeUndo());
    QCOMPARE(text, before);
    QVERIFY(!history.CanUndo());
  }

  void AMoveBetweenStartsANewStep() {
    UndoHistory history(1 << 20);
    history.Record({TextPosition(0), 1, QString(), {}}, ChangeKind::kTyping);
    history.Separate();
    history.Record({TextPosition(1), 1, QString(), {}}, ChangeKind::kTyping);
    QString text = QStringLiteral("12");
    Apply(text, *history.TakeUndo());
    QCOMPARE(text, QStringLiteral("1"));
    QVERIFY(history.CanUndo());
  }
};

QTEST_MAIN(UndoHistoryTest)
#include "undo_history_test.moc"
