#!/usr/bin/python3
"""duocalc as a screen reader sees it, through the AT-SPI bus.

Prints the accessible tree and checks its roles, names and label relations,
and that each line's text is one run of attributes; sets the input line
through the EditableText interface and reads the result from the output line
and from the event that announces it, and hears a result equal to the one
shown announced again; on X11, presses Tab and checks that the output line
is told focused before its text is told selected; brings up the error box,
reads it, presses its OK button through the Action interface and finds the
output line unchanged.

A result is announced in one of two ways, named by the second argument:
"announcement", an object:announcement event with the result (Qt 6.8 and
later), or "notification", a notification reported shown whose one label
holds the result (before).

Usage: atspi_client.py APPLICATION-NAME announcement|notification x11|wayland LISTENING
(LISTENING: a file it creates once it listens for events, for the program to start then)
"""

import pathlib
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "4 alapmûveletes számológép, amely két számot tud kezelni egy beírómezõben"
CAPTIONS = ("Input", "Output")


class Failure(Exception):
    pass


def pump_until(condition, what, seconds=30):
    """Dispatches AT-SPI events until condition() gives a true value."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise Failure(f"{what} within {seconds} s")


def role(accessible):
    return accessible.getRoleName()


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def relation_targets(accessible, relation_type):
    return [relation.getTarget(i) for relation in accessible.getRelationSet()
            if relation.getRelationType() == relation_type
            for i in range(relation.getNTargets())]


def describe(accessible, depth=0):
    """The tree as lines: role, name, text of text objects, relations."""
    line = f"{'  ' * depth}[{role(accessible)}] '{accessible.name}'"
    if accessible.getRole() == pyatspi.ROLE_TEXT:
        line += f"  text='{text_of(accessible)}'"
    for relation in accessible.getRelationSet():
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        line += "  " + relation.getRelationType().value_nick + " " + ", ".join(
            f"[{role(target)}] '{target.name}'" for target in targets)
    return [line] + [text for child in accessible for text in describe(child, depth + 1)]


def children_with_role(parent, wanted_role):
    return [child for child in parent if child.getRole() == wanted_role]


def descendant(root, wanted_role, name):
    return pyatspi.findDescendant(
        root, lambda a: a.getRole() == wanted_role and a.name == name)


def check_window(application, announcing_by):
    frames = children_with_role(application, pyatspi.ROLE_FRAME)
    if [frame.name for frame in frames] != [TITLE]:
        windows = [f"[{role(child)}] '{child.name}'" for child in application]
        raise Failure(f"windows {windows}, expected one frame named '{TITLE}'")
    frame = frames[0]
    expected_roles = (pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL)
    if announcing_by == "notification":
        expected_roles += (pyatspi.ROLE_NOTIFICATION,)
    unexpected = [f"[{role(child)}] '{child.name}'" for child in frame
                  if child.getRole() not in expected_roles]
    if unexpected:
        raise Failure(f"unexpected children of the window: {unexpected}")
    lines = {}
    for caption in CAPTIONS:
        texts = [t for t in children_with_role(frame, pyatspi.ROLE_TEXT) if t.name == caption]
        labels = [t for t in children_with_role(frame, pyatspi.ROLE_LABEL) if t.name == caption]
        if len(texts) != 1 or len(labels) != 1:
            raise Failure(f"{len(texts)} lines and {len(labels)} labels named '{caption}'")
        line, label = texts[0], labels[0]
        if relation_targets(label, pyatspi.RELATION_LABEL_FOR) != [line]:
            raise Failure(f"the label '{caption}' is not the label for its line")
        if relation_targets(line, pyatspi.RELATION_LABELLED_BY) != [label]:
            raise Failure(f"the line '{caption}' is not labelled by its label")
        lines[caption] = line
    if announcing_by == "notification":
        check_notification(children_with_role(frame, pyatspi.ROLE_NOTIFICATION))
    return lines["Input"], lines["Output"]


def check_notification(notifications):
    """A screen reader speaks the notification's labels after its role, and
    shows them on a braille display, if they are showing, have no relations
    and are no part of its name."""
    if len(notifications) != 1:
        raise Failure("no single notification in the window")
    notification = notifications[0]
    labels = [child for child in notification if child.getRole() == pyatspi.ROLE_LABEL]
    if len(labels) != 1 or notification.childCount != 1 or notification.name:
        raise Failure(f"the notification is named '{notification.name}' and has "
                      f"{notification.childCount} children, expected no name and one label")
    if not labels[0].getState().contains(pyatspi.STATE_SHOWING) or labels[0].getRelationSet():
        raise Failure("the notification's label is not showing, or has relations")


def check_attribute_runs(lines):
    """A screen reader reads a line up to the end of the attribute run at its
    last character, so each line's text must be one run from start to end."""
    for line in lines:
        text = line.queryText()
        length = text.characterCount
        runs = {tuple(text.getAttributeRun(offset, False)[1:]) for offset in range(length)}
        print(f"attribute runs of '{line.name}' ('{text_of(line)}'): {sorted(runs)}")
        if length == 0 or runs != {(0, length)}:
            raise Failure(f"the attribute runs of '{line.name}' are {sorted(runs)}, "
                          f"expected one run (0, {length})")


