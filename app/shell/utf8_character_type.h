// The C library's character type brought in line with Qt's 8-bit text.
#pragma once

namespace shell {

// Qt 6 hands every 8-bit string to the C library as UTF-8, whatever the
// locale says, while Xlib reads such strings by LC_CTYPE: under C, POSIX or a
// legacy 8-bit locale it would take the title's UTF-8 bytes for Latin-1
// letters and write them so into WM_NAME. Sets the locale from the
// environment and, when its LC_CTYPE is not UTF-8, switches LC_CTYPE alone to
// the UTF-8 form of the same locale or else to C.UTF-8; the decimal separator
// and every other category stay the user's. Call it before the QApplication
// is made: the choice is written into the environment too, where Qt looks
// when it sets the locale again, so that Qt finds UTF-8 and has nothing to
// switch and warn about.
void UseUtf8CharacterType();

}  // namespace shell
