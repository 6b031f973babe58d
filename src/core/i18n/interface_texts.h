#pragma once

#include "core/i18n/ui_language.h"

#include <QString>

namespace mzc {

// The interface texts' catalogues: one compiled Qt translation per language,
// embedded in the program (":/i18n/mzc216_<locale>.qm"). The source texts are the
// product's Simplified Chinese; English and Traditional Chinese come from the
// catalogues.

// The catalogue's locale of a language: "zh_CN", "zh_TW", or "en" for English and
// every other value.
QString interfaceLocale(UiLanguage language);

// Installs the catalogue of a language on the application, in place of the one
// before, and delivers the resulting language change to every window at once, so
// each has retranslated itself when this returns. Without an application object
// nothing is installed. Returns false when the catalogue could not be loaded.
bool installInterfaceTexts(UiLanguage language);

// One text in a given language, whatever language is installed: the translation
// of (context, source, disambiguation) in that language's catalogue, the source
// where the catalogue has none. For texts laid out in a language of their own
// (a printed page, both names of an undo step).
QString translatedText(UiLanguage language, const char* context, const char* source,
                       const char* disambiguation = nullptr);

} // namespace mzc
