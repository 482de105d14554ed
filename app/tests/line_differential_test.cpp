// The window's line edit held to QLineEdit: the same seeded random sequences
// of keys, clicks, drags, drops, clipboard keys and input method events go to
// a TEdit and to a bare QLineEdit of the same size and font, both with the
// key bindings of an X11 desktop. After every step the two are compared on
// their text, cursor, selection and undo, on what the clipboard and the
// primary selection hold, and on the positions at the line's left edge,
// middle and right edge: which part of a long text is in view. A sequence
// that differs is shrunk, by deleting steps while the difference stays, and
// printed.
//
// line_differential_test [--seed N] [--count N] [--steps N]
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#include <array>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "form1_window.h"
#include "intended_line_differences.h"
#include "line_state.h"
#include "line_steps.h"
#include "unit1.h"
#include "x11_keys_theme.h"

namespace {

// The line under test, a child of the window. It has no change handler, so
// a fault can only be the test's own, and goes on as it came.
shell::TEdit* NewTestedLine(QWidget& window) {
  return new shell::TEdit([](std::exception_ptr fault) { std::rethrow_exception(fault); }, &window);
}

// The fields in which two states differ, e.g. "text, cursor".
QString Differing(const LineState& a, const LineState& b) {
  QStringList fields;
  if (a.text != b.text) fields << QStringLiteral("text");
  if (a.cursor != b.cursor) fields << QStringLiteral("cursor");
  if (a.selection_start != b.selection_start || a.selected != b.selected) {
    fields << QStringLiteral("selection");
  }
  if (a.undo_available != b.undo_available) fields << QStringLiteral("undo");
  if (a.clipboard != b.clipboard) fields << QStringLiteral("clipboard");
  if (a.primary_selection != b.primary_selection) fields << QStringLiteral("primary selection");
  if (a.view != b.view) fields << QStringLiteral("view");
  return fields.join(QStringLiteral(", "));
}

QString Describe(const LineState& state) {
  QString shown = QStringLiteral("text %1, cursor %2").arg(Quoted(state.text)).arg(state.cursor);
  if (state.selection_start >= 0) {
    shown +=
        QStringLiteral(", selection %1 %2").arg(state.selection_start).arg(Quoted(state.selected));
  }
  shown += state.undo_available ? QStringLiteral(", undo") : QStringLiteral(", no undo");
  shown += QStringLiteral(", clipboard ") + Quoted(state.clipboard);
  if (QGuiApplication::clipboard()->supportsSelection()) {
    shown += QStringLiteral(", primary ") + Quoted(state.primary_selection);
  }
  shown += QStringLiteral(", in view %1, %2, %3")
               .arg(state.view[0])
               .arg(state.view[1])
               .arg(state.view[2]);
  return shown;
}

// A top-level window like the calculator's around a line of the size and
// font of its input line; each sequence gets a fresh line in it.
class LineWindow {
 public:
  LineWindow(const QWidget& model, int x) : geometry_({24, 24}, model.size()) {
    window_.setFont(model.font());
    window_.resize(model.width() + 48, model.height() + 48);
    window_.move(x, 0);
    window_.show();
  }

  // Plays the sequence into a line that make_line makes in the window: the
  // states at the start and after each step.
  template <typename MakeLine>
  std::vector<LineState> Play(MakeLine make_line, const Sequence& sequence) {
    auto* const made = make_line(window_);
    const std::unique_ptr<std::remove_pointer_t<decltype(made)>> line(made);
    line->setGeometry(geometry_);
    line->show();
    if (!window_.isActiveWindow()) {
      window_.activateWindow();
      if (!QTest::qWaitForWindowActive(&window_)) qFatal("the line's window never became active");
    }
    line->setFocus(Qt::MouseFocusReason);
    line->setText(sequence.start.text);
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText(sequence.start.clipboard, QClipboard::Clipboard);
    if (clipboard.supportsSelection()) {
      clipboard.setText(sequence.start.clipboard, QClipboard::Selection);
    }
    QCoreApplication::processEvents();
    std::vector<LineState> states{Read(*line)};
    for (const Step& step : sequence.steps) {
      ::Play(step, *line);
      states.push_back(Read(*line));
      // While the input method composes, QLineEdit counts the pre-edit
      // text's characters among the positions at a point, which are then
      // not positions in the text.
      if (step.kind == StepKind::kPreedit) states.back().view = {};
    }
    return states;
  }

 private:
  QWidget window_;
  QRect geometry_;
};

struct Difference {
  std::size_t step;  // the first step after which the lines differ
  LineState expected;
  LineState actual;
};

class Comparison {
 public:
  explicit Comparison(const QWidget& model) : oracle_(model, 0), tested_(model, 400) {}

  std::optional<Difference> Compare(const Sequence& sequence) {
    const std::vector<LineState> expected =
        oracle_.Play([](QWidget& window) { return new QLineEdit(&window); }, sequence);
    const std::vector<LineState> actual = tested_.Play(NewTestedLine, sequence);
    for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
      if (EndsComparison(sequence.steps[i], expected[i], expected[i + 1])) break;
      if (!(expected[i + 1] == actual[i + 1])) {
        return Difference{i, expected[i + 1], actual[i + 1]};
      }
    }
    return std::nullopt;
  }

