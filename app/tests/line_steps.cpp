/*
 * Draws random starts and steps for a line edit, puts them into words, and plays them as Qt
 * events. All randomness comes from the caller's generator, so with one standard library an equal
 * generator state and equal arguments give the same steps again. A drawn Step holds all that
 * Describe and Play need. Play asks for no more than a QWidget, so the same steps can go to lines
 * of different classes. A pre-edit stays open from one step to the next, and Deliverable tells
 * whether a whole sequence respects that.
 */
#include "line_steps.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QTest>
#include <QTextCharFormat>

#include <array>
#include <iterator>

namespace {

// What is typed: mostly a calculation's characters, and the letters that
// set a line's direction or join and part them in Persian and Arabic.
constexpr std::array<const char16_t*, 32> kTyped = {
    u"0",      u"1",          u"2",      u"5",      u"9",      u".",      u"+",      u"-",
    u"*",      u"/",          u" ",      u",",      u"e",      u"a",      u"Z",      u"\u00E9",
    u"\u0639", u"\u0644",     u"\u064A", u"\u0661", u"\u05E9", u"\u200C", u"\u200D", u"\u200F",
    u"\uE000", u"\U0001F600", u"4",      u"7",      u"(",      u"=",      u"\u0628", u"3",
};

// What the clipboard, a drop and the input method bring.
constexpr std::array<const char16_t*, 8> kTexts = {
    u"2.5",
    u"12.5*4",
    u"12\t34\t56\t78\t90",
    u"\u0639\u0644\u064A 12",
    u"x",
    u"1234567890123456789012345678901234567890123456789012345678901234567890",
    u"a b",
    u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0645",
};

// The line's text at the start.
constexpr std::array<const char16_t*, 7> kStartTexts = {
    u"",
    u"12.5*4",
    u"12.5 * 4",
    u"\u0639\u0644\u064A",
    u"12 \u0639\u0644\u064A 34",
    u"99999999999999999999999999999999999999999999999999",
    u"1e+5/3",
};

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// DrawStep picks a row with equal chance, so a key listed with several modifiers comes up more
// often: Backspace has five of the 35 rows. Adding a row changes what a given generator state
// draws.
const Key kKeys[] = {
    {Qt::Key_Left, kNone},
    {Qt::Key_Right, kNone},
    {Qt::Key_Left, kShift},
    {Qt::Key_Right, kShift},
    {Qt::Key_Left, kCtrl},
    {Qt::Key_Right, kCtrl},
    {Qt::Key_Left, kCtrlShift},
    {Qt::Key_Right, kCtrlShift},
    {Qt::Key_Home, kNone},
    {Qt::Key_End, kNone},
    {Qt::Key_Home, kShift},
    {Qt::Key_End, kShift},
    {Qt::Key_Home, kCtrl},
    {Qt::Key_End, kCtrlShift},
    {Qt::Key_Backspace, kNone},
    {Qt::Key_Backspace, kShift},
    {Qt::Key_Backspace, kCtrl},
    {Qt::Key_Backspace, kAlt},
    {Qt::Key_Backspace, kCtrlShift},
    {Qt::Key_Delete, kNone},
    {Qt::Key_Delete, kCtrl},
    {Qt::Key_Delete, kAlt},
    {Qt::Key_Delete, kShift},
    {Qt::Key_K, kCtrl},
    {Qt::Key_U, kCtrl},
    {Qt::Key_Z, kCtrl},
    {Qt::Key_Z, kCtrlShift},
    {Qt::Key_Y, kCtrl},
    {Qt::Key_A, kCtrl},
    {Qt::Key_X, kCtrl},
    {Qt::Key_C, kCtrl},
    {Qt::Key_V, kCtrl},
    {Qt::Key_Insert, kCtrl},
    {Qt::Key_Insert, kShift},
    {Qt::Key_Insert, kCtrlShift},
};

// The distribution includes both its ends, hence the size less one. The array must not be empty:
// the unsigned size would wrap round to a huge upper bound.
template <typename Array>
auto Pick(std::mt19937& random, const Array& array) {
  return array[std::uniform_int_distribution<std::size_t>(0, std::size(array) - 1)(random)];
}

// Both ends can be drawn, and low must not be greater than high.
int Between(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

// The key code an X11 keyboard gives a character: its upper case for one of
// Unicode's basic plane, none for the others.
int KeyFor(const QString& text) {
  // The size counts UTF-16 units, so a character outside the basic plane has two and gets no key
  // code of its own.
  if (text.size() != 1) return Qt::Key_unknown;
  // For Latin letters and digits this is Qt's own numbering: "a" becomes 0x41, which is Qt::Key_A,
  // and "5" stays 0x35, Qt::Key_5.
  return text.front().toUpper().unicode();
}

// The text a key event carries on X11: Ctrl+letter a control character.
QString KeyText(const Key& key) {
  // Ctrl is looked at first, so Ctrl+Backspace carries no text while Backspace alone carries "\b".
  // A letter gives its place in the alphabet: Ctrl+Z is 26, or 0x1a.
  if (key.modifiers & Qt::ControlModifier) {
    if (key.key >= Qt::Key_A && key.key <= Qt::Key_Z) return QChar(key.key - Qt::Key_A + 1);
    return {};
  }
  // Shift and Alt change nothing here: Alt+Backspace carries the same "\b" as Backspace.
  switch (key.key) {
    case Qt::Key_Backspace:
      return QStringLiteral("\b");
    case Qt::Key_Delete:
      return QStringLiteral("\x7f");
    default:
      return {};
  }
}

}  // namespace

// Makes a text readable in a report even when it holds invisible or right-to-left characters,
// which could reorder the line around them. Printable ASCII stays as it is; quotes, backslashes
// and the rest become code points in hex. The characters beyond ASCII follow once more, as
// themselves, in parentheses.
QString Quoted(const QString& text) {
  QString shown = QStringLiteral("\"");
  QString codes;
  for (const char32_t character : text.toUcs4()) {
    if (character >= 0x20 && character < 0x7f && character != '"' && character != '\\') {
      shown += QChar(character);
    } else {
      shown += QStringLiteral("\\u{%1}").arg(quint32(character), 0, 16);
    }
    if (character >= 0x80) codes += QString::fromUcs4(&character, 1);
  }
  shown += u'"';
  if (!codes.isEmpty()) shown += QStringLiteral(" (") + codes + u')';
  return shown;
}

namespace {

// A point at half the line's height, so that only x decides which character a click meets.
QPoint At(const QWidget& line, int x) { return {x, line.height() / 2}; }

// Sends the events of a drag in their order: enter, move, drop. A line that takes no drops, or
// refuses the drag as it enters, gets no drop. The data lives on this function's stack, which is
// enough because sendEvent returns only after the event is handled.
void Drop(const Step& step, QWidget& line) {
  if (!line.acceptDrops()) return;
  QMimeData data;
  data.setText(step.text);
  const QPoint at = At(line, step.x);
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&line, &enter);
  if (!enter.isAccepted()) return;
  QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&line, &move);
  // No button is down any more: letting go of it is what makes the drop.
  QDropEvent drop(at, actions, &data, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&line, &drop);
}

