/*
 * Reads a channel list given as UTF-8 comma-separated text into channel rows, leaving the rows
 * passed in unchanged. readRecords checks the size, the encoding and the header. columnPositions
 * maps the header names to columns. Each later record is given a channel, by its Location or by
 * its place after a first channel, and RowReader turns it into a row. RowReader enters the receive
 * frequency first, then Duplex and Offset, then signalling and options, because the transmit
 * frequency is built from the receive one. Each row is either accepted with its adjustment notes
 * or refused with a reason, and every note comes back sorted by line.
 */
#include "core/project/channel_csv.h"
#include "core/project/channel_csv_columns.h"
#include "core/project/channel_csv_signalling.h"
#include "core/project/channel_csv_texts.h"
#include "core/project/csv_text.h"
#include "core/project/text_excerpt.h"
#include "core/records/decimal_number.h"
#include "core/records/frequency_entry.h"
#include "core/records/state_snapshot.h"
#include "core/records/tone_entry.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <span>

namespace mzc {

namespace {

using Col = ChannelCsvColumn;
namespace Texts = ChannelCsvTexts;

// Takes the header name from channelCsvColumnNames, so messages name a column as a text's header
// would, e.g. ReceiveFrequency as "Frequency".
QString columnName(Col column) {
    return QString::fromLatin1(channelCsvColumnNames[static_cast<std::size_t>(column)]);
}

// Where each column is in the records of a text; -1 for a column the text lacks.
using ColumnPositions = std::array<qsizetype, channelCsvColumnCount>;

// Each header cell is trimmed and compared case-insensitively against every known name. The first
// cell with a name keeps it, so a repeated header is ignored, and a cell with no known name places
// nothing. E.g. " frequency ,LOCATION" puts ReceiveFrequency at 0 and Location at 1.
ColumnPositions columnPositions(const QStringList& header) {
    ColumnPositions positions;
    positions.fill(-1);
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString name = header[i].trimmed();
        for (std::size_t c = 0; c < positions.size(); ++c) {
            if (positions[c] < 0 &&
                name.compare(QLatin1String(channelCsvColumnNames[c]), Qt::CaseInsensitive) == 0) {
                positions[c] = i;
            }
        }
    }
    return positions;
}

// Copies the cell of each placed column. A record shorter than the header, or a column the header
// lacks, leaves that field empty instead of failing.
ChannelCsvFields fieldsOf(const CsvRecord& record, const ColumnPositions& positions) {
    ChannelCsvFields fields;
    for (std::size_t c = 0; c < positions.size(); ++c) {
        if (positions[c] >= 0 && positions[c] < record.fields.size()) {
            fields.values[c] = record.fields[positions[c]];
        }
    }
    return fields;
}

// A Location: plain digits, held at a million so that a huge one stays huge.
std::optional<int> locationNumber(const QString& text) {
    const QString digits = text.trimmed();
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    int value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
        // value is at most a million before this step, so value * 10 + 9 stays well inside int.
        // "12345678" reads as 1000000 and is later refused as beyond the last channel instead of
        // wrapping round.
        value = std::min(value * 10 + (c.unicode() - '0'), 1000000);
    }
    return value;
}

// Turns the fields of one row into the channel it describes, entering every
// value by the rules of typed entry in the grid.
class RowReader {
public:
    // The reader holds rows only by reference, so those rows must outlive it; they are used to
    // look up the channel a row replaces.
    RowReader(const ChannelRows& rows, BandLimits band)
        : rows_(rows)
        , band_(band) {}

