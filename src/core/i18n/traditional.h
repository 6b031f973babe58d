#pragma once

#include <QString>

namespace mzc {

// Converts Simplified Chinese characters to their Traditional forms (OpenCC,
// Taiwan standard) and leaves every other character alone. The result always
// has as many characters as the input: where the phrase conversion would change
// the length, the text is converted character by character instead.
QString toTraditional(const QString& simplified);

} // namespace mzc
