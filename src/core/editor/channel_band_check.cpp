/*
 * Finds channels in use whose receive or transmit text lies outside the band limits, and turns
 * them into user texts. cellOutsideBand is the one test, and channelsOutsideBand runs it over
 * every channel. The private helpers quote, list and cap the findings for one cell's tooltip and
 * for the notice shown after an open or a read. tellChannelsOutsideBand ties these together for a
 * StateSnapshot, taking the band from its selected model.
 */
#include "core/editor/channel_band_check.h"

#include "core/editor/channel_table.h"
#include "core/i18n/prompter.h"

#include <QCoreApplication>
#include <QDir>

namespace mzc {

namespace {

// Longest frequency text quoted; a longer one (a damaged file) is cut with "…".
constexpr qsizetype quotedLength = 12;

QString quoted(const QString& text) {
    // A 15-character text becomes its first 12 characters followed by an ellipsis; 12 or fewer
    // pass unchanged.
    return text.size() <= quotedLength ? text : text.left(quotedLength) + QStringLiteral("…");
}

QString bandText(BandLimits limits) {
    return QCoreApplication::translate("mzc::ChannelBandCheck", "%1-%2MHz（含 %1MHz，不含 %2MHz）")
        .arg(limits.low)
        .arg(limits.high);
}

// "channel 3 (receive 520.00000, transmit 521.00000)".
QString channelEntry(const ChannelOutsideBand& channel) {
    QStringList frequencies;
    // A frequency inside the band is an empty text in the entry, so it is left out of the
    // parentheses.
    if (!channel.rxFrequency.isEmpty()) {
        frequencies << QCoreApplication::translate("mzc::ChannelBandCheck", "接收 %1")
                           .arg(quoted(channel.rxFrequency));
    }
    if (!channel.txFrequency.isEmpty()) {
        frequencies << QCoreApplication::translate("mzc::ChannelBandCheck", "发射 %1")
                           .arg(quoted(channel.txFrequency));
    }
    return QCoreApplication::translate("mzc::ChannelBandCheck", "信道%1（%2）")
        .arg(QString::number(channel.channel),
             frequencies.join(QCoreApplication::translate("mzc::ChannelBandCheck", "，")));
}

QString channelList(const QList<ChannelOutsideBand>& channels) {
    QStringList entries;
    // Only the first outOfBandListedLimit channels are written out and the rest are counted. With
    // a limit of ten, 13 channels give ten entries and "3 more", with a separate wording for
    // exactly one more.
    for (const ChannelOutsideBand& channel :
         channels.first(std::min<qsizetype>(channels.size(), outOfBandListedLimit))) {
        entries << channelEntry(channel);
    }
    QString list = entries.join(QCoreApplication::translate("mzc::ChannelBandCheck", "、"));
    const qsizetype more = channels.size() - entries.size();
    if (more > 0) {
        list += more == 1
                    ? QCoreApplication::translate("mzc::ChannelBandCheck", "，另有 1 个信道")
                    : QCoreApplication::translate("mzc::ChannelBandCheck", "，另有 %1 个信道").arg(more);
    }
    return list;
}

} // namespace

bool cellOutsideBand(const ChannelRow& row, int column, BandLimits limits) {
    // A channel not in use is never marked, whatever its cells hold.
    if (!row.isProgrammed()) {
        return false;
    }
    switch (column) {
    case ChannelTable::RxFrequencyColumn:
        return !frequencyTextInBand(row.rxFrequency, limits);
    case ChannelTable::TxFrequencyColumn:
        // An empty transmit text is not a frequency outside the band; the receive text is tested
        // even when empty.
        return !row.txFrequency.isEmpty() && !frequencyTextInBand(row.txFrequency, limits);
    default:
        return false;
    }
}

QList<ChannelOutsideBand> channelsOutsideBand(const ChannelRows& rows, BandLimits limits) {
    QList<ChannelOutsideBand> outside;
    for (int channel = 1; channel <= ChannelTable::channelCount; ++channel) {
        const ChannelRow& row = channelRow(rows, channel);
        // Only the frequencies found outside are copied, so the entry names just those.
        ChannelOutsideBand found{channel, {}, {}};
        if (cellOutsideBand(row, ChannelTable::RxFrequencyColumn, limits)) {
            found.rxFrequency = row.rxFrequency;
        }
        if (cellOutsideBand(row, ChannelTable::TxFrequencyColumn, limits)) {
            found.txFrequency = row.txFrequency;
        }
        if (!found.rxFrequency.isEmpty() || !found.txFrequency.isEmpty()) {
            outside.append(found);
        }
    }
    return outside;
}

QString cellOutsideBandText(int column, const QString& frequency, BandLimits limits) {
    // Any column other than receive is worded as the transmit frequency.
    const bool receive = column == ChannelTable::RxFrequencyColumn;
    return QCoreApplication::translate("mzc::ChannelBandCheck", "%1 %2 超出频段 %3。改正之前不能写频。")
        .arg(receive ? QCoreApplication::translate("mzc::ChannelBandCheck", "接收频率")
                     : QCoreApplication::translate("mzc::ChannelBandCheck", "发射频率"),
             quoted(frequency), bandText(limits));
}

QString channelsOutsideBandNotice(const QList<ChannelOutsideBand>& channels, BandLimits limits,
                                  const QString& fileName) {
    const QString list = channelList(channels);
    // An empty file name picks the wording for a read from the radio; otherwise the file is named
    // with the platform's separators.
    const QString found = fileName.isEmpty()
                              ? QCoreApplication::translate("mzc::ChannelBandCheck",
                                                            "从对讲机读出的信道中，有频率超出频段 %1：\n%2。")
                                    .arg(bandText(limits), list)
                              : QCoreApplication::translate("mzc::ChannelBandCheck",
                                                            "文件“%1”中，有信道的频率超出它的频段 %2：\n%3。")
                                    .arg(QDir::toNativeSeparators(fileName), bandText(limits), list);
    return found + QLatin1Char('\n') +
           QCoreApplication::translate(
               "mzc::ChannelBandCheck",
               "这些频率在表中以红色标出。请改正这些频率（或删除这些信道），否则不能写频。");
}

bool tellChannelsOutsideBand(Prompter& prompter, const StateSnapshot& values, const QString& fileName) {
    // The band comes from model, the selected band, not from confirmedModelIndex.
    const BandLimits limits = bandLimits(values.functionSettings.model);
    const QList<ChannelOutsideBand> outside = channelsOutsideBand(values.channels, limits);
    if (outside.isEmpty()) {
        return false;
    }
    prompter.localMessageBox(channelsOutsideBandNotice(outside, limits, fileName), MessageType::Warning,
                             QString());
    return true;
}

} // namespace mzc
