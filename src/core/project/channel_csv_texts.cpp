#include "core/project/channel_csv_texts.h"

#include "core/i18n/ui_language.h"

namespace mzc::ChannelCsvTexts {

namespace {

QString bandText(BandLimits band) {
    return QStringLiteral("%1-%2MHz").arg(band.low).arg(band.high);
}

QString mebibytes(qsizetype bytes) {
    return QString::number(bytes / (1024 * 1024));
}

} // namespace

QString textTooLarge(qsizetype maxBytes) {
    return localText(
        QStringLiteral("文本超过 %1 MiB，不是信道表。请选择信道表的 CSV 文件。").arg(mebibytes(maxBytes)),
        QStringLiteral("The text is larger than %1 MiB, too large for a channel list. Choose the "
                       "CSV file of a channel list.")
            .arg(mebibytes(maxBytes)));
}

QString notUtf8() {
    return localText(
        QStringLiteral("文本不是 UTF-8 编码。请在表格软件中将其另存为“CSV UTF-8”后重试。"),
        QStringLiteral("The text is not UTF-8. Save it as \"CSV UTF-8\" in the spreadsheet program "
                       "and try again."));
}

QString emptyText() {
    return localText(QStringLiteral("文本是空的，没有信道表。请选择信道表的 CSV 文件。"),
                     QStringLiteral("The text is empty: it holds no channel list. Choose the CSV file of a "
                                    "channel list."));
}

QString headerNotReadable(qsizetype maxFields) {
    return localText(
        QStringLiteral("第一行不是信道表的标题行（引号未闭合或超过 %1 列）。第一行须列出各列名称，"
                       "至少包括 Location 和 Frequency。")
            .arg(maxFields),
        QStringLiteral("The first line is not the header of a channel list (a quote is not closed "
                       "or it has more than %1 columns). The first line must name the columns, "
                       "Location and Frequency at least.")
            .arg(maxFields));
}

QString missingColumns(const QString& names) {
    return localText(
        QStringLiteral("第一行缺少列 %1，不是信道表的标题行。第一行须列出各列名称，至少包括 Location "
                       "和 Frequency。")
            .arg(names),
        QStringLiteral("The first line lacks the column %1, so it is not the header of a channel "
                       "list. The first line must name the columns, Location and Frequency at least.")
            .arg(names));
}

QString tooManyRows(qsizetype maxRows) {
    return localText(
        QStringLiteral("文本超过 %1 行，不是信道表（对讲机只有 16 个信道）。请检查所选文件。").arg(maxRows),
        QStringLiteral("The text has more than %1 rows, too many for a channel list (the radio has "
                       "16 channels). Check the chosen file.")
            .arg(maxRows));
}

QString unterminatedQuote() {
    return localText(
        QStringLiteral("引号没有闭合，该行一直延续到文本末尾；请补上引号"),
        QStringLiteral("a quote is not closed, so the row runs to the end of the text; close the "
                       "quoted field"));
}

QString tooManyFields(qsizetype maxFields) {
    return localText(QStringLiteral("超过 %1 个字段").arg(maxFields),
                     QStringLiteral("it has more than %1 fields").arg(maxFields));
}

QString locationNotNumber(const QString& value) {
    return localText(QStringLiteral("Location“%1”不是信道号").arg(value),
                     QStringLiteral("Location \"%1\" is not a channel number").arg(value));
}

QString beyondLastChannel(int channel, int lastChannel) {
    return localText(QStringLiteral("该行对应信道 %1，超出最后一个信道 %2").arg(channel).arg(lastChannel),
                     QStringLiteral("it would go to channel %1, beyond the last channel %2")
                         .arg(channel)
                         .arg(lastChannel));
}

QString frequencyNotNumber(const QString& column, const QString& value) {
    return localText(QStringLiteral("%1“%2”不是以 MHz 为单位的频率").arg(column, value),
                     QStringLiteral("%1 \"%2\" is not a frequency in MHz").arg(column, value));
}

QString receiveOutOfBand(const QString& value, BandLimits band) {
    return localText(
        QStringLiteral("接收频率 %1 超出频段范围 %2；请先选择相应频段或更正频率").arg(value, bandText(band)),
        QStringLiteral("the receive frequency %1 is beyond the frequency range %2; choose the band "
                       "first or correct the frequency")
            .arg(value, bandText(band)));
}

QString transmitOutOfBand(const QString& value, BandLimits band) {
    return localText(
        QStringLiteral("发射频率 %1 超出频段范围 %2；请更正 Duplex 和 Offset").arg(value, bandText(band)),
        QStringLiteral("the transmit frequency %1 is beyond the frequency range %2; correct Duplex "
                       "and Offset")
            .arg(value, bandText(band)));
}

QString duplexNotAvailable(const QString& value) {
    return localText(QStringLiteral("Duplex“%1”不可用（可用：空、+、-、split、off）").arg(value),
                     QStringLiteral("Duplex \"%1\" is not available (empty, +, -, split or off)").arg(value));
}

QString toneModeNotAvailable(const QString& value) {
    return localText(
        QStringLiteral("Tone“%1”不可用（可用：空、Tone、TSQL、DTCS、Cross）").arg(value),
        QStringLiteral("Tone \"%1\" is not available (empty, Tone, TSQL, DTCS or Cross)").arg(value));
}

QString crossModeNotAvailable(const QString& value) {
    return localText(
        QStringLiteral("CrossMode“%1”不可用（形如 Tone->DTCS，两边为 Tone、DTCS 或空）").arg(value),
        QStringLiteral("CrossMode \"%1\" is not available (such as Tone->DTCS, each side Tone, DTCS "
                       "or empty)")
            .arg(value));
}

QString ctcssNotAvailable(const QString& column, const QString& value) {
    return localText(
        QStringLiteral("%1“%2”不是可用的 CTCSS 亚音频（67.0 至 254.1）").arg(column, value),
        QStringLiteral("%1 \"%2\" is not an available CTCSS tone (67.0 to 254.1)").arg(column, value));
}

QString dcsNotAvailable(const QString& column, const QString& value) {
    return localText(
        QStringLiteral("%1“%2”不是可用的 DCS 数字亚音（八进制数字，最大 777）").arg(column, value),
        QStringLiteral("%1 \"%2\" is not an available DCS code (octal digits, up to 777)")
            .arg(column, value));
}

QString polarityNotAvailable(const QString& value) {
    return localText(
        QStringLiteral("DtcsPolarity“%1”不可用（两个字母 N 或 R，发射在前）").arg(value),
        QStringLiteral("DtcsPolarity \"%1\" is not available (two letters N or R, transmit first)")
            .arg(value));
}

QString modeNotAvailable(const QString& value) {
    return localText(
        QStringLiteral("Mode“%1”不可用：本机只有 FM（宽带）和 NFM（窄带）").arg(value),
        QStringLiteral("Mode \"%1\" is not available: the radio has FM (wide) and NFM (narrow) only")
            .arg(value));
}

QString powerNotReadable(const QString& value) {
    return localText(
        QStringLiteral("Power“%1”无法识别（可用：瓦数如 5.0W，或 Low、High）").arg(value),
        QStringLiteral("Power \"%1\" cannot be read (watts such as 5.0W, or Low or High)").arg(value));
}

QString replacedByLaterRow(int channel, int laterLine) {
    return localText(
        QStringLiteral("信道 %1 由第 %2 行取代（两行对应同一信道，以后一行为准）")
            .arg(channel)
            .arg(laterLine),
        QStringLiteral("channel %1 is taken by line %2 instead (two rows for one channel: the later "
                       "one wins)")
            .arg(channel)
            .arg(laterLine));
}

QString receiveMoved(const QString& typed, const QString& written) {
    return localText(
        QStringLiteral("接收频率 %1 已移到信道步进上：%2").arg(typed, written),
        QStringLiteral("the receive frequency %1 was moved onto the channel raster: %2").arg(typed, written));
}

QString transmitMoved(const QString& typed, const QString& written) {
    return localText(QStringLiteral("发射频率 %1 已移到信道步进上：%2").arg(typed, written),
                     QStringLiteral("the transmit frequency %1 was moved onto the channel raster: %2")
                         .arg(typed, written));
}

QString unusualTone(const QString& tone) {
    return localText(
        QStringLiteral("亚音频 %1 不在本机的亚音频列表中，已按原值保留").arg(tone),
        QStringLiteral("the tone %1 is not in the radio's tone list; it is kept as given").arg(tone));
}

QString toneAdjusted(const QString& column, const QString& given, const QString& stored, bool listed) {
    if (listed) {
        return localText(QStringLiteral("%1 中的亚音频已调整：%2 → %3").arg(column, given, stored),
                         QStringLiteral("the tone in %1 was adjusted: %2 → %3").arg(column, given, stored));
    }
    return localText(
        QStringLiteral("%1 中的亚音频已调整：%2 → %3，且 %3 不在本机的亚音频列表中")
            .arg(column, given, stored),
        QStringLiteral("the tone in %1 was adjusted: %2 → %3, a tone the radio's tone list lacks")
            .arg(column, given, stored));
}

QString lineNote(int line, const QString& reason) {
    return localText(QStringLiteral("第 %1 行：%2").arg(line).arg(reason),
                     QStringLiteral("Line %1: %2").arg(line).arg(reason));
}

QString nothingChanged() {
    return localText(
        QStringLiteral("没有更改任何信道：每一行都被拒绝。请按上述原因更正后重试。"),
        QStringLiteral("No channel was changed: every row was refused. Correct the rows as listed "
                       "and try again."));
}

} // namespace mzc::ChannelCsvTexts
