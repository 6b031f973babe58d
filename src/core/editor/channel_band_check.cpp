#include "core/editor/channel_band_check.h"

#include "core/editor/channel_table.h"
#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"

#include <QDir>

namespace mzc {

namespace {

// Longest frequency text quoted; a longer one (a damaged file) is cut with "…".
constexpr qsizetype quotedLength = 12;

QString quoted(const QString& text) {
    return text.size() <= quotedLength ? text : text.left(quotedLength) + QStringLiteral("…");
}

QString bandText(BandLimits limits) {
    return localText(QStringLiteral("%1-%2MHz（含 %1MHz，不含 %2MHz）"),
                     QStringLiteral("%1-%2 MHz (%1 MHz included, %2 MHz not)"))
        .arg(limits.low)
        .arg(limits.high);
}

// "channel 3 (receive 520.00000, transmit 521.00000)".
QString channelEntry(const ChannelOutsideBand& channel) {
    QStringList frequencies;
    if (!channel.rxFrequency.isEmpty()) {
        frequencies << localText(QStringLiteral("接收 %1"), QStringLiteral("receive %1"))
                           .arg(quoted(channel.rxFrequency));
    }
    if (!channel.txFrequency.isEmpty()) {
        frequencies << localText(QStringLiteral("发射 %1"), QStringLiteral("transmit %1"))
                           .arg(quoted(channel.txFrequency));
    }
    return localText(QStringLiteral("信道%1（%2）"), QStringLiteral("channel %1 (%2)"))
        .arg(QString::number(channel.channel),
             frequencies.join(localText(QStringLiteral("，"), QStringLiteral(", "))));
}

QString channelList(const QList<ChannelOutsideBand>& channels) {
    QStringList entries;
    for (const ChannelOutsideBand& channel :
         channels.first(std::min<qsizetype>(channels.size(), outOfBandListedLimit))) {
        entries << channelEntry(channel);
    }
    QString list = entries.join(localText(QStringLiteral("、"), QStringLiteral("; ")));
    const qsizetype more = channels.size() - entries.size();
    if (more > 0) {
        list += more == 1
                    ? localText(QStringLiteral("，另有 1 个信道"), QStringLiteral("; and 1 more channel"))
                    : localText(QStringLiteral("，另有 %1 个信道"), QStringLiteral("; and %1 more channels"))
                          .arg(more);
    }
    return list;
}

} // namespace

bool cellOutsideBand(const ChannelRow& row, int column, BandLimits limits) {
    if (!row.isProgrammed()) {
        return false;
    }
    switch (column) {
    case ChannelTable::RxFrequencyColumn:
        return !frequencyTextInBand(row.rxFrequency, limits);
    case ChannelTable::TxFrequencyColumn:
        return !row.txFrequency.isEmpty() && !frequencyTextInBand(row.txFrequency, limits);
    default:
        return false;
    }
}

QList<ChannelOutsideBand> channelsOutsideBand(const ChannelRows& rows, BandLimits limits) {
    QList<ChannelOutsideBand> outside;
    for (int channel = 1; channel <= ChannelTable::channelCount; ++channel) {
        const ChannelRow& row = channelRow(rows, channel);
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
    const bool receive = column == ChannelTable::RxFrequencyColumn;
    return localText(QStringLiteral("%1 %2 超出频段 %3。改正之前不能写频。"),
                     QStringLiteral("The %1 %2 lies outside the band %3. Nothing can be written to a radio "
                                    "until it is corrected."))
        .arg(receive ? localText(QStringLiteral("接收频率"), QStringLiteral("receive frequency"))
                     : localText(QStringLiteral("发射频率"), QStringLiteral("transmit frequency")),
             quoted(frequency), bandText(limits));
}

QString channelsOutsideBandNotice(const QList<ChannelOutsideBand>& channels, BandLimits limits,
                                  const QString& fileName) {
    const QString list = channelList(channels);
    const QString found =
        fileName.isEmpty()
            ? localText(QStringLiteral("从对讲机读出的信道中，有频率超出频段 %1：\n%2。"),
                        QStringLiteral("Channels read from the radio lie outside its band %1:\n%2."))
                  .arg(bandText(limits), list)
            : localText(QStringLiteral("文件“%1”中，有信道的频率超出它的频段 %2：\n%3。"),
                        QStringLiteral("Channels of \"%1\" lie outside its band %2:\n%3."))
                  .arg(QDir::toNativeSeparators(fileName), bandText(limits), list);
    return found + QLatin1Char('\n') +
           localText(
               QStringLiteral("这些频率在表中以红色标出。请改正这些频率（或删除这些信道），否则不能写频。"),
               QStringLiteral("They are marked in red in the table. Correct these frequencies (or delete "
                              "these channels): until then nothing can be written to a radio."));
}

bool tellChannelsOutsideBand(Prompter& prompter, const StateSnapshot& values, const QString& fileName) {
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