// One event carries both strings. A pre-edit alone starts a composition or replaces the one in
// progress, a commit alone ends it with text, and two empty strings cancel it.
void SendInputMethod(QWidget& line, const QString& preedit, const QString& commit) {
  QList<QInputMethodEvent::Attribute> attributes;
  if (!preedit.isEmpty()) {
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    attributes.append({QInputMethodEvent::TextFormat, 0, int(preedit.size()), underlined});
    // Puts the cursor after the last character of the pre-edit; the length of 1 makes it visible,
    // where 0 would hide it.
    attributes.append({QInputMethodEvent::Cursor, int(preedit.size()), 1, {}});
  }
  QInputMethodEvent event(preedit, attributes);
  event.setCommitString(commit);
  QApplication::sendEvent(&line, &event);
}

}  // namespace

Start DrawStart(std::mt19937& random) {
  // Calls inside braces run from left to right, so the text is always drawn before the clipboard.
  // As arguments in parentheses their order would be up to the compiler.
  return {QString::fromUtf16(Pick(random, kStartTexts)), QString::fromUtf16(Pick(random, kTexts))};
}

// One number from 0 to 99 picks the kind by the limits below: 30 in 100 type a character, 38 press
// a key, and the rest share the mouse, drops and the input method. The place x is drawn first,
// even for kinds that do not use it. The width must be at least 1.
Step DrawStep(std::mt19937& random, int width, bool primary_selection) {
  const int x = Between(random, 0, width - 1);
  const int draw = Between(random, 0, 99);
  if (draw < 30) {
    const QString text = QString::fromUtf16(Pick(random, kTyped));
    // Gives Shift to a capital letter, as a keyboard would; in kTyped that is "Z". The entries
    // there must not be empty, since the first unit is read.
    const bool shifted = text.front().isUpper();
    return {StepKind::kType, KeyFor(text), shifted ? kShift : kNone, text};
  }
  if (draw < 68) {
    const Key key = Pick(random, kKeys);
    return {StepKind::kKey, key.key, key.modifiers};
  }
  if (draw < 74) return {StepKind::kClick, 0, kNone, {}, x};
  if (draw < 77) return {StepKind::kShiftClick, 0, kShift, {}, x};
  if (draw < 80) return {StepKind::kDoubleClick, 0, kNone, {}, x};
  if (draw < 81) return {StepKind::kTripleClick, 0, kNone, {}, x};
  if (draw < 84) return {StepKind::kDrag, 0, kNone, {}, x, Between(random, 0, width - 1)};
  if (draw < 85) return {StepKind::kDoubleDrag, 0, kNone, {}, x, Between(random, 0, width - 1)};
  // Without a primary selection, 85 and 86 fall through to the next line, and drops take 85 to 88
  // instead of 87 and 88.
  if (draw < 87 && primary_selection) return {StepKind::kMiddleClick, 0, kNone, {}, x};
  if (draw < 89) return {StepKind::kDrop, 0, kNone, QString::fromUtf16(Pick(random, kTexts)), x};
  if (draw < 95) {
    const QString text = QString::fromUtf16(Pick(random, kTexts));
    // The first one to four units of a text; a shorter one, such as "x", is taken whole.
    return {StepKind::kPreedit, 0, kNone, text.left(Between(random, 1, 4))};
  }
  if (draw < 98) {
    return {StepKind::kCommit, 0, kNone, QString::fromUtf16(Pick(random, kTyped))};
  }
  return {StepKind::kCancelPreedit};
}

