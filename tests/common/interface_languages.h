#pragma once

// The three interface languages, for data tables, and choosing one as the
// language menu does.

#include "core/i18n/ui_language.h"
#include "gui/app/main_window.h"
#include "gui/i18n/language_controller.h"

namespace mzc::test {

struct InterfaceLanguage {
    const char* tag;
    UiLanguage language;
};

inline constexpr InterfaceLanguage interfaceLanguages[] = {
    {"zh-Hans", Language::Simplified}, {"en", Language::English}, {"zh-Hant", Language::Traditional}};

inline void chooseLanguage(MainWindow& window, UiLanguage language) {
    if (language == Language::English) {
        window.languages().chooseEnglish();
    } else if (language == Language::Traditional) {
        window.languages().chooseTraditional();
    } else {
        window.languages().chooseSimplified();
    }
}

} // namespace mzc::test
