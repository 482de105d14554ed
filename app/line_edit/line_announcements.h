// What assistive technology is told of the changes in a line, as Qt's own
// line edit tells it.
#pragma once

#include <QString>
#include <QWidget>

#include "positions.h"

namespace shell {

// The `removed` characters at the position made way for `inserted`, and the
// cursor went to `cursor`.
void AnnounceTextChange(QWidget& line, qsizetype position, const QString& removed,
                        const QString& inserted, qsizetype cursor);
// The caret went from `before` to `after`: a changed selection is told with
// the cursor in it, or else a moved cursor.
void AnnounceCaretChange(QWidget& line, Caret before, Caret after);

}  // namespace shell
