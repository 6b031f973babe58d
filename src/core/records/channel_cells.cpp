/*
 * Supplies the texts of the channel grid: the list entries of the tone and option cells, the
 * column headers, the spoken names of columns and channels, and the text each cell shows. The
 * source texts sit in fixed tables under one translation context. translatedText turns them into a
 * language's texts, except in simplifiedChinese, which only decodes the sources. cellText takes a
 * ChannelListTexts built beforehand by inLanguage or simplifiedChinese, so a caller resolves the
 * list translations once and reuses them for every cell.
 */
#include "core/records/channel_cells.h"

#include "core/i18n/interface_texts.h"

namespace mzc {

namespace {

// The texts of the channel cells' lists and the grid's headers, as source texts of
// the interface catalogues; a language's texts are their translations.
constexpr const char* textContext = "mzc::ChannelTable";
// Same source text and context as position 0 of option 1, so the Off entry and that option entry
// are looked up under one key.
constexpr const char* offSourceText = QT_TRANSLATE_NOOP("mzc::ChannelTable", "关闭");
// Indexed [option][position]. The outer order is ChannelOption's (power, forbid, bandwidth, scan),
// that is columns 5..8. The position is the stored optionIndex value, 0 or 1.
constexpr std::array<std::array<const char*, 2>, channelOptionCount> optionSources{{
    {QT_TRANSLATE_NOOP("mzc::ChannelTable", "低"), QT_TRANSLATE_NOOP("mzc::ChannelTable", "高")},
    {QT_TRANSLATE_NOOP("mzc::ChannelTable", "关闭"), QT_TRANSLATE_NOOP("mzc::ChannelTable", "载波")},
    {QT_TRANSLATE_NOOP("mzc::ChannelTable", "窄带"), QT_TRANSLATE_NOOP("mzc::ChannelTable", "宽带")},
    {QT_TRANSLATE_NOOP("mzc::ChannelTable", "无"), QT_TRANSLATE_NOOP("mzc::ChannelTable", "有")},
}};
// One header per column in ChannelColumns order; columns 2 and 4 carry the same text.
constexpr std::array<const char*, ChannelColumns::ColumnCount> headerSources{
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "信道"),    QT_TRANSLATE_NOOP("mzc::ChannelTable", "接收频率"),
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "亚音频"),  QT_TRANSLATE_NOOP("mzc::ChannelTable", "发射频率"),
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "亚音频"),  QT_TRANSLATE_NOOP("mzc::ChannelTable", "功率"),
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "禁发"),    QT_TRANSLATE_NOOP("mzc::ChannelTable", "宽\\窄带"),
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "扫描添加")};
// Same column order as headerSources, but columns 2 and 4 get different texts, so either can be
// named alone.
constexpr std::array<const char*, ChannelColumns::ColumnCount> spokenColumnSources{
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "信道号"),     QT_TRANSLATE_NOOP("mzc::ChannelTable", "接收频率"),
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "接收亚音频"), QT_TRANSLATE_NOOP("mzc::ChannelTable", "发射频率"),
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "发射亚音频"), QT_TRANSLATE_NOOP("mzc::ChannelTable", "功率"),
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "禁发"),       QT_TRANSLATE_NOOP("mzc::ChannelTable", "宽窄带"),
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "扫描添加")};
// %1 is filled with channelNumberText, so the spoken name carries the zero-padded two-digit
// number.
constexpr const char* spokenChannelText = QT_TRANSLATE_NOOP("mzc::ChannelTable", "信道 %1");

} // namespace

const char* ChannelListTexts::offSource() {
    return offSourceText;
}

const char* ChannelListTexts::optionSource(int option, int position) {
    return optionSources.at(static_cast<std::size_t>(option)).at(static_cast<std::size_t>(position));
}

// Every one of the 4 × 2 option slots and the Off entry is overwritten with the translation from
// the given language's catalogue.
ChannelListTexts ChannelListTexts::inLanguage(UiLanguage language) {
    ChannelListTexts t;
    t.off = translatedText(language, textContext, offSourceText);
    for (int option = 0; option < channelOptionCount; ++option) {
        for (int position = 0; position < 2; ++position) {
            t.options[static_cast<std::size_t>(option)][static_cast<std::size_t>(position)] =
                translatedText(language, textContext, optionSource(option, position));
        }
    }
    return t;
}

