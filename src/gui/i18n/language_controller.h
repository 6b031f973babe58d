#pragma once

#include "core/i18n/ui_language.h"
#include "gui/i18n/qt_translations.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace mzc {

class ChannelTable;

// Switches the interface language of every window of the program at run time.
// Simplified Chinese and English come from the catalogue; Traditional Chinese is
// the Simplified catalogue converted window by window. Qt's own dialogs follow
// through the system's Qt translations. A window joins with one
// call to addWindow; windows are matched to the catalogue by their objectName.
class LanguageController : public QObject {
    Q_OBJECT

public:
    explicit LanguageController(ChannelTable& table, QObject* parent = nullptr);

    // Adds a top-level window; after start-up it takes the current language at once.
    void addWindow(QWidget* window);
    QList<QWidget*> windows() const;

    // Applies the language read at start-up. For Traditional Chinese the about
    // box shows the converted title and "繁体中文版" with the program's version.
    void applyAtStartUp(UiLanguage language);

    // The three language menu items; choosing the active language does nothing.
    void chooseSimplified();
    void chooseEnglish();
    void chooseTraditional();

signals:
    // The language changed (the menu's check marks follow it).
    void languageChanged(mzc::UiLanguage language);

private:
    // Sets the stored captions of a language (0, or English for anything else),
    // undoing a conversion first.
    void applyStored(UiLanguage language);
    void convertAll();
    // After the captions: the channel table's list texts, Qt's own texts, the signal.
    void finishChange();
    void setAboutText(const char* control, const QString& simplified);
    // The about box's title and version line of the Traditional edition.
    void setTraditionalAboutTexts();

    ChannelTable& table_;
    QtTranslations qtTexts_;
    QList<QPointer<QWidget>> windows_;
    bool converted_ = false;
    bool applied_ = false; // the start-up language has been applied
};

} // namespace mzc
