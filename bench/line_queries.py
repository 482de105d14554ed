#!/usr/bin/python3
"""Times a screen reader's text queries of a program's first text line, over
the AT-SPI bus, and prints one line of milliseconds, each the median of ROUNDS
calls: the text at, before and after an offset by character and by word, the
text of the 30 characters before the caret, the caret and the selection. The
offset is 10 characters before the caret, which is where a screen reader asks
after a key; with the benchmark's operand in the line, a word there is the
operand's millions of digits.

Usage: line_queries.py PROCESS-ID ROUNDS"""

import statistics
import sys
import time

import pyatspi
from gi.repository import GLib

CALL_TIMEOUT_MS = 300_000


def find_line(process_id):
    deadline = time.monotonic() + 30
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == process_id:
                line = pyatspi.findDescendant(
                    application, lambda a: a.getRole() == pyatspi.ROLE_TEXT)
                if line is not None:
                    return line
        time.sleep(0.1)
    sys.exit(f"line_queries.py: no text line of process {process_id} on the AT-SPI bus")


def median_ms(call, rounds):
    times = []
    for _ in range(rounds):
        start = time.monotonic()
        call()
        times.append((time.monotonic() - start) * 1000)
    return statistics.median(times)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    process_id, rounds = int(sys.argv[1]), int(sys.argv[2])
    pyatspi.setTimeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    text = find_line(process_id).queryText()
    caret = text.caretOffset
    offset = max(caret - 10, 0)
    char, word = pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START
    queries = (
        lambda: text.getTextAtOffset(offset, char),
        lambda: text.getTextAtOffset(offset, word),
        lambda: text.getTextBeforeOffset(offset, char),
        lambda: text.getTextBeforeOffset(offset, word),
        lambda: text.getTextAfterOffset(offset, char),
        lambda: text.getTextAfterOffset(offset, word),
        lambda: text.getText(max(caret - 30, 0), caret),
        lambda: text.caretOffset,
        lambda: text.getSelection(0),
    )
    print(" ".join(f"{median_ms(query, rounds):.1f}" for query in queries))


if __name__ == "__main__":
    main()
