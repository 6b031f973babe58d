#pragma once

#include "core/i18n/ui_language.h"
#include "core/records/channel_row.h"

#include <QString>
#include <array>

namespace mzc {

// Texts of the language-dependent list entries that channel cells show: the
// Off entry of the tone list and the two entries of each option column. The
// Simplified Chinese texts are the designed ones, the source texts of the
// interface catalogues (context "mzc::ChannelTable").
struct ChannelListTexts {
    QString off;
    std::array<std::array<QString, 2>, channelOptionCount> options;

    static ChannelListTexts simplifiedChinese();
    // The texts in a language, from its catalogue.
    static ChannelListTexts inLanguage(UiLanguage language);
    // The source texts (option 0..3, position 0..1).
    static const char* offSource();
    static const char* optionSource(int option, int position);
    friend bool operator==(const ChannelListTexts&, const ChannelListTexts&) = default;
};

namespace ChannelCells {

// A column's header as a source text of the catalogues, and in a language.
const char* headerSource(int column);
QString headerIn(int column, UiLanguage language);
// "01" .. "16".
QString channelNumberText(int channel);
// What names a column on its own, as a screen reader says it: the two signalling
// columns share their header on screen, so each name says its side ("接收亚音频").
const char* spokenColumnSource(int column);
QString spokenColumnIn(int column, UiLanguage language);
// What names a channel: "信道 03".
const char* spokenChannelSource();
QString spokenChannelIn(int channel, UiLanguage language);
// The text a cell of a channel shows with the given list texts: the channel
// number, a frequency, a signalling (Off in the list's words), or an option's
// entry while the channel is in use (empty for a position other than 0 or 1).
QString cellText(const ChannelRow& row, int channel, int column, const ChannelListTexts& texts);

} // namespace ChannelCells

} // namespace mzc
