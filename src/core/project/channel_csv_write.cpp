#include "core/records/state_snapshot.h"
#include "core/records/decimal_number.h"
#include "core/records/frequency_entry.h"
#include "core/project/channel_csv.h"
#include "core/project/channel_csv_columns.h"
#include "core/project/channel_csv_signalling.h"
#include "core/project/csv_text.h"

#include <algorithm>
#include <optional>

namespace mzc {

namespace {

using Col = ChannelCsvColumn;

// Frequencies and offsets are written in MHz with six decimals.
constexpr int csvDecimals = 6;

std::optional<qint64> microMHz(const QString& frequency) {
    const auto number = DecimalNumber::parse(frequency);
    return number ? number->scaled(csvDecimals) : std::nullopt;
}

// The raster the receive frequency lies on: 5 kHz where it lies on both rasters
// or on neither (the column is informative; a reader ignores it).
QString stepText(const QString& rxFrequency) {
    const auto f = parseFrequency(rxFrequency);
    const bool on5 = f && *f % 500 == 0;
    const bool on625 = f && *f % 625 == 0;
    return on625 && !on5 ? QStringLiteral("6.25") : QStringLiteral("5.00");
}

QStringList headerFields() {
    QStringList names;
    for (const char* name : channelCsvColumnNames) {
        names.append(QString::fromLatin1(name));
    }
    return names;
}

// The fields of a channel in use, or nothing when its receive frequency is not a
// number (a channel the radio could not be given either).
std::optional<QStringList> rowFields(int channel, const ChannelRow& row) {
    const auto rx = microMHz(row.rxFrequency);
    if (!rx) {
        return std::nullopt;
    }
    ChannelCsvFields fields;
    fields[Col::Location] = QString::number(channel);
    fields[Col::ReceiveFrequency] = formatScaled(*rx, csvDecimals);
    const auto tx = row.txFrequency.isEmpty() ? std::nullopt : microMHz(row.txFrequency);
    if (!tx) {
        fields[Col::Duplex] = QStringLiteral("off");
    } else if (*tx > *rx) {
        fields[Col::Duplex] = QStringLiteral("+");
    } else if (*tx < *rx) {
        fields[Col::Duplex] = QStringLiteral("-");
    }
    fields[Col::Offset] = formatScaled(tx ? (*tx > *rx ? *tx - *rx : *rx - *tx) : 0, csvDecimals);
    writeSignallingPair({row.txQtDqt, row.rxQtDqt}, fields);
    // The options as the radio receives them: only position 0 is Low power, Narrow
    // bandwidth; only position 1 is scanned.
    fields[Col::Mode] =
        row.option(ChannelOption::Bandwidth) == 0 ? QStringLiteral("NFM") : QStringLiteral("FM");
    fields[Col::TStep] = stepText(row.rxFrequency);
    fields[Col::Skip] = row.option(ChannelOption::Scan) == 1 ? QString() : QStringLiteral("S");
    fields[Col::Power] =
        row.option(ChannelOption::Power) == 0 ? QStringLiteral("1.0W") : QStringLiteral("5.0W");
    return QStringList(fields.values.begin(), fields.values.end());
}

} // namespace

QByteArray writeChannelsCsv(const ChannelRows& rows, const QList<int>& channels) {
    QList<int> order = channels;
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    QString text = csvLine(headerFields());
    for (const int channel : order) {
        if (channel < 1 || channel > channelCount || !channelRow(rows, channel).isProgrammed()) {
            continue;
        }
        if (const auto fields = rowFields(channel, channelRow(rows, channel))) {
            text += csvLine(*fields);
        }
    }
    return text.toUtf8();
}

QByteArray writeChannelsCsv(const ChannelRows& rows) {
    QList<int> all;
    for (int channel = 1; channel <= channelCount; ++channel) {
        all.append(channel);
    }
    return writeChannelsCsv(rows, all);
}

} // namespace mzc