def set_text(line, text):
    # A text that faults opens a modal box inside the change, so the call has
    # no reply until the box is gone: only its effects count.
    try:
        line.queryEditableText().setTextContents(text)
    except GLib.GError as error:
        print(f"  (setting '{text}' got no reply yet: {error.message.split('.')[0]})")


class EventLog:
    """The events that tell of a result (announcements, notifications shown,
    text inserted) and of the focus and the selection."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(
            self._record, "object:state-changed:showing", "object:text-changed:insert",
            "object:announcement", "object:state-changed:focused",
            "object:text-selection-changed")

    def _record(self, event):
        # An object reported hidden may be gone by now, as the box's parts are
        # after OK: asking about it would only make Qt warn of an unknown path.
        if event.type.startswith("object:state-changed:") and not event.detail1:
            return
        try:
            source_role = event.source.getRole()
            data = event.any_data
            if source_role == pyatspi.ROLE_NOTIFICATION:
                # What a screen reader speaks and shows of it, read when it shows.
                data = " ".join(label.name for label in event.source)
            self.events.append((event.type, source_role, event.source.name, data))
        except GLib.GError:
            pass  # gone by the time its event is read

    def announced(self, announcing_by):
        """The results announced, in order, in the way expected; a result
        announced the other way is a failure."""
        announcements = [data for kind, _, _, data in self.events
                         if kind == "object:announcement"]
        notifications = [data for kind, source_role, _, data in self.events
                         if kind == "object:state-changed:showing"
                         and source_role == pyatspi.ROLE_NOTIFICATION]
        wanted, other = ((announcements, notifications) if announcing_by == "announcement"
                         else (notifications, announcements))
        if other:
            raise Failure(f"announced {other} otherwise than by {announcing_by}")
        return wanted

    def focus_and_selection(self, source_name):
        return [kind for kind, _, name, _ in self.events
                if name == source_name and kind in ("object:state-changed:focused",
                                                    "object:text-selection-changed")]

    def inserted(self, source_name):
        return [data for kind, _, name, data in self.events
                if kind == "object:text-changed:insert" and name == source_name]


def check_results(log, announcing_by, input_line, output_line):
    """Each result is announced, the second of two equal ones too, though
    the output line does not change."""
    expected = []
    for text, result in (("12.5*4", "50"), ("12.5*5", "62.5"), ("125/2", "62.5")):
        set_text(input_line, text)
        expected.append(result)
        try:
            announced = pump_until(lambda: len(log.announced(announcing_by)) >= len(expected) and
                                   log.announced(announcing_by),
                                   f"no {announcing_by} after '{text}'")
        except Failure as failure:
            # What the lines show and what was heard tell a lost event from a
            # change that never came.
            raise Failure(f"{failure}; the lines show '{text_of(input_line)}' and "
                          f"'{text_of(output_line)}'; events {log.events}") from None
        print(f"'{text}': announced by {announcing_by}: {announced}")
        if announced != expected:
            raise Failure(f"announced {announced}, expected {expected}")
    # The line's own events may come after the announcements.
    inserted = pump_until(lambda: len(log.inserted("Output")) >= 2 and log.inserted("Output"),
                          "no text inserted into the output line")
    print(f"output line: object:text-changed:insert {inserted}")
    if inserted != ["50", "62.5"] or text_of(output_line) != "62.5":
        raise Failure(f"the output line shows '{text_of(output_line)}', inserted {inserted}")


def check_tab(log, output_line):
    """A screen reader names a line when it is told of its focus, and speaks
    a selection in the line it has named: Tab into the output line must tell
    of the focus first, then of the selection of its whole text."""
    tab, left_shift = 0xff09, 0xffe1
    pyatspi.Registry.generateKeyboardEvent(tab, None, pyatspi.KEY_SYM)
    order = pump_until(lambda: len(log.focus_and_selection("Output")) >= 2 and
                       log.focus_and_selection("Output"),
                       "no focus and selection of the output line after Tab")
    print(f"output line after Tab: {order}")
    if order != ["object:state-changed:focused", "object:text-selection-changed"]:
        raise Failure(f"Tab into the output line told {order}, expected its focus first, "
                      "then its selection")
    selection = output_line.queryText().getSelection(0)
    if tuple(selection) != (0, len(text_of(output_line))):
        raise Failure(f"the output line's selection is {tuple(selection)}, expected all of it")
    # Back to the input line, as the user goes on typing there.
    pyatspi.Registry.generateKeyboardEvent(left_shift, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(tab, None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(left_shift, None, pyatspi.KEY_RELEASE)
    pump_until(lambda: "object:state-changed:focused" in log.focus_and_selection("Input"),
               "the input line got no focus back after Shift+Tab")


def check_error_box(log, announcing_by, application, input_line, output_line):
    set_text(input_line, "1/0")
    alert = pump_until(lambda: next(iter(children_with_role(application, pyatspi.ROLE_ALERT)),
                                    None), "no error box after '1/0'")
    print("\n".join(describe(alert)))
    if alert.name != application.name:
        raise Failure(f"the error box is captioned '{alert.name}'")
    message = "Floating point division by zero."
    for wanted_role, name in ((pyatspi.ROLE_IMAGE, "Error"), (pyatspi.ROLE_LABEL, message)):
        if descendant(alert, wanted_role, name) is None:
            raise Failure(f"no [{wanted_role.value_nick}] '{name}' in the box")
    button = descendant(alert, pyatspi.ROLE_PUSH_BUTTON, "OK")
    if button is None:
        raise Failure("no OK button in the error box")
    action = button.queryAction()
    press = next((i for i in range(action.nActions) if action.getName(i) == "Press"), None)
    if press is None:
        raise Failure("the OK button cannot be pressed")
    action.doAction(press)
    # The box closes a moment after the press, and a child listed then can be
    # gone before it is asked its role: Qt then warns of an unknown path. So
    # only the application is asked until it has its window alone.
    pump_until(lambda: application.childCount == 1, "the error box stayed after OK")
    windows = [f"[{role(child)}] '{child.name}'" for child in application]
    if windows != [f"[frame] '{TITLE}'"]:
        raise Failure(f"after OK the windows are {windows}")
    if text_of(output_line) != "62.5" or text_of(input_line) != "1/0":
        raise Failure(f"after OK the lines show '{text_of(input_line)}' and "
                      f"'{text_of(output_line)}', expected '1/0' and '62.5'")
    if log.announced(announcing_by) != ["50", "62.5", "62.5"]:
        raise Failure(f"announced {log.announced(announcing_by)} by the end")


def main():
    application_name, announcing_by, display, listening = sys.argv[1:]
    # A call waits this long for its reply (milliseconds): long enough for a
    # sanitized build, short for the call that a modal box holds up.
    pyatspi.setTimeout(5000, 5000)
    log = EventLog()
    pathlib.Path(listening).touch()

    def find_application():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((a for a in desktop if a is not None and a.name == application_name), None)

    application = pump_until(find_application, f"no application '{application_name}'")
    # The first window may register after the application does.
    pump_until(lambda: application.childCount > 0, "no window")
    print("\n".join(describe(application)))
    input_line, output_line = check_window(application, announcing_by)
    check_results(log, announcing_by, input_line, output_line)
    check_attribute_runs((input_line, output_line))
    # Weston's headless backend has no keyboard to press Tab on.
    if display == "x11":
        check_tab(log, output_line)
    check_error_box(log, announcing_by, application, input_line, output_line)
    print(f"PASS: tree, results with their {announcing_by}s, attribute runs, "
          "error box and its dismissal")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")