    // The row for channel, with what was adjusted; nothing and the reason when refused.
    std::optional<ChannelRow> read(const ChannelCsvFields& fields, int channel, QString& refusal,
                                   QStringList& adjustments) {
        // A channel entered from empty gets the defaults of a new channel.
        entered_ = ChannelRow{};
        // The trimmed receive text is kept because readDuplex shifts the frequency as given, not
        // as it was placed on the step.
        const QString rxText = fields[Col::ReceiveFrequency].trimmed();
        // readDuplex then works on entered_ after this entry, so Duplex and Offset build on the
        // receive frequency just entered.
        if (!enter(ChannelColumns::RxFrequencyColumn, rxText, Col::ReceiveFrequency, refusal, adjustments)) {
            return std::nullopt;
        }
        bool transmits = true;
        if (!readDuplex(fields, rxText, transmits, refusal, adjustments)) {
            return std::nullopt;
        }
        // The copy is taken only after both frequencies are in. For "off", the transmit frequency
        // is cleared on the copy; entered_ is reset by the next read anyway.
        ChannelRow row = entered_;
        if (!transmits) {
            row.txFrequency.clear();
        }

        // Signalling is read after the frequencies because the Off-to-empty rule below depends on
        // whether a transmit frequency is left.
        const auto pair = readSignallingPair(fields, refusal, adjustments);
        if (!pair) {
            return std::nullopt;
        }
        // Without a transmit frequency, an Off transmit signalling is an empty cell,
        // as a read from the radio gives it.
        row.txQtDqt = row.txFrequency.isEmpty() && pair->tx.isOff() ? Signalling::empty() : pair->tx;
        row.rxQtDqt = pair->rx;

        if (!readOptions(fields, row, refusal)) {
            return std::nullopt;
        }
        // Only a programmed row now held for this channel passes on its Forbid option, so writing
        // over a channel keeps that setting while an empty one keeps the default.
        const ChannelRow& replaced = channelRow(rows_, channel);
        if (replaced.isProgrammed()) {
            row.setOption(ChannelOption::Forbid, replaced.option(ChannelOption::Forbid));
        }
        return row;
    }

private:
    // Enters a frequency into the channel being read as the grid does when it is typed.
    bool enter(int column, const QString& text, Col source, QString& refusal, QStringList& adjustments) {
        const bool receive = column == ChannelColumns::RxFrequencyColumn;
        // Text that does not parse as a decimal number never reaches enterFrequency. It is refused
        // as not a number, as is any result other than Written and OutOfBand.
        const auto typed = DecimalNumber::parse(text);
        const FrequencyEditResult result =
            typed ? enterFrequency(entered_, receive, text, band_) : FrequencyEditResult::Unchanged;
        if (result == FrequencyEditResult::OutOfBand) {
            refusal = receive ? Texts::receiveOutOfBand(textExcerpt(text), band_)
                              : Texts::transmitOutOfBand(textExcerpt(text), band_);
            return false;
        }
        if (result != FrequencyEditResult::Written) {
            refusal = Texts::frequencyNotNumber(columnName(source), textExcerpt(text));
            return false;
        }
        const QString& written = receive ? entered_.rxFrequency : entered_.txFrequency;
        // The comparison is between DecimalNumber values, so a written text that differs only in
        // form from the typed one gives no note. A value moved onto the channel step gives a note
        // naming both values.
        if (!(*DecimalNumber::parse(written) == *typed)) {
            adjustments.append(receive ? Texts::receiveMoved(textExcerpt(text), written)
                                       : Texts::transmitMoved(textExcerpt(text), written));
        }
        return true;
    }

    // Duplex "" keeps the transmit frequency of a new channel (the receive one),
    // "off" leaves none, "+"/"-" add or take Offset, "split" takes Offset itself.
    bool readDuplex(const ChannelCsvFields& fields, const QString& rxText, bool& transmits, QString& refusal,
                    QStringList& adjustments) {
        const QString duplex = fields[Col::Duplex].trimmed().toLower();
        if (duplex.isEmpty()) {
            return true;
        }
        if (duplex == QLatin1String("off")) {
            transmits = false;
            return true;
        }
        const bool split = duplex == QLatin1String("split");
        if (!split && duplex != QLatin1String("+") && duplex != QLatin1String("-")) {
            refusal = Texts::duplexNotAvailable(textExcerpt(fields[Col::Duplex].trimmed()));
            return false;
        }
        // Offset is checked for "+", "-" and "split" alike; with split it is the transmit
        // frequency itself.
        const QString offsetText = fields[Col::Offset].trimmed();
        const auto offset = DecimalNumber::parse(offsetText);
        // An offset of a million MHz or more is no frequency; the bound keeps the sums in range.
        if (!offset || offset->wholeDigits().size() > 6) {
            refusal = Texts::frequencyNotNumber(columnName(Col::Offset), textExcerpt(offsetText));
            return false;
        }
        if (split) {
            return enter(ChannelColumns::TxFrequencyColumn, offsetText, Col::Offset, refusal, adjustments);
        }
        // The receive frequency as given (it lies in the band), shifted exactly.
        const DecimalNumber rx = *DecimalNumber::parse(rxText);
        // Both numbers are scaled to the same count of decimals, from 6 to 9, so the shift is
        // exact. E.g. rx 145.5 with offset 0.6 uses 6 decimals, and "+" gives 145500000 + 600000 =
        // 146100000. An offset of at most six whole digits scaled by 10^9 stays below 10^15, far
        // inside qint64.
        const int decimals = static_cast<int>(std::clamp<qsizetype>(
            std::max(rx.fractionDigits().size(), offset->fractionDigits().size()), 6, 9));
        const qint64 a = *rx.scaled(decimals);
        const qint64 b = *offset->scaled(decimals);
        const qint64 tx = duplex == QLatin1String("+") ? a + b : a - b;
        // Only "-" can go below zero. The result is reported with its minus sign, so the refusal
        // names the value that was computed.
        if (tx < 0) {
            refusal = Texts::transmitOutOfBand(QLatin1Char('-') + formatScaled(-tx, decimals), band_);
            return false;
        }
        // The computed transmit text goes through enter like typed input, so it is checked against
        // the band and may be moved onto the step; its errors name the Offset column.
        return enter(ChannelColumns::TxFrequencyColumn, formatScaled(tx, decimals), Col::Offset, refusal,
                     adjustments);
    }

