// The C library's character type brought in line with Qt's 8-bit text.
#pragma once

namespace shell {

// Qt 6 hands every 8-bit string to the C library as UTF-8, whatever the
// locale says, while Xlib reads such strings by LC_CTYPE: under C, POSIX or a
// legacy 8-bit locale it would take the title's UTF-8 bytes for Latin-1
// letters and write them so into WM_NAME. Switches LC_CTYPE alone, when it is not UTF-8
// already, to the UTF-8 form of the same locale or else to C.UTF-8; the
// decimal separator and every other category stay the user's. Call it once
// the QApplication exists, which sets the locale from the environment.
void UseUtf8CharacterType();

}  // namespace shell
