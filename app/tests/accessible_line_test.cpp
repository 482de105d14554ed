// What assistive technology reads of the line by character, word, sentence
// and line: the same pieces as Qt's own text interface gives, found near the
// offset alone, so that a long line is neither copied nor segmented whole.
#include <QApplication>
#include <QTest>

#include <memory>

#include "accessible_line.h"
#include "tedit.h"
#include "text_moves.h"

namespace {

struct Piece {
  QString text;
  int start = -9;
  int end = -9;

  bool operator==(const Piece&) const = default;
};

enum class Query { kAt, kBefore, kAfter };

// The line's own answer, or with `qts` that of Qt's text interface.
Piece Ask(shell::AccessibleLine& line, Query query, int offset,
          QAccessible::TextBoundaryType boundary, bool qts) {
  Piece piece;
  QAccessibleTextInterface& text = line;
  switch (query) {
    case Query::kAt:
      piece.text = qts ? text.QAccessibleTextInterface::textAtOffset(offset, boundary, &piece.start,
                                                                     &piece.end)
                       : text.textAtOffset(offset, boundary, &piece.start, &piece.end);
      break;
    case Query::kBefore:
      piece.text = qts ? text.QAccessibleTextInterface::textBeforeOffset(offset, boundary,
                                                                         &piece.start, &piece.end)
                       : text.textBeforeOffset(offset, boundary, &piece.start, &piece.end);
      break;
    case Query::kAfter:
      piece.text = qts ? text.QAccessibleTextInterface::textAfterOffset(offset, boundary,
                                                                        &piece.start, &piece.end)
                       : text.textAfterOffset(offset, boundary, &piece.start, &piece.end);
      break;
  }
  return piece;
}

const char* Describe(const Piece& piece) {
  static QByteArray described;
  described =
      QStringLiteral("\"%1\" [%2, %3)").arg(piece.text).arg(piece.start).arg(piece.end).toUtf8();
  return described.constData();
}

}  // namespace

class AccessibleLineTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<shell::TEdit> line_;

 private slots:
  void init() {
    line_ = std::make_unique<shell::TEdit>([](std::exception_ptr) {});
  }
  void cleanup() { line_.reset(); }

  void PiecesAsQtsOwn_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("an expression") << QStringLiteral("12.5 * 4");
    QTest::newRow("words and sentences") << QStringLiteral("ab cd. Ef gh? 12,5!  x");
    QTest::newRow("marks and a pair") << QString::fromUtf8(
        "a\xCC\x81 b\xF0\x9F\x98\x80"
        "c d");
    QTest::newRow("Arabic") << QString::fromUtf8("\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A 12 \xD8\xB9");
    QTest::newRow("one character") << QStringLiteral("7");
  }
  // Qt's own queries, called on the same line, are the reference. At the end
  // of the text they do not return for a word, a sentence or a line, so they
  // are asked there by character only; and before the first piece they give
  // {-1, 0} where there is none.
  void PiecesAsQtsOwn() {
    QFETCH(QString, text);
    line_->setText(text);
    shell::AccessibleLine accessible(*line_);
    const int length = static_cast<int>(text.size());
    for (const QAccessible::TextBoundaryType boundary :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary}) {
      const int last = boundary == QAccessible::CharBoundary ? length : length - 1;
      for (int offset = 0; offset <= last; ++offset) {
        for (const Query query : {Query::kAt, Query::kBefore, Query::kAfter}) {
          const Piece ours = Ask(accessible, query, offset, boundary, false);
          Piece qts = Ask(accessible, query, offset, boundary, true);
          if (qts.start == -1) qts.end = -1;
          if (ours != qts) {
            QFAIL(qPrintable(QStringLiteral("boundary %1, query %2 at %3: %4, Qt's %5")
                                 .arg(boundary)
                                 .arg(static_cast<int>(query))
                                 .arg(offset)
                                 .arg(QString::fromUtf8(Describe(ours)))
                                 .arg(QString::fromUtf8(Describe(qts)))));
          }
        }
      }
    }
  }

  // At the end, and beyond the text, a query gives nothing and returns.
  void AtAndBeyondTheEnd() {
    line_->setText(QStringLiteral("12 ab"));
    shell::AccessibleLine accessible(*line_);
    QCOMPARE(Ask(accessible, Query::kAt, 5, QAccessible::WordBoundary, false), (Piece{{}, -1, -1}));
    QCOMPARE(Ask(accessible, Query::kBefore, 5, QAccessible::WordBoundary, false),
             (Piece{QStringLiteral("ab"), 3, 5}));
    QCOMPARE(Ask(accessible, Query::kAt, 5, QAccessible::LineBoundary, false),
             (Piece{QStringLiteral("12 ab"), 0, 5}));
    for (const int offset : {-5, 6, 1'000'000}) {
      for (const Query query : {Query::kAt, Query::kBefore, Query::kAfter}) {
        QCOMPARE(Ask(accessible, query, offset, QAccessible::WordBoundary, false),
                 (Piece{{}, -1, -1}));
      }
    }
  }

  // An empty line has no piece of any kind, its line included.
  void AnEmptyLineHasNoPiece() {
    shell::AccessibleLine accessible(*line_);
    for (const QAccessible::TextBoundaryType boundary :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary,
          QAccessible::ParagraphBoundary, QAccessible::NoBoundary}) {
      for (const Query query : {Query::kAt, Query::kBefore, Query::kAfter}) {
        QCOMPARE(Ask(accessible, query, 0, boundary, false), (Piece{{}, -1, -1}));
      }
    }
  }

  // In one word of ten million characters, the word at an offset is the
  // reach on either side of it.
  void AWordLongerThanTheReachIsCut() {
    const int length = 10'000'000;
    line_->setText(QString(length, QLatin1Char('7')));
    shell::AccessibleLine accessible(*line_);
    const int middle = length / 2;
    const int reach = static_cast<int>(shell::kWordReach);
    const Piece at = Ask(accessible, Query::kAt, middle, QAccessible::WordBoundary, false);
    QCOMPARE(at.start, middle - reach);
    QCOMPARE(at.end, middle + reach);
    const Piece before = Ask(accessible, Query::kBefore, middle, QAccessible::WordBoundary, false);
    QCOMPARE(before.end, at.start);
    QCOMPARE(before.start, at.start - reach);
    const Piece after = Ask(accessible, Query::kAfter, middle, QAccessible::WordBoundary, false);
    QCOMPARE(after.start, at.end);
    QCOMPARE(after.end, at.end + reach);
    QCOMPARE(Ask(accessible, Query::kAt, middle, QAccessible::CharBoundary, false),
             (Piece{QStringLiteral("7"), middle, middle + 1}));
  }
};

QTEST_MAIN(AccessibleLineTest)
#include "accessible_line_test.moc"
