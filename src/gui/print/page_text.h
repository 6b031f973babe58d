#pragma once

#include "core/i18n/ui_language.h"

#include <QString>

namespace mzc {

// A text of the printed page itself (not of a window) in the page's language:
// Traditional is converted from Simplified, any language but the two Chinese ones
// is English. Both texts are UTF-8.
QString pageText(UiLanguage language, const char* simplified, const char* english);

} // namespace mzc
