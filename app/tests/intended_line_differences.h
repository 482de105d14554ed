// Where the window's line edit means to differ from QLineEdit, each with its
// reason and with how line_differential_test keeps it out of the comparison.
// Every other difference that the test finds is a fault of the line edit.
#pragma once

#include <QLibraryInfo>
#include <QVersionNumber>

#include <algorithm>
#include <array>

#include "line_state.h"
#include "line_steps.h"

struct IntendedDifference {
  const char* what;
  const char* why;
  // Whether the step would show the difference; such steps are not drawn.
  bool (*shown_by)(const Step& step);
  // Whether the step, from and to these states of QLineEdit, would show it;
  // the comparison of a sequence ends before such a step.
  bool (*ends_comparison)(const Step& step, const LineState& before,
                          const LineState& after) = nullptr;
};

inline bool NoStepShowsIt(const Step&) { return false; }

// Ctrl+Backspace or Ctrl+Delete.
inline bool IsWordDeletion(const Step& step) {
  return step.kind == StepKind::kKey && step.modifiers == Qt::ControlModifier &&
         (step.key == Qt::Key_Backspace || step.key == Qt::Key_Delete);
}

inline constexpr std::array kIntendedLineDifferences = {
    IntendedDifference{
        "the undo steps are kept within a budget of 8 MB",
        "QLineEdit keeps every step without limit, 600 MB after a hundred large pastes; the "
        "sequences' texts stay under a kilobyte, far inside the budget",
        NoStepShowsIt},
    IntendedDifference{
        "the selection is hidden while the line has no focus",
        "two lines side by side would each show a selection, and only one of them takes the "
        "keys; the lines keep the focus through a sequence, and the comparison reads the "
        "selection, not the pixels",
        NoStepShowsIt},
    IntendedDifference{
        "Ctrl+Y redoes, beside Ctrl+Shift+Z",
        "a redo key many users know; QLineEdit binds it only outside the X11 key scheme",
        [](const Step& step) {
          return step.kind == StepKind::kKey && step.key == Qt::Key_Y &&
                 step.modifiers == Qt::ControlModifier;
        }},
    IntendedDifference{
        "a redo leaves the line in a state a line can be in",
        "QLineEdit (Qt 6.4) can be left with a selection from -1 to 1 (select the 4 of "
        "12.5*4, type 9, undo and redo) or a cursor past its text's end, which its next key "
        "acts on",
        NoStepShowsIt,
        [](const Step&, const LineState&, const LineState& after) { return !Possible(after); }},
    IntendedDifference{
        "Ctrl+Backspace and Ctrl+Delete over a selection delete the selection",
        "as Backspace does, and as QLineEdit does in Qt 6.8 (Debian 13); in Qt 6.4 (Debian 12) "
        "they move the selection's cursor by a word first and delete what is selected then, "
        "a fault Qt has mended",
        NoStepShowsIt,
        [](const Step& step, const LineState& before, const LineState&) {
          return IsWordDeletion(step) && before.selection_start >= 0 &&
                 QLibraryInfo::version() < QVersionNumber(6, 8);
        }},
    IntendedDifference{
        "entered by keyboard, the line selects its whole text",
        "the window's own behaviour, also on entry by a shortcut, so that typing replaces the "
        "line; no step moves the focus",
        NoStepShowsIt},
};

inline bool ShowsIntendedDifference(const Step& step) {
  return std::any_of(kIntendedLineDifferences.begin(), kIntendedLineDifferences.end(),
                     [&](const IntendedDifference& d) { return d.shown_by(step); });
}

inline bool EndsComparison(const Step& step, const LineState& before, const LineState& after) {
  return std::any_of(kIntendedLineDifferences.begin(), kIntendedLineDifferences.end(),
                     [&](const IntendedDifference& d) {
                       return d.ends_comparison && d.ends_comparison(step, before, after);
                     });
}
