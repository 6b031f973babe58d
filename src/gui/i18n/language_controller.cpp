#include "gui/i18n/language_controller.h"

#include "mzc216_version.h"

#include "core/editor/channel_table.h"
#include "core/i18n/traditional.h"
#include "gui/i18n/caption_applier.h"
#include "gui/i18n/caption_catalogue.h"
#include "gui/i18n/window_converter.h"

#include <QLabel>

namespace mzc {

namespace {
const QString aboutWindow = QStringLiteral("frmAbout");
}

LanguageController::LanguageController(ChannelTable& table, QObject* parent)
    : QObject(parent)
    , table_(table) {}

QList<QWidget*> LanguageController::windows() const {
    QList<QWidget*> out;
    for (const auto& w : windows_) {
        if (w) {
            out << w.data();
        }
    }
    return out;
}

void LanguageController::addWindow(QWidget* window) {
    if (!window || windows().contains(window)) {
        return;
    }
    windows_.append(window);
    if (!applied_) {
        return;
    }
    const UiLanguage language = uiLanguage();
    applyCaptions({window}, language == Language::Traditional ? Language::Simplified : language);
    if (language == Language::Traditional) {
        convertWindow(window);
        if (window->objectName() == aboutWindow) {
            setTraditionalAboutTexts();
        }
    }
}

void LanguageController::applyStored(UiLanguage language) {
    if (converted_) {
        for (QWidget* w : windows()) {
            restoreDesignedTexts(w);
        }
        converted_ = false;
    }
    applyCaptions(windows(), language);
}

void LanguageController::convertAll() {
    for (QWidget* w : windows()) {
        convertWindow(w);
    }
    converted_ = true;
}

void LanguageController::finishChange() {
    table_.setListTexts(channelListTexts(uiLanguage()));
    qtTexts_.follow(uiLanguage());
    emit languageChanged(uiLanguage());
}

void LanguageController::setAboutText(const char* control, const QString& simplified) {
    for (QWidget* w : windows()) {
        if (w->objectName() == aboutWindow) {
            if (auto* label = w->findChild<QLabel*>(QString::fromLatin1(control))) {
                label->setText(toTraditional(simplified));
            }
        }
    }
}

namespace {
// The about box's version line in Traditional Chinese, before conversion.
QString traditionalVersionText() {
    return QStringLiteral("繁体中文版 V") + QLatin1String(programVersion);
}
} // namespace

void LanguageController::setTraditionalAboutTexts() {
    setAboutText("lblTitle", designedText(aboutWindow, QStringLiteral("lblTitle")));
    setAboutText("lblVersion", traditionalVersionText());
}

void LanguageController::applyAtStartUp(UiLanguage language) {
    applied_ = true;
    if (language == Language::Traditional) {
        setUiLanguage(Language::Simplified);
        applyStored(Language::Simplified);
        convertAll();
        setTraditionalAboutTexts();
        setUiLanguage(Language::Traditional);
    } else {
        setUiLanguage(language);
        applyStored(language);
    }
    finishChange();
}

void LanguageController::chooseSimplified() {
    if (uiLanguage() == Language::Simplified) {
        return;
    }
    setUiLanguage(Language::Simplified);
    applyStored(Language::Simplified);
    finishChange();
}

void LanguageController::chooseEnglish() {
    if (uiLanguage() == Language::English) {
        return;
    }
    setUiLanguage(Language::English);
    applyStored(Language::English);
    finishChange();
}

void LanguageController::chooseTraditional() {
    if (uiLanguage() == Language::Traditional) {
        return;
    }
    // The windows must hold the Simplified texts before they are converted.
    if (uiLanguage() != Language::Simplified) {
        setUiLanguage(Language::Simplified);
        applyStored(Language::Simplified);
    }
    setUiLanguage(Language::Traditional);
    convertAll();
    setAboutText("lblVersion", traditionalVersionText());
    finishChange();
}

} // namespace mzc