    // Mode, Power and Skip; an empty Mode keeps a new channel's bandwidth.
    static bool readOptions(const ChannelCsvFields& fields, ChannelRow& row, QString& refusal) {
        // FM sets Bandwidth 1 and NFM sets 0, in any letter case; any other non-empty text refuses
        // the row.
        const QString mode = fields[Col::Mode].trimmed();
        if (mode.compare(QLatin1String("FM"), Qt::CaseInsensitive) == 0) {
            row.setOption(ChannelOption::Bandwidth, 1);
        } else if (mode.compare(QLatin1String("NFM"), Qt::CaseInsensitive) == 0) {
            row.setOption(ChannelOption::Bandwidth, 0);
        } else if (!mode.isEmpty()) {
            refusal = Texts::modeNotAvailable(textExcerpt(mode));
            return false;
        }

        const auto power = powerPosition(fields[Col::Power]);
        if (!power) {
            refusal = Texts::powerNotReadable(textExcerpt(fields[Col::Power].trimmed()));
            return false;
        }
        row.setOption(ChannelOption::Power, *power);

        // Only S or P, in any case, turn Scan off; an empty or any other Skip leaves the channel
        // scanned.
        const QString skip = fields[Col::Skip].trimmed();
        const bool skipped = skip.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0 ||
                             skip.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0;
        row.setOption(ChannelOption::Scan, skipped ? 0 : 1);
        return true;
    }

    // 0 Low, 1 High: watts below 3 are Low; Low/L, High/H; empty is Low.
    static std::optional<qint16> powerPosition(const QString& field) {
        QString text = field.trimmed().toLower();
        if (text.isEmpty() || text == QLatin1String("low") || text == QLatin1String("l")) {
            return 0;
        }
        if (text == QLatin1String("high") || text == QLatin1String("h")) {
            return 1;
        }
        // A trailing w is dropped before parsing, so "5.0W" reads as 5.0 and gives High, while
        // "2.5" gives Low; the comparison is numeric.
        if (text.endsWith(QLatin1Char('w'))) {
            text.chop(1);
        }
        const auto watts = DecimalNumber::parse(text);
        if (!watts) {
            return std::nullopt;
        }
        return *watts < DecimalNumber::fromInteger(3) ? 0 : 1;
    }

    // rows_ is used to look up replaced channels, band_ to check every frequency entered.
    const ChannelRows& rows_;
    BandLimits band_;
    // A scratch row rebuilt by each read and filled through enter.
    ChannelRow entered_;
};

// The whole-text checks; the records of the text, or the error.
std::optional<CsvReadResult> readRecords(QByteArrayView utf8, QString& error) {
    // The size is checked on the raw bytes before decoding, so an oversized text is never decoded.
    if (utf8.size() > channelCsvMaxBytes) {
        error = Texts::textTooLarge(channelCsvMaxBytes);
        return std::nullopt;
    }
    // One invalid byte sequence fails the whole text, not just a row.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        error = Texts::notUtf8();
        return std::nullopt;
    }
    // A leading byte order mark would otherwise become part of the first header name and hide that
    // column.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    // One record beyond the data limit is allowed for the header, so tooManyRecords means more
    // than channelCsvMaxRows data rows.
    CsvReadResult csv = readCsv(text, {channelCsvMaxRows + 1, channelCsvMaxFields});
    if (csv.tooManyRecords) {
        error = Texts::tooManyRows(channelCsvMaxRows);
        return std::nullopt;
    }
    if (csv.records.empty()) {
        error = Texts::emptyText();
        return std::nullopt;
    }
    // Only faults in the header fail the whole text; faults in data records are reported per row
    // later.
    const CsvRecord& header = csv.records.front();
    if (header.unterminatedQuote || header.tooManyFields) {
        error = Texts::headerNotReadable(channelCsvMaxFields);
        return std::nullopt;
    }
    return csv;
}

} // namespace

