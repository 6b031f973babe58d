#pragma once

#include "core/records/band_limits.h"
#include "core/records/channel_row.h"
#include "core/records/state_snapshot.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace mzc {

// Channels as comma-separated values: the plain-text form of the channel
// clipboard and of channel export and import, in the column layout that radio
// programmers and spreadsheets exchange (Location, Name, Frequency, Duplex, ...).

// The most a reader takes: larger texts, more rows or wider rows are refused.
inline constexpr qsizetype channelCsvMaxBytes = 1024 * 1024;
inline constexpr qsizetype channelCsvMaxRows = 1000;  // data rows, blank ones not counted
inline constexpr qsizetype channelCsvMaxFields = 256; // fields of one row

// The header and one row per channel in use, in channel order, as UTF-8 without
// a byte-order mark, lines ended by CR LF. With a list of channels (a selection),
// only those of them that are in use, each under its own channel number.
QByteArray writeChannelsCsv(const ChannelRows& rows);
QByteArray writeChannelsCsv(const ChannelRows& rows, const QList<int>& channels);

// Where the rows of a text go.
struct ChannelCsvNumbering {
    enum class Kind {
        ByLocation,  // import: Location 1..16 is the channel; when a row has Location 0, n is channel n + 1
        FromChannel, // paste: row k of the text goes to firstChannel + k, whatever its Location
    };
    Kind kind = Kind::ByLocation;
    int firstChannel = 1;

    static ChannelCsvNumbering byLocation() { return {}; }
    static ChannelCsvNumbering fromChannel(int first) { return {Kind::FromChannel, first}; }
};

// A row that was read and will replace a channel.
struct ChannelCsvAccepted {
    int line = 0;    // where the row begins in the text, counted from 1 (the header is line 1)
    int channel = 0; // 1..16
    ChannelRow row;
};

// A row that was refused, or accepted with a value adjusted, and why, in the
// interface language.
struct ChannelCsvNote {
    enum class Kind { Refused, Adjusted };
    Kind kind = Kind::Refused;
    int line = 0;
    QString reason;

    friend bool operator==(const ChannelCsvNote&, const ChannelCsvNote&) = default;
};

struct ChannelCsvReadResult {
    // Set when the whole text is refused (too large, not UTF-8, no header with
    // Location and Frequency, too many rows); nothing else is filled then.
    QString error;
    std::vector<ChannelCsvAccepted> accepted; // in the order of the text, one per channel
    std::vector<ChannelCsvNote> notes;        // in line order

    bool refused() const { return !error.isEmpty(); }
    // Nothing would change: the text was refused or every row was.
    bool changesNothing() const { return accepted.empty(); }
};

// Reads channels from UTF-8 text (a byte-order mark, CR LF or LF line ends and
// quoted fields allowed), every value entered by the rules of typed entry in the
// grid for the band `band`. A row keeps the busy lock of the channel it replaces
// when that channel is in use, and gets a new channel's lock otherwise. Two rows
// for one channel: the later is accepted, the earlier reported.
ChannelCsvReadResult readChannelsCsv(QByteArrayView utf8, const ChannelRows& rows, BandLimits band,
                                     ChannelCsvNumbering numbering);

// The rows with the channels that the accepted rows name replaced, and no other.
ChannelRows applyChannelCsv(ChannelRows rows, const ChannelCsvReadResult& result);

// What to tell the user about a read: the error of a refused text, otherwise one
// "Line n: reason" per note, and a last line saying that nothing changed when
// every row was refused. Empty when every row was accepted as it was.
QStringList channelCsvReport(const ChannelCsvReadResult& result);

} // namespace mzc
