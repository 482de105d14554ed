#!/usr/bin/python3
"""duocalc as a screen reader sees it, through the AT-SPI bus.

Prints the accessible tree and checks its roles, names and label relations;
sets the input line through the EditableText interface and reads the result
from the output line and from the event that announces it; brings up the
error box, reads it, presses its OK button through the Action interface and
finds the output line unchanged.

Usage: atspi_client.py APPLICATION-NAME
"""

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
        try:
            value = condition()
        except GLib.GError:
            value = None  # an object went away while we looked, as the box does after OK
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


def check_window(application):
    frames = children_with_role(application, pyatspi.ROLE_FRAME)
    if [frame.name for frame in frames] != [TITLE]:
        windows = [f"[{role(child)}] '{child.name}'" for child in application]
        raise Failure(f"windows {windows}, expected one frame named '{TITLE}'")
    frame = frames[0]
    unexpected = [f"[{role(child)}] '{child.name}'" for child in frame
                  if child.getRole() not in (pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL,
                                             pyatspi.ROLE_NOTIFICATION)]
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
    if len(children_with_role(frame, pyatspi.ROLE_NOTIFICATION)) != 1:
        raise Failure("no single notification in the window")
    return lines["Input"], lines["Output"]


def set_text(line, text):
    # A text that faults opens a modal box inside the change, so the call has
    # no reply until the box is gone: only its effects count.
    try:
        line.queryEditableText().setTextContents(text)
    except GLib.GError as error:
        print(f"  (setting '{text}' got no reply yet: {error.message.split('.')[0]})")


class EventLog:
    """The events that tell of a result: notifications shown, text inserted."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(
            self._record, "object:state-changed:showing", "object:text-changed:insert")

    def _record(self, event):
        try:
            self.events.append(
                (event.type, event.source.getRole(), event.source.name, event.any_data))
        except GLib.GError:
            pass  # the box's parts are gone by the time their events are read

    def notifications(self):
        """Names of the notifications shown, in order."""
        return [name for kind, source_role, name, _ in self.events
                if kind == "object:state-changed:showing"
                and source_role == pyatspi.ROLE_NOTIFICATION]

    def inserted(self, source_name):
        return [data for kind, _, name, data in self.events
                if kind == "object:text-changed:insert" and name == source_name]


def check_result(log, input_line, output_line):
    set_text(input_line, "12.5*4")
    announced = pump_until(log.notifications, "no notification after '12.5*4'")
    print(f"announced: object:state-changed:showing from [notification] '{announced[0]}'")
    if announced != ["50"]:
        raise Failure(f"the notifications say {announced}, expected '50'")
    # The line's own event may come after the notification's.
    inserted = pump_until(lambda: log.inserted("Output"), "no text inserted into the output line")
    print(f"output line: object:text-changed:insert {inserted}")
    if inserted != ["50"] or text_of(output_line) != "50":
        raise Failure(f"the output line shows '{text_of(output_line)}', inserted {inserted}")


def check_error_box(log, application, input_line, output_line):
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
    pump_until(lambda: not children_with_role(application, pyatspi.ROLE_ALERT),
               "the error box stayed after OK")
    if text_of(output_line) != "50" or text_of(input_line) != "1/0":
        raise Failure(f"after OK the lines show '{text_of(input_line)}' and "
                      f"'{text_of(output_line)}', expected '1/0' and '50'")
    if log.notifications() != ["50"]:
        raise Failure(f"announced {log.notifications()}, expected only '50'")


def main():
    application_name = sys.argv[1]
    # A call waits this long for its reply (milliseconds): long enough for a
    # sanitized build, short for the call that a modal box holds up.
    pyatspi.setTimeout(5000, 5000)
    log = EventLog()

    def find_application():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((a for a in desktop if a is not None and a.name == application_name), None)

    application = pump_until(find_application, f"no application '{application_name}'")
    # The first window may register after the application does.
    pump_until(lambda: application.childCount > 0, "no window")
    print("\n".join(describe(application)))
    input_line, output_line = check_window(application)
    check_result(log, input_line, output_line)
    check_error_box(log, application, input_line, output_line)
    print("PASS: tree, result with its notification, error box and its dismissal")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")
