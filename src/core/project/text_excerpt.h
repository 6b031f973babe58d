#pragma once

#include <QString>
#include <QStringView>

namespace mzc {

// The most characters of an offending value that a message quotes.
inline constexpr qsizetype excerptLength = 60;

// text itself when it has at most excerptLength characters, otherwise its first
// excerptLength characters followed by "…", so that a message about a huge value
// stays one short line. A character outside the BMP is never cut in half.
QString textExcerpt(QStringView text);

} // namespace mzc
