/*
 * Builds and reads the private clipboard form of channel rows: the channel CSV with a trailing
 * Forbid column that carries each row's busy lock. Writing appends that column line by line to the
 * output of writeChannelsCsv. Reading lets readChannelsCsv accept the rows, then parses the same
 * text again as raw CSV to find the Forbid value on each accepted row's line.
 */
#include "core/project/channel_clipboard.h"

#include "core/records/state_snapshot.h"
#include "core/project/csv_text.h"

#include <QHash>
#include <algorithm>

namespace mzc {

namespace {

const QString forbidColumn = QStringLiteral("Forbid");

} // namespace

QByteArray writeChannelClipboard(const ChannelRows& rows, QList<int> channels) {
    // Sorted and without duplicates, so inUse lists the channels in the order of the CSV's data
    // rows, one per channel in use.
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    const QStringList lines = QString::fromUtf8(writeChannelsCsv(rows, channels)).split(QStringLiteral("\r\n"));
    QList<int> inUse;
    for (const int channel : channels) {
        if (channel >= 1 && channel <= channelCount && channelRow(rows, channel).isProgrammed()) {
            inUse << channel;
        }
    }
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) {
            continue;
        }
        const QString extra = i == 0 ? forbidColumn
                                     : QString::number(channelRow(rows, inUse.value(i - 1)).option(ChannelOption::Forbid));
        out += lines[i] + QLatin1Char(',') + extra + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

ChannelCsvReadResult readChannelClipboard(QByteArrayView privateForm, QByteArrayView text,
                                          const ChannelRows& rows, BandLimits band, int firstChannel) {
    const auto numbering = ChannelCsvNumbering::fromChannel(firstChannel);
    if (privateForm.isEmpty()) {
        return readChannelsCsv(text, rows, band, numbering);
    }
    ChannelCsvReadResult result = readChannelsCsv(privateForm, rows, band, numbering);
    if (!result.error.isEmpty()) {
        return result;
    }
    // The busy locks, by the line each row begins on.
    const CsvReadResult records = readCsv(QString::fromUtf8(privateForm),
                                          CsvLimits{channelCsvMaxRows + 1, channelCsvMaxFields});
    if (records.records.empty()) {
        return result;
    }
    const qsizetype column = records.records.front().fields.indexOf(forbidColumn, 0);
    // Without a Forbid header, the accepted rows keep the locks that readChannelsCsv gave them.
    if (column < 0) {
        return result;
    }
    QHash<int, qint16> forbidByLine;
    for (const CsvRecord& record : records.records) {
        if (column < record.fields.size()) {
            // Any value but "1" counts as no lock; keyed by the record's first line, which matches
            // ChannelCsvAccepted::line for the same row.
            forbidByLine.insert(record.line, record.fields[column] == QLatin1String("1") ? 1 : 0);
        }
    }
    for (ChannelCsvAccepted& accepted : result.accepted) {
        if (forbidByLine.contains(accepted.line)) {
            accepted.row.setOption(ChannelOption::Forbid, forbidByLine.value(accepted.line));
        }
    }
    return result;
}

} // namespace mzc