// Follows one flag through the steps. While a pre-edit is open, only another pre-edit, a commit or
// a cancel may come: pre-edit, pre-edit, commit, click passes, but pre-edit, click does not. A
// commit with no pre-edit before it is fine, and so is a sequence that ends with one open.
bool Deliverable(const std::vector<Step>& steps) {
  bool composing = false;
  for (const Step& step : steps) {
    switch (step.kind) {
      case StepKind::kPreedit:
        composing = true;
        break;
      case StepKind::kCommit:
      case StepKind::kCancelPreedit:
        composing = false;
        break;
      default:
        if (composing) return false;
    }
  }
  return true;
}

QString Describe(const Step& step) {
  const QString at = QStringLiteral(" x=%1").arg(step.x);
  // With no default here, a compiler can warn when a new StepKind has no words yet.
  switch (step.kind) {
    case StepKind::kType:
      return QStringLiteral("type ") + Quoted(step.text);
    case StepKind::kKey:
      return QStringLiteral("key ") +
             QKeySequence(QKeyCombination(step.modifiers, Qt::Key(step.key)))
                 .toString(QKeySequence::PortableText);
    case StepKind::kClick:
      return QStringLiteral("click") + at;
    case StepKind::kShiftClick:
      return QStringLiteral("Shift+click") + at;
    case StepKind::kDoubleClick:
      return QStringLiteral("double-click") + at;
    case StepKind::kTripleClick:
      return QStringLiteral("triple-click") + at;
    case StepKind::kDrag:
      return QStringLiteral("drag x=%1 to x=%2").arg(step.x).arg(step.to_x);
    case StepKind::kDoubleDrag:
      return QStringLiteral("double-click-drag x=%1 to x=%2").arg(step.x).arg(step.to_x);
    case StepKind::kMiddleClick:
      return QStringLiteral("middle-click") + at;
    case StepKind::kDrop:
      return QStringLiteral("drop ") + Quoted(step.text) + at;
    case StepKind::kPreedit:
      return QStringLiteral("pre-edit ") + Quoted(step.text);
    case StepKind::kCommit:
      return QStringLiteral("commit ") + Quoted(step.text);
    case StepKind::kCancelPreedit:
      return QStringLiteral("cancel the pre-edit");
  }
  return {};
}