ChannelCsvReadResult readChannelsCsv(QByteArrayView utf8, const ChannelRows& rows, BandLimits band,
                                     ChannelCsvNumbering numbering) {
    ChannelCsvReadResult result;
    const auto csv = readRecords(utf8, result.error);
    if (!csv) {
        return result;
    }
    const ColumnPositions positions = columnPositions(csv->records.front().fields);
    QStringList missing;
    // Location is required even when numbering does not go by location.
    for (const Col required : {Col::Location, Col::ReceiveFrequency}) {
        if (positions[static_cast<std::size_t>(required)] < 0) {
            missing.append(columnName(required));
        }
    }
    if (!missing.isEmpty()) {
        result.error = Texts::missingColumns(missing.join(QStringLiteral(", ")));
        return result;
    }

    const auto dataRecords = std::span(csv->records).subspan(1);
    // Unreadable records are skipped in the search for Location 0, so a broken row cannot shift
    // the numbering of the others.
    const auto readable = [](const CsvRecord& r) { return !r.unterminatedQuote && !r.tooManyFields; };
    // Import: when any row has Location 0, every location counts from 0.
    const bool fromZero =
        numbering.kind == ChannelCsvNumbering::Kind::ByLocation &&
        std::any_of(dataRecords.begin(), dataRecords.end(), [&](const CsvRecord& r) {
            return readable(r) && locationNumber(fieldsOf(r, positions)[Col::Location]) == 0;
        });

    RowReader reader(rows, band);
    const auto refuse = [&result](int line, const QString& reason) {
        result.notes.push_back({ChannelCsvNote::Kind::Refused, line, reason});
    };
    // k counts every data record, refused ones included, so under the other numbering a refused
    // row still uses up its channel: with firstChannel 3, the third data record goes to channel 5.
    for (std::size_t k = 0; k < dataRecords.size(); ++k) {
        const CsvRecord& record = dataRecords[k];
        if (record.unterminatedQuote) {
            refuse(record.line, Texts::unterminatedQuote());
            continue;
        }
        if (record.tooManyFields) {
            refuse(record.line, Texts::tooManyFields(channelCsvMaxFields));
            continue;
        }
        const ChannelCsvFields fields = fieldsOf(record, positions);
        int channel = numbering.firstChannel + static_cast<int>(k);
        if (numbering.kind == ChannelCsvNumbering::Kind::ByLocation) {
            const auto location = locationNumber(fields[Col::Location]);
            if (!location) {
                refuse(record.line, Texts::locationNotNumber(textExcerpt(fields[Col::Location].trimmed())));
                continue;
            }
            // E.g. when some row has Location 0, Location 0 becomes channel 1 and 15 becomes 16;
            // when none does, Location 1 is channel 1.
            channel = *location + (fromZero ? 1 : 0);
        }
        // Covers both numberings: a first channel near the end runs past the last channel, and a
        // Location held at 1000000 lands here.
        if (channel < 1 || channel > channelCount) {
            refuse(record.line, Texts::beyondLastChannel(channel, channelCount));
            continue;
        }

        QString refusal;
        QStringList adjustments;
        const auto row = reader.read(fields, channel, refusal, adjustments);
        if (!row) {
            refuse(record.line, refusal);
            continue;
        }
        // Two rows for one channel: the later wins; the earlier is reported as replaced.
        const auto earlier =
            std::find_if(result.accepted.begin(), result.accepted.end(),
                         [channel](const ChannelCsvAccepted& a) { return a.channel == channel; });
        // The earlier row loses its adjustment notes and gets a refusal naming the later line, so
        // accepted keeps at most one entry per channel.
        if (earlier != result.accepted.end()) {
            const int earlierLine = earlier->line;
            std::erase_if(result.notes, [earlierLine](const ChannelCsvNote& n) {
                return n.line == earlierLine && n.kind == ChannelCsvNote::Kind::Adjusted;
            });
            refuse(earlierLine, Texts::replacedByLaterRow(channel, record.line));
            result.accepted.erase(earlier);
        }
        for (const QString& adjustment : adjustments) {
            result.notes.push_back({ChannelCsvNote::Kind::Adjusted, record.line, adjustment});
        }
        result.accepted.push_back({record.line, channel, *row});
    }
    // Notes are appended in processing order, and refusals for replaced rows are added late under
    // earlier lines. The stable sort orders them by line and keeps each line's notes in the order
    // they were added.
    std::stable_sort(result.notes.begin(), result.notes.end(),
                     [](const ChannelCsvNote& a, const ChannelCsvNote& b) { return a.line < b.line; });
    return result;
}

} // namespace mzc
