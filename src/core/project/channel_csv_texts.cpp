/*
 * Builds each user-facing message of the channel list import as translatable text under the
 * context mzc::ChannelCsvTexts, with the given values filled into its placeholders. The source
 * texts are Chinese, and translations are looked up by that source text and context, so editing a
 * source string detaches its translations. Most messages quote the value that failed and, where
 * there is one, the range or choices that would be accepted.
 */
#include "core/project/channel_csv_texts.h"

#include <QCoreApplication>

namespace mzc::ChannelCsvTexts {

namespace {

// Band limits as low-highMHz, each bound in QString::arg's default number form.
QString bandText(BandLimits band) {
    return QStringLiteral("%1-%2MHz").arg(band.low).arg(band.high);
}

// Integer division, so the limit is shown in whole mebibytes rounded down: 1.5 MiB shows as 1.
QString mebibytes(qsizetype bytes) {
    return QString::number(bytes / (1024 * 1024));
}

} // namespace

// The limit arrives in bytes and is shown in MiB.
QString textTooLarge(qsizetype maxBytes) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "文本超过 %1 MiB，不是信道表。请选择信道表的 CSV 文件。")
        .arg(mebibytes(maxBytes));
}

QString notUtf8() {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "文本不是 UTF-8 编码。请在表格软件中将其另存为“CSV UTF-8”后重试。");
}

QString emptyText() {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "文本是空的，没有信道表。请选择信道表的 CSV 文件。");
}

QString headerNotReadable(qsizetype maxFields) {
    // The same message covers a quote left open in the header and a header over the field limit,
    // so it names both causes.
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "第一行不是信道表的标题行（引号未闭合或超过 %1 "
                                       "列）。第一行须列出各列名称，至少包括 Location 和 Frequency。")
        .arg(maxFields);
}

QString missingColumns(const QString& names) {
    return QCoreApplication::translate(
               "mzc::ChannelCsvTexts",
               "第一行缺少列 %1，不是信道表的标题行。第一行须列出各列名称，至少包括 Location 和 Frequency。")
        .arg(names);
}

// The radio's channel count appears here as fixed text, apart from the maxRows value filled in.
QString tooManyRows(qsizetype maxRows) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "文本超过 %1 行，不是信道表（对讲机只有 16 个信道）。请检查所选文件。")
        .arg(maxRows);
}

QString unterminatedQuote() {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "引号没有闭合，该行一直延续到文本末尾；请补上引号");
}

QString tooManyFields(qsizetype maxFields) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts", "超过 %1 个字段").arg(maxFields);
}

QString locationNotNumber(const QString& value) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts", "Location“%1”不是信道号").arg(value);
}

// Separate arg calls fill %1 with the channel and then %2 with the last channel.
QString beyondLastChannel(int channel, int lastChannel) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts", "该行对应信道 %1，超出最后一个信道 %2")
        .arg(channel)
        .arg(lastChannel);
}

// column is a header name such as Frequency or Offset, and value is an excerpt of the cell.
QString frequencyNotNumber(const QString& column, const QString& value) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts", "%1“%2”不是以 MHz 为单位的频率")
        .arg(column, value);
}

QString receiveOutOfBand(const QString& value, BandLimits band) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "接收频率 %1 超出频段范围 %2；请先选择相应频段或更正频率")
        .arg(value, bandText(band));
}

// value may be a computed frequency with a leading minus, from a "-" shift below zero.
QString transmitOutOfBand(const QString& value, BandLimits band) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "发射频率 %1 超出频段范围 %2；请更正 Duplex 和 Offset")
        .arg(value, bandText(band));
}

QString duplexNotAvailable(const QString& value) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "Duplex“%1”不可用（可用：空、+、-、split、off）")
        .arg(value);
}

QString toneModeNotAvailable(const QString& value) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "Tone“%1”不可用（可用：空、Tone、TSQL、DTCS、Cross）")
        .arg(value);
}

QString crossModeNotAvailable(const QString& value) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "CrossMode“%1”不可用（形如 Tone->DTCS，两边为 Tone、DTCS 或空）")
        .arg(value);
}

QString ctcssNotAvailable(const QString& column, const QString& value) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "%1“%2”不是可用的 CTCSS 亚音频（67.0 至 254.1）")
        .arg(column, value);
}

QString dcsNotAvailable(const QString& column, const QString& value) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "%1“%2”不是可用的 DCS 数字亚音（八进制数字，最大 777）")
        .arg(column, value);
}

QString polarityNotAvailable(const QString& value) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "DtcsPolarity“%1”不可用（两个字母 N 或 R，发射在前）")
        .arg(value);
}

QString modeNotAvailable(const QString& value) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "Mode“%1”不可用：本机只有 FM（宽带）和 NFM（窄带）")
        .arg(value);
}

QString powerNotReadable(const QString& value) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "Power“%1”无法识别（可用：瓦数如 5.0W，或 Low、High）")
        .arg(value);
}

// laterLine is the line of the row that now holds the channel; the note itself is filed under the
// earlier row's line.
QString replacedByLaterRow(int channel, int laterLine) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "信道 %1 由第 %2 行取代（两行对应同一信道，以后一行为准）")
        .arg(channel)
        .arg(laterLine);
}

QString receiveMoved(const QString& typed, const QString& written) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts", "接收频率 %1 已移到信道步进上：%2")
        .arg(typed, written);
}

QString transmitMoved(const QString& typed, const QString& written) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts", "发射频率 %1 已移到信道步进上：%2")
        .arg(typed, written);
}

QString unusualTone(const QString& tone) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "亚音频 %1 不在本机的亚音频列表中，已按原值保留")
        .arg(tone);
}

// listed picks one of two messages; the second uses %3 twice, and arg fills both places.
QString toneAdjusted(const QString& column, const QString& given, const QString& stored, bool listed) {
    if (listed) {
        return QCoreApplication::translate("mzc::ChannelCsvTexts", "%1 中的亚音频已调整：%2 → %3")
            .arg(column, given, stored);
    }
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "%1 中的亚音频已调整：%2 → %3，且 %3 不在本机的亚音频列表中")
        .arg(column, given, stored);
}

// Puts a note's line number in front of its reason for display.
QString lineNote(int line, const QString& reason) {
    return QCoreApplication::translate("mzc::ChannelCsvTexts", "第 %1 行：%2").arg(line).arg(reason);
}

// For the case where every data row was refused.
QString nothingChanged() {
    return QCoreApplication::translate("mzc::ChannelCsvTexts",
                                       "没有更改任何信道：每一行都被拒绝。请按上述原因更正后重试。");
}

} // namespace mzc::ChannelCsvTexts
