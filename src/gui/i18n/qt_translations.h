#pragma once

#include "core/i18n/ui_language.h"

#include <QString>
#include <QTranslator>

namespace mzc {

// Qt's own texts (the buttons and labels of the file, print and colour dialogs,
// the standard context menus) in the interface language: the system's "qtbase"
// translation for Simplified (zh_CN) or Traditional (zh_TW) Chinese, none for
// English. Installed on the application while a Chinese language is chosen.
class QtTranslations {
public:
    QtTranslations() = default;
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Installs the translation of the language, or removes the one installed
    // (English, or a language Qt has no file for). False when the language has a
    // translation but its file could not be loaded: Qt's texts then stay English.
    bool follow(UiLanguage language);

    // The locale name of Qt's translation for a language ("zh_CN", "zh_TW"); empty
    // when Qt's own English texts serve.
    static QString localeOf(UiLanguage language);
    // Where the system keeps Qt's translations.
    static QString folder();

private:
    void remove();

    QTranslator translator_;
    QString loaded_; // the locale loaded into translator_; empty when none
    bool installed_ = false;
};

} // namespace mzc
