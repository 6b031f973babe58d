#include "gui/i18n/language_controller.h"

#include "core/editor/channel_table.h"
#include "gui/i18n/caption_applier.h"
#include "gui/i18n/caption_catalogue.h"

#include <QCoreApplication>
#include <QEvent>

namespace mzc {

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
    window->installEventFilter(this);
    if (applied_) {
        applyCaptions({window}, uiLanguage());
    }
}

bool LanguageController::eventFilter(QObject* watched, QEvent* event) {
    // A window's catalogue captions follow every change of the installed catalogue.
    if (event->type() == QEvent::LanguageChange && applied_) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && windows().contains(window)) {
            applyCaptions({window}, uiLanguage());
        }
    }
    return QObject::eventFilter(watched, event);
}

void LanguageController::finishChange() {
    qtTexts_.follow(uiLanguage());
    // Qt's own catalogue posts one more language change: every window has taken it
    // before the texts composed from the language (a window's title) follow the signal.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    table_.setListTexts(channelListTexts(uiLanguage()));
    emit languageChanged(uiLanguage());
}

void LanguageController::applyAtStartUp(UiLanguage language) {
    applied_ = true;
    setUiLanguage(language);
    // The catalogue may have been installed already (then no window was told).
    applyCaptions(windows(), language);
    finishChange();
}

void LanguageController::choose(UiLanguage language) {
    if (uiLanguage() == language) {
        return;
    }
    // Installing the language's catalogue tells every window, which retranslates itself.
    setUiLanguage(language);
    finishChange();
}

void LanguageController::chooseSimplified() {
    choose(Language::Simplified);
}

void LanguageController::chooseEnglish() {
    choose(Language::English);
}

void LanguageController::chooseTraditional() {
    choose(Language::Traditional);
}

} // namespace mzc
