#pragma once

#include "core/editor/channel_table.h"
#include "core/i18n/ui_language.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace mzc {

// Which text of a control a catalogue entry sets.
enum class CaptionProperty : quint8 {
    WindowTitle, // the window's own caption; the entry's control is empty
    Text,        // caption of a label, button, check box, frame or menu item
    ToolTip,     // tool tip of a tool bar button (index = button position, counting from 1)
                 // or of the control itself (index -1)
    Header,      // header cell of a grid column; index = column
    ListItem,    // item of a list; index = item position
};

// One caption of one control. Its text is a source text of the interface
// catalogues (the product's Simplified Chinese) in the context of the class that
// shows the window; English and Traditional Chinese are its translations.
struct CatalogueEntry {
    QString window;        // objectName of the top-level window ("Form1", "frmAbout")
    QString control;       // objectName of the control; empty for the window itself
    int controlIndex = -1; // position in a control array ("Combo5" 5..8), -1 when none
    CaptionProperty property = CaptionProperty::Text;
    int index = -1;     // list item, header column or tool bar button; -1 when unused
    QByteArray context; // the translation context
    QByteArray source;  // the source text as the catalogues hold it ("{version}", "%1")
    QString argument;   // fills %1 of the text (the number of a numbered list); empty when none
    QString simplified; // the designed text: the source with its version and argument

    // The text in a language, from that language's catalogue.
    QString text(UiLanguage language) const;
};

// Controls that form an array share one objectName and carry their position in
// this dynamic property (the four option editors "Combo5" carry 5..8).
inline constexpr char controlIndexProperty[] = "index";

// Every caption, header, tool tip and list item that changes with the language,
// for every window of the program, in one table (built once on first use).
const QList<CatalogueEntry>& catalogue();

// The entries of one window.
QList<CatalogueEntry> catalogueOf(const QString& window);

// The one entry for (window, control, control index, property, index), if any.
std::optional<CatalogueEntry> catalogueEntry(const QString& window, const QString& control, int controlIndex,
                                             CaptionProperty property, int index);

// The text of one entry in the given language; empty when the catalogue has no such entry.
QString catalogueText(const QString& window, const QString& control, int controlIndex,
                      CaptionProperty property, int index, UiLanguage language);

// The designed (Simplified Chinese) text of one entry, which a window is built with;
// empty when the catalogue has no such entry.
QString designedText(const QString& window, const QString& control,
                     CaptionProperty property = CaptionProperty::Text, int index = -1, int controlIndex = -1);

// The designed (Simplified Chinese) caption of a window; empty when it has none.
QString designedTitle(const QString& window);

// The designed items of a list, by item position from 0 up to the first position
// the catalogue has no entry for.
QStringList designedListItems(const QString& window, const QString& control, int controlIndex = -1);

// The Off entry of the tone list and the option texts of the channel table in a language.
ChannelListTexts channelListTexts(UiLanguage language);

// The maker's web page that the owner line of the main window and the about box open.
QString makerWebAddress();

// The title the main window takes after a save: the application title, "-" and the file.
QString savedFileCaption(const QString& path);

} // namespace mzc