QString Describe(const Start& start) {
  return QStringLiteral("text ") + Quoted(start.text) + QStringLiteral(", clipboard ") +
         Quoted(start.clipboard);
}

// Sends the events of one step and then lets the event loop catch up, so that the line's state can
// be read or the next step played.
void Play(const Step& step, QWidget& line) {
  const QPoint at = At(line, step.x);
  switch (step.kind) {
    case StepKind::kType:
      // The text is given beside the key code, which cannot stand for it: it has no case, and is
      // Qt::Key_unknown for an emoji.
      QTest::sendKeyEvent(QTest::Click, &line, Qt::Key(step.key), step.text, step.modifiers);
      break;
    case StepKind::kKey: {
      const Key key{Qt::Key(step.key), step.modifiers};
      QTest::sendKeyEvent(QTest::Click, &line, key.key, KeyText(key), key.modifiers);
      break;
    }
    case StepKind::kClick:
    case StepKind::kShiftClick:
      // DrawStep has put Shift into the step of a Shift+click and nothing into that of a plain
      // click, so one call serves both.
      QTest::mouseClick(&line, Qt::LeftButton, step.modifiers, at);
      break;
    case StepKind::kDoubleClick:
    case StepKind::kTripleClick:
      // The double-click event takes the place of the second press, so a whole click comes before
      // it and a release of its own after it.
      QTest::mouseClick(&line, Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseDClick(&line, Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseRelease(&line, Qt::LeftButton, Qt::NoModifier, at);
      // Qt has no triple-click event. The line itself has to take a press at the same place, soon
      // after a double click, for the third.
      if (step.kind == StepKind::kTripleClick) {
        QTest::mouseClick(&line, Qt::LeftButton, Qt::NoModifier, at);
      }
      break;
    case StepKind::kDrag:
    case StepKind::kDoubleDrag:
      // A hand moves slower than the line repaints, and QLineEdit scrolls
      // as it paints: each part of the drag comes after the paint of the
      // one before.
      QTest::mousePress(&line, Qt::LeftButton, Qt::NoModifier, at);
      QCoreApplication::processEvents();
      // The press above becomes the first click of the two. The double click then leaves the
      // button down, and the moves below drag from there.
      if (step.kind == StepKind::kDoubleDrag) {
        QTest::mouseRelease(&line, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(&line, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
      }
      // Goes by way of the middle, so that the line sees the pointer travel and not only arrive:
      // from 10 to 200 it passes 105.
      QTest::mouseMove(&line, At(line, (step.x + step.to_x) / 2));
      QCoreApplication::processEvents();
      QTest::mouseMove(&line, At(line, step.to_x));
      QCoreApplication::processEvents();
      QTest::mouseRelease(&line, Qt::LeftButton, Qt::NoModifier, At(line, step.to_x));
      break;
    case StepKind::kMiddleClick:
      QTest::mouseClick(&line, Qt::MiddleButton, Qt::NoModifier, at);
      break;
    case StepKind::kDrop:
      Drop(step, line);
      break;
    case StepKind::kPreedit:
      SendInputMethod(line, step.text, {});
      break;
    case StepKind::kCommit:
      SendInputMethod(line, {}, step.text);
      break;
    case StepKind::kCancelPreedit:
      SendInputMethod(line, {}, {});
      break;
  }
  // Handles what the step left in the queue, such as repaints, before the caller goes on.
  QCoreApplication::processEvents();
}
