/*
 * Loads each language's compiled translation from the resources on first use and keeps it, so a
 * language switch reloads nothing. installInterfaceTexts swaps the one installed translator and
 * delivers the language change at once. translatedText reads any language's catalogue without
 * installing it and falls back to the source text. Every language other than the two Chinese ones
 * uses the English catalogue.
 */
#include "core/i18n/interface_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>
#include <QtDebug>
#include <array>
#include <memory>

namespace mzc {

namespace {

// The three catalogues, each loaded once on first use and kept for the run.
enum class Catalogue : std::size_t { Simplified, English, Traditional, Count };

Catalogue catalogueOf(UiLanguage language) {
    switch (language) {
    case Language::Simplified:
        return Catalogue::Simplified;
    case Language::Traditional:
        return Catalogue::Traditional;
    default:
        return Catalogue::English;
    }
}

QTranslator* translator(Catalogue catalogue) {
    // A function-local static: the translators live until the program ends, so the pointer
    // installed on the application stays valid.
    static std::array<std::unique_ptr<QTranslator>, static_cast<std::size_t>(Catalogue::Count)> loaded;
    auto& slot = loaded.at(static_cast<std::size_t>(catalogue));
    if (!slot) {
        auto candidate = std::make_unique<QTranslator>();
        const UiLanguage language = catalogue == Catalogue::Simplified    ? Language::Simplified
                                    : catalogue == Catalogue::Traditional ? Language::Traditional
                                                                          : Language::English;
        const QString file =
            QStringLiteral(":/i18n/mzc216_") + interfaceLocale(language) + QStringLiteral(".qm");
        // A failed load leaves the slot empty, so later calls try again and warn again.
        if (!candidate->load(file)) {
            qWarning("mzc216: the interface texts %s are missing; the source texts are shown",
                     qPrintable(file));
            return nullptr;
        }
        slot = std::move(candidate);
    }
    return slot.get();
}

// The translator now on the application, or null; only installInterfaceTexts sets it.
QTranslator* installed = nullptr;

} // namespace

QString interfaceLocale(UiLanguage language) {
    switch (language) {
    case Language::Simplified:
        return QStringLiteral("zh_CN");
    case Language::Traditional:
        return QStringLiteral("zh_TW");
    default:
        return QStringLiteral("en");
    }
}

bool installInterfaceTexts(UiLanguage language) {
    if (!QCoreApplication::instance()) {
        return false;
    }
    QTranslator* wanted = translator(catalogueOf(language));
    // A null wanted falls through, so a missing catalogue still removes the old one and the source
    // texts show.
    if (wanted == installed && wanted) {
        return true;
    }
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        installed = nullptr;
    }
    // If installing fails, installed stays null and the call returns false.
    if (wanted && QCoreApplication::installTranslator(wanted)) {
        installed = wanted;
    }
    // The application posts the language change to its windows; deliver it now,
    // so every window shows the new language before the caller goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return installed != nullptr;
}

QString translatedText(UiLanguage language, const char* context, const char* source,
                       const char* disambiguation) {
    if (const QTranslator* catalogue = translator(catalogueOf(language))) {
        const QString text = catalogue->translate(context, source, disambiguation);
        // An empty result means the catalogue lacks the text; the source, stored as UTF-8, is
        // shown instead.
        if (!text.isEmpty()) {
            return text;
        }
    }
    return QString::fromUtf8(source);
}

} // namespace mzc
