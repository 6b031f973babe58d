/*
 * Picks a printed page's text by language: Simplified as given, Traditional converted from it, and
 * any other language the English text.
 */
#include "gui/print/page_text.h"

#include "core/i18n/traditional.h"

namespace mzc {

QString pageText(UiLanguage language, const char* simplified, const char* english) {
    const QString text = QString::fromUtf8(simplified);
    if (language == Language::Simplified) {
        return text;
    }
    return language == Language::Traditional ? toTraditional(text) : QString::fromUtf8(english);
}

} // namespace mzc