// Skips the catalogues, since the sources already are the Simplified Chinese texts; they are only
// decoded from UTF-8.
ChannelListTexts ChannelListTexts::simplifiedChinese() {
    ChannelListTexts t;
    t.off = QString::fromUtf8(offSourceText);
    for (int option = 0; option < channelOptionCount; ++option) {
        for (int position = 0; position < 2; ++position) {
            t.options[static_cast<std::size_t>(option)][static_cast<std::size_t>(position)] =
                QString::fromUtf8(optionSource(option, position));
        }
    }
    return t;
}

namespace ChannelCells {

// Uses at(), so a column outside 0..ColumnCount-1 throws std::out_of_range.
const char* headerSource(int column) {
    return headerSources.at(static_cast<std::size_t>(column));
}

QString headerIn(int column, UiLanguage language) {
    return translatedText(language, textContext, headerSource(column));
}

// Pads with zeros to at least two digits: 3 gives "03", 16 gives "16"; a longer number is not cut.
QString channelNumberText(int channel) {
    return QStringLiteral("%1").arg(channel, 2, 10, QLatin1Char('0'));
}

// A column outside 0..8 gives an empty source instead of throwing; spokenColumnIn relies on that
// empty source to detect an unknown column.
const char* spokenColumnSource(int column) {
    return column >= 0 && column < ChannelColumns::ColumnCount
               ? spokenColumnSources.at(static_cast<std::size_t>(column))
               : "";
}

QString spokenColumnIn(int column, UiLanguage language) {
    const char* source = spokenColumnSource(column);
    // An empty source yields a null QString without consulting the catalogue.
    return *source == '\0' ? QString() : translatedText(language, textContext, source);
}

const char* spokenChannelSource() {
    return spokenChannelText;
}

// Example: channel 3 gives the translated pattern with %1 replaced by "03".
QString spokenChannelIn(int channel, UiLanguage language) {
    return translatedText(language, textContext, spokenChannelText).arg(channelNumberText(channel));
}

// Columns 0..4 are answered straight from the row whether or not the channel is in use; only the
// option columns check isProgrammed.
QString cellText(const ChannelRow& row, int channel, int column, const ChannelListTexts& texts) {
    // Off shows the language's Off entry and Code shows the stored code unchanged. Empty, or any
    // kind not listed, gives an empty string.
    const auto signallingText = [&texts](const Signalling& s) {
        switch (s.kind) {
        case Signalling::Kind::Off:
            return texts.off;
        case Signalling::Kind::Code:
            return s.code;
        case Signalling::Kind::Empty:
            break;
        }
        return QString();
    };
    switch (column) {
    case ChannelColumns::ChannelColumn:
        return channelNumberText(channel);
    case ChannelColumns::RxFrequencyColumn:
        return row.rxFrequency;
    case ChannelColumns::RxQtDqtColumn:
        return signallingText(row.rxQtDqt);
    case ChannelColumns::TxFrequencyColumn:
        return row.txFrequency;
    case ChannelColumns::TxQtDqtColumn:
        return signallingText(row.txQtDqt);
    default:
        break;
    }
    // Only columns 5..8 qualify; any other column, including an out-of-range one, falls through to
    // the empty result.
    const bool optionColumn = column >= ChannelColumns::PowerColumn && column <= ChannelColumns::ScanColumn;
    if (optionColumn && row.isProgrammed()) {
        // Column 5 maps to option 0 (power), up to column 8, which maps to option 3 (scan).
        const auto option = static_cast<std::size_t>(column - ChannelColumns::PowerColumn);
        const qint16 index = row.optionIndex[option];
        // A stored position other than 0 or 1 leaves the cell empty rather than indexing past the
        // two entries; an optionIndex of -1 or 2 shows nothing.
        if (index == 0 || index == 1) {
            return texts.options[option][static_cast<std::size_t>(index)];
        }
    }
    return {};
}

} // namespace ChannelCells

} // namespace mzc
