#!/usr/bin/env python3
"""Sends keys to a window as X key events (XTest) and prints, one line per key,
the milliseconds from the key to the first repaint (XDamage) of a part of the
window: "left" or "right" half, where the input and the output line are.

Usage: key_to_paint.py [--at-once] WINDOW-ID left|right KEY...
A KEY is an X key name with optional "ctrl+" and "shift+" before it
("1", "End", "shift+End", "ctrl+v"), or a use of the left mouse button at a
point in the window: "double@X,Y" clicks there and, once that click is
painted, presses again, a double click whose button stays down and whose
second press is timed; "drag@X,Y" moves it there with the button down and
lets go once the repaint is seen. Before each key it waits up to 0.6 s for
a repaint of that part, so that a cursor blink (every 0.5 s) falls after the
key's own repaint rather than inside its time; --at-once, for keys that are
not timed, sends each key once the last one's repaint is seen."""

import ctypes
import ctypes.util
import select
import sys
import time

KEY_TIMEOUT_S = 300
BLINK_WAIT_S = 0.6
# Within the platform's double-click interval (0.4 s), after the first click.
SECOND_CLICK_WAIT_S = 0.3
DAMAGE_REPORT_RAW_RECTANGLES = 0
DAMAGE_NOTIFY = 0


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class XDamageNotifyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int),
                ("timestamp", ctypes.c_ulong), ("area", XRectangle), ("geometry", XRectangle)]


def library(name):
    path = ctypes.util.find_library(name)
    if path is None:
        sys.exit(f"key_to_paint.py: lib{name} not found")
    return ctypes.CDLL(path)


x11, xtest, xdamage = library("X11"), library("Xtst"), library("Xdamage")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                      ctypes.c_int, ctypes.c_int] + [ctypes.c_void_p] * 3
xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]
xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_ulong]
xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]


class Window:
    def __init__(self, window_id, part):
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("key_to_paint.py: no X display")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not xdamage.XDamageQueryExtension(self.display, ctypes.byref(event_base),
                                             ctypes.byref(error_base)):
            sys.exit("key_to_paint.py: the X server has no DAMAGE extension")
        self.damage_event = event_base.value + DAMAGE_NOTIFY
        self.window = window_id
        width = self._width()
        self.x_range = (0, width // 2) if part == "left" else (width // 2, width)
        xdamage.XDamageCreate(self.display, window_id, DAMAGE_REPORT_RAW_RECTANGLES)
        x11.XSync(self.display, 0)
        self.event = ctypes.create_string_buffer(256)  # an XEvent is 192 bytes

    def _width(self):
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        x11.XGetGeometry(self.display, self.window, ctypes.byref(root), ctypes.byref(x),
                         ctypes.byref(y), ctypes.byref(width), ctypes.byref(height),
                         ctypes.byref(border), ctypes.byref(depth))
        return width.value

    def wait_for_paint(self, seconds):
        """True once a repaint reaches the part, False after seconds."""
        deadline = time.monotonic() + seconds
        connection = x11.XConnectionNumber(self.display)
        while True:
            while x11.XPending(self.display):
                x11.XNextEvent(self.display, self.event)
                notify = XDamageNotifyEvent.from_buffer(self.event)
                if notify.type != self.damage_event:
                    continue
                left, right = notify.area.x, notify.area.x + notify.area.width
                if left < self.x_range[1] and right > self.x_range[0]:
                    return True
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return False
            select.select([connection], [], [], remaining)

    def prepare(self, action):
        """What goes before the timed part of an action: a double click's first click."""
        gesture, point = self._gesture(action)
        if gesture == "double":
            xtest.XTestFakeMotionEvent(self.display, -1, *point, 0)
            for press in (1, 0):
                xtest.XTestFakeButtonEvent(self.display, 1, press, 0)
            x11.XFlush(self.display)
            self.wait_for_paint(SECOND_CLICK_WAIT_S)

    def send(self, action):
        """Sends a key or a use of the mouse; returns what to do once it is painted."""
        gesture, point = self._gesture(action)
        if gesture is None:
            self.send_key(action)
            return lambda: None
        if gesture == "double":
            xtest.XTestFakeButtonEvent(self.display, 1, 1, 0)
            x11.XFlush(self.display)
            return lambda: None
        xtest.XTestFakeMotionEvent(self.display, -1, *point, 0)
        x11.XFlush(self.display)
        return self._release

    def _gesture(self, action):
        if "@" not in action:
            return None, None
        gesture, point = action.split("@")
        if gesture not in ("double", "drag"):
            sys.exit(f"key_to_paint.py: unknown gesture {gesture}")
        return gesture, self._on_screen(*(int(v) for v in point.split(",")))

    def _release(self):
        xtest.XTestFakeButtonEvent(self.display, 1, 0, 0)
        x11.XFlush(self.display)

    def _on_screen(self, x, y):
        screen_x, screen_y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        x11.XTranslateCoordinates(self.display, self.window, x11.XDefaultRootWindow(self.display),
                                  x, y, ctypes.byref(screen_x), ctypes.byref(screen_y),
                                  ctypes.byref(child))
        return screen_x.value, screen_y.value

    def send_key(self, combination):
        *modifiers, name = combination.split("+")
        names = [{"ctrl": "Control_L", "shift": "Shift_L"}[m] for m in modifiers] + [name]
        codes = []
        for key in names:
            code = x11.XKeysymToKeycode(self.display, x11.XStringToKeysym(key.encode()))
            if code == 0:
                sys.exit(f"key_to_paint.py: no key code for {key}")
            codes.append(code)
        for code in codes:
            xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        for code in reversed(codes):
            xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        x11.XFlush(self.display)


def main():
    arguments = sys.argv[1:]
    at_once = arguments[:1] == ["--at-once"]
    if at_once:
        arguments = arguments[1:]
    if len(arguments) < 3 or arguments[1] not in ("left", "right"):
        sys.exit(__doc__)
    window = Window(int(arguments[0], 0), arguments[1])
    for key in arguments[2:]:
        if not at_once:
            window.wait_for_paint(BLINK_WAIT_S)
        window.prepare(key)
        start = time.monotonic()
        after_paint = window.send(key)
        if not window.wait_for_paint(KEY_TIMEOUT_S):
            sys.exit(f"key_to_paint.py: no repaint within {KEY_TIMEOUT_S} s after {key}")
        print(f"{(time.monotonic() - start) * 1000:.1f}", flush=True)
        after_paint()


if __name__ == "__main__":
    main()
