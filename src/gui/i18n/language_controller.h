#pragma once

#include "core/i18n/ui_language.h"
#include "gui/i18n/qt_translations.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace mzc {

class ChannelTable;

// Switches the interface language of every window of the program at run time:
// choosing a language installs its catalogue of interface texts (setUiLanguage),
// which sends every window a language change; each window retranslates itself.
// The windows that still take captions from the caption catalogue join with one
// call to addWindow and are matched to it by their objectName. Qt's own dialogs
// follow through the system's Qt translations.
class LanguageController : public QObject {
    Q_OBJECT

public:
    explicit LanguageController(ChannelTable& table, QObject* parent = nullptr);

    // Adds a top-level window; after start-up it takes the current language at once.
    void addWindow(QWidget* window);
    QList<QWidget*> windows() const;

    // Applies the language read at start-up.
    void applyAtStartUp(UiLanguage language);

    // The three language menu items; choosing the active language does nothing.
    void chooseSimplified();
    void chooseEnglish();
    void chooseTraditional();

signals:
    // The language changed (the menu's check marks follow it).
    void languageChanged(mzc::UiLanguage language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(UiLanguage language);
    // After the catalogue: the channel table's list texts, Qt's own texts, the signal.
    void finishChange();

    ChannelTable& table_;
    QtTranslations qtTexts_;
    QList<QPointer<QWidget>> windows_;
    bool applied_ = false; // the start-up language has been applied
};

} // namespace mzc
