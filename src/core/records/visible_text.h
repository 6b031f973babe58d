#pragma once

#include <QString>

namespace mzc {

// A text from a radio, a file or a database as a window shows it on one line:
// each control character (a line break, a tab, an escape byte) as a visible
// escape ("\x0a"), everything else as it is.
QString visibleText(const QString& text);

} // namespace mzc
