// The application title, from the executable's file name.
#pragma once

#include <QString>

namespace shell {

// The file name without its folder, cut before its first ".", with every
// character but the first in lower case: CALC.EXE gives "Calc", my.calc.exe
// gives "my".
QString ApplicationTitleFromPath(const QString& executable_path);

}  // namespace shell
