#pragma once

#include <QString>
#include <array>

namespace mzc {

// The columns of a channel list as comma-separated values, in the order they are
// written; a reader finds them by name in any order. ReceiveFrequency is the
// column named "Frequency".
enum class ChannelCsvColumn : int {
    Location,
    Name,
    ReceiveFrequency,
    Duplex,
    Offset,
    Tone,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    UrCall,
    Rpt1Call,
    Rpt2Call,
    DvCode
};
inline constexpr int channelCsvColumnCount = 21;
static_assert(static_cast<int>(ChannelCsvColumn::DvCode) + 1 == channelCsvColumnCount);

inline constexpr std::array<const char*, channelCsvColumnCount> channelCsvColumnNames{
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// The values of one row, indexed by column; a column a text lacks reads as empty.
struct ChannelCsvFields {
    std::array<QString, channelCsvColumnCount> values;

    const QString& operator[](ChannelCsvColumn column) const {
        return values[static_cast<std::size_t>(column)];
    }
    QString& operator[](ChannelCsvColumn column) { return values[static_cast<std::size_t>(column)]; }
};

} // namespace mzc
