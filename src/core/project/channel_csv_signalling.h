#pragma once

#include "core/records/signalling.h"
#include "core/project/channel_csv_columns.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mzc {

// The transmit and receive signalling of one channel.
struct SignallingPair {
    Signalling tx;
    Signalling rx;
};

// Writes the pair into the columns Tone .. CrossMode: Off/Off is an empty Tone,
// a CTCSS tone sent alone is Tone, the same tone both ways TSQL, the same DCS
// code both ways DTCS, any other pair Cross. Columns the pair does not use hold
// 88.5, 88.5, 023, NN, 023, Tone->Tone. An empty cell writes as Off.
void writeSignallingPair(const SignallingPair& pair, ChannelCsvFields& fields);

// The pair that the columns Tone .. CrossMode give, every value entered as if
// typed into a signalling cell (a CTCSS tone 67.0 .. 254.1, a DCS code of octal
// digits up to 777, polarity N or R); or, when a value cannot be read, nothing
// and the reason in refusal. A signalling that cannot be read is never taken as Off.
// Every value stored otherwise than given (a tone rounded to one decimal) and
// every value the radio's tone list lacks is added to adjustments, once.
std::optional<SignallingPair> readSignallingPair(const ChannelCsvFields& fields, QString& refusal,
                                                 QStringList& adjustments);

} // namespace mzc