  // The sequence cut after its first difference, with every step deleted
  // and the start emptied that the difference does not need, as long as a
  // platform could still deliver the steps; and the difference it shows
  // after its last step.
  std::pair<Sequence, Difference> Shrink(Sequence sequence, Difference difference) {
    sequence.steps.resize(difference.step + 1);
    const auto keep_if_differs = [&](Sequence candidate) {
      const std::optional<Difference> found = Compare(candidate);
      if (!found) return false;
      candidate.steps.resize(found->step + 1);
      sequence = std::move(candidate);
      difference = *found;
      return true;
    };
    if (!sequence.start.text.isEmpty()) {
      Sequence emptier = sequence;
      emptier.start.text.clear();
      keep_if_differs(std::move(emptier));
    }
    for (std::size_t chunk = std::max<std::size_t>(sequence.steps.size() / 2, 1); chunk > 0;
         chunk /= 2) {
      for (std::size_t first = 0; first < sequence.steps.size();) {
        Sequence shorter = sequence;
        const auto begin = shorter.steps.begin() + static_cast<std::ptrdiff_t>(first);
        shorter.steps.erase(begin, begin + static_cast<std::ptrdiff_t>(
                                               std::min(chunk, sequence.steps.size() - first)));
        if (shorter.steps.empty() || !Deliverable(shorter.steps) ||
            !keep_if_differs(std::move(shorter))) {
          first += chunk;
        }
      }
    }
    return {sequence, difference};
  }

 private:
  LineWindow oracle_;
  LineWindow tested_;
};

struct Options {
  unsigned seed = 36;
  int count = 300;
  int steps = 20;
};

std::optional<Options> ParseOptions(const QStringList& arguments) {
  Options options;
  for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
    bool number = false;
    const unsigned value = arguments[i + 1].toUInt(&number);
    if (!number) return std::nullopt;
    if (arguments[i] == QLatin1String("--seed")) {
      options.seed = value;
    } else if (arguments[i] == QLatin1String("--count") && value > 0) {
      options.count = static_cast<int>(value);
    } else if (arguments[i] == QLatin1String("--steps") && value > 0) {
      options.steps = static_cast<int>(value);
    } else {
      return std::nullopt;
    }
  }
  if (arguments.size() % 2 == 0) return std::nullopt;
  return options;
}

void Print(const QString& line) { std::printf("%s\n", line.toUtf8().constData()); }

// What a group of differences has in common: the last step, without its
// place and text, and the fields that differ after it.
QString GroupOf(const Sequence& shrunk, const Difference& difference) {
  const Step& last = shrunk.steps.back();
  QString step = Describe(last);
  if (last.kind != StepKind::kKey && last.kind != StepKind::kType) {
    step = step.section(u' ', 0, 0);
  }
  return step + QStringLiteral(": ") + Differing(difference.expected, difference.actual);
}

void PrintDifference(int index, const Sequence& shrunk, const Difference& difference) {
  Print(QStringLiteral("sequence %1 differs; shrunk to %2 steps:")
            .arg(index)
            .arg(shrunk.steps.size()));
  Print(QStringLiteral("  start: ") + Describe(shrunk.start));
  for (std::size_t i = 0; i < shrunk.steps.size(); ++i) {
    Print(QStringLiteral("  %1. ").arg(i + 1) + Describe(shrunk.steps[i]));
  }
  Print(QStringLiteral("  QLineEdit: ") + Describe(difference.expected));
  Print(QStringLiteral("  TEdit:     ") + Describe(difference.actual));
}

}  // namespace

int main(int argc, char** argv) {
  UseX11KeysTheme();
  QApplication application(argc, argv);
  // Only the steps repaint the lines: a blink's repaint scrolls a line, as
  // any repaint may, at a moment the other line does not get.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  const std::optional<Options> options = ParseOptions(QCoreApplication::arguments());
  if (!options) {
    std::fprintf(stderr, "usage: %s [--seed N] [--count N] [--steps N]\n", argv[0]);
    return 2;
  }
  // Ctrl+K deletes to the end of the line in the X11 key bindings only.
  if (QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty()) {
    std::fprintf(stderr, "the platform did not take the X11 key bindings' theme\n");
    return 1;
  }
  Form1Window form(QCoreApplication::applicationFilePath());
  Comparison comparison(*Form1->Edit1);
  const bool primary_selection = QGuiApplication::clipboard()->supportsSelection();

  std::mt19937 random(options->seed);
  int differing = 0;
  std::map<QString, std::pair<int, QString>> groups;  // count, the first sequence's number
  for (int index = 0; index < options->count; ++index) {
    const Sequence sequence = DrawSequence(random, options->steps, Form1->Edit1->width(),
                                           primary_selection, ShowsIntendedDifference);
    const std::optional<Difference> difference = comparison.Compare(sequence);
    if (!difference) continue;
    ++differing;
    const auto [shrunk, shown] = comparison.Shrink(sequence, *difference);
    PrintDifference(index, shrunk, shown);
    auto& group = groups[GroupOf(shrunk, shown)];
    if (group.first++ == 0) group.second = QString::number(index);
  }

  Print(QStringLiteral("%1 of %2 sequences differ (seed %3, up to %4 steps, platform %5)")
            .arg(differing)
            .arg(options->count)
            .arg(options->seed)
            .arg(options->steps)
            .arg(QGuiApplication::platformName()));
  for (const auto& [group, found] : groups) {
    Print(
        QStringLiteral("  %1 x %2 (first: sequence %3)").arg(found.first).arg(group, found.second));
  }
  Print(QStringLiteral("intended differences, kept out of the sequences:"));
  for (const IntendedDifference& intended : kIntendedLineDifferences) {
    Print(QStringLiteral("  ") + QString::fromUtf8(intended.what));
  }
  return differing == 0 ? 0 : 1;
}
