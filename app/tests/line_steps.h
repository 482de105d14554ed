// What a user does to a line edit, as data: a key, a click, a drag, a drop or
// an input method's event, drawn at random from a seed, shown as text, and
// played into any line edit as the events a platform would deliver.
#pragma once

#include <QString>
#include <QWidget>

#include <random>
#include <vector>

enum class StepKind {
  kType,          // a key that types text
  kKey,           // a key that types nothing
  kClick,         // the left button at x
  kShiftClick,    // the left button with Shift at x
  kDoubleClick,   // press, release, press and release at x
  kTripleClick,   // a double click and a click at x
  kDrag,          // press at x, move to to_x, release there
  kDoubleDrag,    // a double click at x whose second press moves to to_x
  kMiddleClick,   // the middle button at x: the X11 primary selection's paste
  kDrop,          // text dragged from another program and dropped at x
  kPreedit,       // the input method composes text
  kCommit,        // the input method commits text, ending any composition
  kCancelPreedit  // the input method ends the composition with nothing
};

struct Step {
  StepKind kind;
  int key = 0;  // Qt::Key, for kType and kKey
  Qt::KeyboardModifiers modifiers = {};
  QString text = {};  // typed, dropped, composed or committed
  int x = 0;          // pixels from the line's left edge
  int to_x = 0;
};

// Where a sequence starts: the line's text (the cursor at its end) and what
// the clipboard and the primary selection hold.
struct Start {
  QString text;
  QString clipboard;
};

struct Sequence {
  Start start;
  std::vector<Step> steps;
};

// Whether a platform could deliver the steps: while the input method composes,
// it takes the keys and the mouse itself, and ends the composition before
// another event reaches the line, so that only its own events come.
bool Deliverable(const std::vector<Step>& steps);

// Draws a sequence of up to max_steps steps, for a line width pixels wide;
// the middle button only where the platform has a primary selection. Steps
// that keep_out refuses are drawn again, and so are steps that the input
// method would not let through.
template <typename KeepOut>
Sequence DrawSequence(std::mt19937& random, int max_steps, int width, bool primary_selection,
                      KeepOut keep_out);

Step DrawStep(std::mt19937& random, int width, bool primary_selection);
Start DrawStart(std::mt19937& random);

// One line of text, e.g. `key Ctrl+Shift+Left` or `type "ع" (U+0639)`.
QString Describe(const Step& step);
QString Describe(const Start& start);
// The text in quotes, each character outside printable ASCII as \\u{hex},
// and those characters as they are after it.
QString Quoted(const QString& text);

// Delivers the step to the line as the window system would, and lets the
// event loop run once, as it does between two of a user's events.
void Play(const Step& step, QWidget& line);

template <typename KeepOut>
Sequence DrawSequence(std::mt19937& random, int max_steps, int width, bool primary_selection,
                      KeepOut keep_out) {
  Sequence sequence{DrawStart(random), {}};
  const int count = std::uniform_int_distribution<int>(1, max_steps)(random);
  while (static_cast<int>(sequence.steps.size()) < count) {
    sequence.steps.push_back(DrawStep(random, width, primary_selection));
    if (keep_out(sequence.steps.back()) || !Deliverable(sequence.steps)) sequence.steps.pop_back();
  }
  return sequence;
}
