/*
 * Keeps one QTranslator holding Qt's own qtbase translation and installs it on the application
 * while a Chinese language is chosen. For any other language it removes the translator instead.
 * follow skips the reload when the same locale is already loaded and installed. remove only
 * uninstalls what was installed, and the destructor calls it so the translator is taken off the
 * application before it is destroyed.
 */
#include "gui/i18n/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QtDebug>

namespace mzc {

QtTranslations::~QtTranslations() {
    remove();
}

QString QtTranslations::localeOf(UiLanguage language) {
    if (language == Language::Simplified) {
        return QStringLiteral("zh_CN");
    }
    if (language == Language::Traditional) {
        return QStringLiteral("zh_TW");
    }
    return {};
}

QString QtTranslations::folder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void QtTranslations::remove() {
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
    }
}

bool QtTranslations::follow(UiLanguage language) {
    const QString locale = localeOf(language);
    if (locale.isEmpty()) {
        remove();
        return true;
    }
    // Same locale, still installed: nothing is reloaded, and no second language change is sent to
    // the windows.
    if (locale == loaded_ && installed_) {
        return true;
    }
    remove();
    loaded_.clear();
    if (!translator_.load(QStringLiteral("qtbase_") + locale, folder())) {
        qWarning("mzc216: Qt's translation qtbase_%s was not found in %s; Qt's dialogs stay in English",
                 qPrintable(locale), qPrintable(folder()));
        return false;
    }
    loaded_ = locale;
    // Installing sends every window a language change: Qt's dialogs retranslate.
    installed_ = QCoreApplication::installTranslator(&translator_);
    return installed_;
}

} // namespace mzc
