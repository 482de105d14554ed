// A platform theme that gives every platform, the offscreen one included, the
// key bindings of an X11 desktop: offscreen, Qt would bind the keys as on
// Windows (Ctrl+Y redoes, Ctrl+K and Ctrl+U do nothing). Linked into a test
// as a static plugin and chosen by UseX11KeysTheme() before the application
// object exists.
#pragma once

// Makes the next QGuiApplication take the theme, whatever the environment says.
void UseX11KeysTheme();
