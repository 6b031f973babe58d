#include "core/i18n/ui_language.h"

#include "core/i18n/interface_texts.h"
#include "core/i18n/traditional.h"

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

QString localText(const QString& simplified, const QString& english) {
    switch (currentLanguage) {
    case Language::Simplified:
        return simplified;
    case Language::Traditional:
        return toTraditional(simplified);
    default:
        return english;
    }
}

} // namespace mzc
