// The view of a line alone: which characters it lays out, where they are
// drawn, and how it scrolls to the cursor.
#include <QFont>
#include <QTest>

#include <cstdlib>

#include "line_view.h"

using shell::LineView;
using shell::ShownPosition;
using shell::ShownText;
using shell::TextPosition;

namespace {

constexpr int kWidth = 221;  // the input line's, inside its frame and margins

// A text with its cursor and pre-edit text, as the view sees it.
struct Line {
  QString text;
  QString preedit;
  qsizetype cursor = 0;

  // The pre-edit cursor at the pre-edit text's end.
  ShownText Shown() const { return {text, TextPosition(cursor), preedit, preedit.size()}; }
};

LineView View() {
  LineView view;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  view.SetFont(font);
  view.SetWidth(kWidth);
  return view;
}

bool InView(LineView& view, const ShownText& shown, qsizetype position) {
  const int x = view.X(shown, ShownPosition(position));
  return x >= 0 && x <= kWidth - 1;
}

}  // namespace

class LineViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Of a million characters only those in view are laid out; the view
  // follows the cursor to either end and back.
  void LaysOutOnlyWhatIsInView() {
    Line line{QString(1'000'000, QLatin1Char('7')), QString(), 0};
    LineView view = View();
    view.Reveal(line.Shown());
    QVERIFY(view.Layout(line.Shown()).text().size() < 1000);
    QVERIFY(InView(view, line.Shown(), 0));
    line.cursor = line.text.size();
    view.Reveal(line.Shown());
    QVERIFY(InView(view, line.Shown(), line.cursor));
    QVERIFY(!InView(view, line.Shown(), 0));
    QVERIFY(view.Layout(line.Shown()).text().size() < 1000);
    // The end fills the width: the last character at the right edge.
    QVERIFY(view.X(line.Shown(), ShownPosition(line.cursor)) >= kWidth - 8);
    line.cursor = 0;
    view.Reveal(line.Shown());
    QCOMPARE(view.First(), ShownPosition(0));
  }

  // Tabs are as wide as the way to the next stop from where the layout
  // starts; scrolled to the end, the cursor and the last digits are still
  // inside the line.
  void TabsInALongLineScrollIntoView() {
    Line line{QStringLiteral("12\t34\t56\t78\t90"), QString(), 0};
    line.cursor = line.text.size();
    LineView view = View();
    view.Reveal(line.Shown());
    QVERIFY(InView(view, line.Shown(), line.cursor));
    QVERIFY(InView(view, line.Shown(), line.cursor - 2));
  }

  // A position at x, and the x of a position, agree; an x left of the view
  // gives the character before it, never half a surrogate pair.
  // In a text too long to be laid out whole.
  void PositionsAndXAgree() {
    Line line{QString(5000, QLatin1Char('7')) + QString::fromUtf8("\xF0\x9F\x98\x80") +
                  QString(5000, QLatin1Char('7')),
              QString(), 0};
    LineView view = View();
    view.Reveal(line.Shown());
    line.cursor = 10'002;
    view.Reveal(line.Shown());
    line.cursor = 5002;
    view.Reveal(line.Shown());
    QCOMPARE(view.First(), ShownPosition(5002));
    QCOMPARE(view.PositionAt(line.Shown(), -5), ShownPosition(5002));
    QCOMPARE(view.PositionAt(line.Shown(), -5, true), ShownPosition(5000));
    const int x = view.X(line.Shown(), ShownPosition(5010));
    QCOMPARE(view.PositionAt(line.Shown(), x), ShownPosition(5010));
  }

  // A text that grows too long to be laid out whole, and shrinks back,
  // keeps its cursor in view, left to right and right to left.
  void GrowingPastTheWholeLayoutKeepsTheCursorInView() {
    for (const QChar letter : {QChar(u'7'), QChar(0x0639)}) {
      Line line{QString(100, letter), QString(), 100};
      LineView view = View();
      view.Reveal(line.Shown());
      const qsizetype grown = LineView::kDirectionReach;
      line.text += QString(grown, letter);
      view.TextReplaced(ShownPosition(100), 0, grown);
      line.cursor = 120;
      view.Reveal(line.Shown());
      QVERIFY(view.Layout(line.Shown()).text().size() < 1000);
      QVERIFY(InView(view, line.Shown(), line.cursor));
      line.text.truncate(200);
      view.TextReplaced(ShownPosition(200), grown - 100, 0);
      view.Reveal(line.Shown());
      QCOMPARE(view.Layout(line.Shown()).text().size(), 200);
      QVERIFY(InView(view, line.Shown(), line.cursor));
      QVERIFY(InView(view, line.Shown(), line.cursor - 10));
    }
  }

  // A change before the view keeps the same characters in view.
  void AChangeBeforeTheViewKeepsItsCharacters() {
    Line line{QString(10'000, QLatin1Char('7')), QString(), 10'000};
    LineView view = View();
    view.Reveal(line.Shown());
    const ShownPosition first = view.First();
    line.text.remove(0, 100);
    view.TextReplaced(ShownPosition(0), 100, 0);
    QCOMPARE(view.First(), first - 100);
    line.text.insert(0, QString(50, QLatin1Char('1')));
    view.TextReplaced(ShownPosition(0), 0, 50);
    QCOMPARE(view.First(), first - 50);
  }

  // A right-to-left text starts two pixels inside the right edge, as the
  // platform's line edit starts it, give or take the rounding; at its end, the cursor is
  // at the left edge, and only the characters in view are laid out.
  void RightToLeftTextStartsAtTheRightEdge() {
    Line line{QString(1'000'000, QChar(0x0639)), QString(), 0};
    LineView view = View();
    view.Reveal(line.Shown());
    QCOMPARE(view.Direction(line.Shown()), Qt::RightToLeft);
    QVERIFY(std::abs(view.X(line.Shown(), ShownPosition(0)) - (kWidth - 2)) <= 1);
    QVERIFY(view.X(line.Shown(), ShownPosition(1)) < view.X(line.Shown(), ShownPosition(0)));
    line.cursor = line.text.size();
    view.Reveal(line.Shown());
    QVERIFY(InView(view, line.Shown(), line.cursor));
    QVERIFY(view.X(line.Shown(), ShownPosition(line.cursor)) <= 8);
    QVERIFY(!InView(view, line.Shown(), 0));
    QVERIFY(view.Layout(line.Shown()).text().size() < 1000);
    const int x = view.X(line.Shown(), ShownPosition(line.cursor - 5));
    QCOMPARE(view.PositionAt(line.Shown(), x), ShownPosition(line.cursor - 5));
  }

  // At the end of a right-to-left text that ends in digits, the digits lie
  // beyond the end's boundary, at the far left; they are in view too.
  void ARightToLeftTextEndingInDigitsShowsThem() {
    Line line{QString(2000, QChar(0x0639)) + QStringLiteral(" 12"), QString(), 0};
    line.cursor = line.text.size();
    LineView view = View();
    view.Reveal(line.Shown());
    QVERIFY(InView(view, line.Shown(), line.cursor));
    // Between the two digits: the "1" left of it, within a digit's width of
    // the left edge.
    const int between = view.X(line.Shown(), ShownPosition(line.cursor - 1));
    QVERIFY(between > 0 && between < 16);
  }

  // The view scrolls to the cursor's boundary: at the end of a
  // left-to-right text ending in an Arabic letter, that is left of the
  // letter, which runs on past the right edge.
  void TheCursorAtTheEndOfAMixedTextIsAtTheRightEdge() {
    Line line{QString(50, QLatin1Char('9')) + QStringLiteral("a b\u064a"), QString(), 0};
    line.cursor = line.text.size();
    LineView view = View();
    view.Reveal(line.Shown());
    QCOMPARE(view.Direction(line.Shown()), Qt::LeftToRight);
    QVERIFY(std::abs(view.X(line.Shown(), ShownPosition(line.cursor)) - (kWidth - 1)) <= 1);
  }

  // A right-to-left text that grows past the width keeps its left part in
  // view and scrolls from there: digits pasted after an Arabic word put the
  // cursor, beside the word, at the right edge, and the word out of view.
  void AGrowingRightToLeftTextScrollsFromItsLeft() {
    Line line{QStringLiteral("\u0639\u0644\u064a"), QString(), 3};
    LineView view = View();
    view.Reveal(line.Shown());
    line.text += QString(70, QLatin1Char('7'));
    line.cursor = line.text.size();
    view.TextReplaced(ShownPosition(3), 0, 70);
    view.Reveal(line.Shown());
    // Where a left-to-right text keeps it, a pixel right of where a short
    // right-to-left text starts.
    QCOMPARE(view.X(line.Shown(), ShownPosition(line.cursor)), kWidth - 1);
    QVERIFY(!InView(view, line.Shown(), 0));
    QVERIFY(InView(view, line.Shown(), line.cursor - 20));
  }

  // A left-to-right text that an Arabic word turns right-to-left keeps its
  // scroll from the left: the digits before the word, now at the right, run
  // out past the right edge.
  void ATextTurningRightToLeftKeepsItsScroll() {
    Line line{QString(50, QLatin1Char('9')), QString(), 50};
    LineView view = View();
    view.Reveal(line.Shown());
    line.text.insert(20, QStringLiteral("\u0639\u0644\u064a"));
    line.cursor = 23;
    view.TextReplaced(ShownPosition(20), 0, 3);
    view.Reveal(line.Shown());
    QCOMPARE(view.Direction(line.Shown()), Qt::RightToLeft);
    QVERIFY(InView(view, line.Shown(), line.cursor));
    QVERIFY(InView(view, line.Shown(), 5));
    QVERIFY(!InView(view, line.Shown(), 19));
  }

  // The direction is that of the first strong letter: digits and blanks
  // have none.
  void TheFirstStrongLetterGivesTheDirection() {
    LineView view = View();
    Line digits_then_arabic{QString::fromUtf8("12 \u0639 a"), QString(), 0};
    QCOMPARE(view.Direction(digits_then_arabic.Shown()), Qt::RightToLeft);
    Line latin_then_arabic{QString::fromUtf8("12 a \u0639"), QString(), 0};
    view.TextReplaced(ShownPosition(0), 0, 0);
    QCOMPARE(view.Direction(latin_then_arabic.Shown()), Qt::LeftToRight);
    Line digits{QStringLiteral("12*4"), QString(), 0};
    view.TextReplaced(ShownPosition(0), 0, 0);
    QCOMPARE(view.Direction(digits.Shown()), Qt::LeftToRight);
  }

  // The pre-edit text is laid out at the cursor, and revealed with it.
  void ThePreeditTextIsShownAtTheCursor() {
    Line line{QString(10'000, QLatin1Char('7')), QStringLiteral("abc"), 10'000};
    LineView view = View();
    view.Reveal(line.Shown());
    QVERIFY(view.Layout(line.Shown()).text().endsWith(QStringLiteral("abc")));
    QVERIFY(InView(view, line.Shown(), 10'003));
  }
};

QTEST_MAIN(LineViewTest)
#include "line_view_test.moc"
