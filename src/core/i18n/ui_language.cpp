/*
 * Holds the program-wide interface language in one variable; setting it also installs that
 * language's interface texts.
 */
#include "core/i18n/ui_language.h"

#include "core/i18n/interface_texts.h"

namespace mzc {

namespace {
UiLanguage currentLanguage = Language::Simplified;
}

UiLanguage uiLanguage() {
    return currentLanguage;
}

void setUiLanguage(UiLanguage language) {
    currentLanguage = language;
    installInterfaceTexts(language);
}

} // namespace mzc
