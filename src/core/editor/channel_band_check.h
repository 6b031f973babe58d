#pragma once

#include "core/records/band_limits.h"
#include "core/records/state_snapshot.h"

#include <QList>
#include <QString>

namespace mzc {

class Prompter;

// Channels whose frequencies lie outside the band of their own table: a file
// made elsewhere, an old copy or a radio can hold them, though the grid never
// takes such a frequency. The grid marks their cells, the user is told when
// such a table is opened or read, and a write refuses them.

// A channel in use with its frequencies that lie outside the band (an empty
// text where that frequency is inside).
struct ChannelOutsideBand {
    int channel = 0;
    QString rxFrequency;
    QString txFrequency;

    friend bool operator==(const ChannelOutsideBand&, const ChannelOutsideBand&) = default;
};

// Whether a cell is the receive or transmit frequency of a channel in use and
// lies outside the band (the test of frequency entry; a text that is no number
// is outside).
bool cellOutsideBand(const ChannelRow& row, int column, BandLimits limits);
// Every channel in use with a frequency outside the band, in channel order.
QList<ChannelOutsideBand> channelsOutsideBand(const ChannelRows& rows, BandLimits limits);

// The tooltip of a marked cell: which frequency, the band, and that a write refuses it.
QString cellOutsideBandText(int column, const QString& frequency, BandLimits limits);
// The notice after an open or a read: the channels (at most ten, then how many
// more), where they are marked and the way out. fileName names the project or
// the copy that was opened; empty for a read from the radio.
QString channelsOutsideBandNotice(const QList<ChannelOutsideBand>& channels, BandLimits limits,
                                  const QString& fileName);
// Shows the notice when a channel of the values lies outside their band; true when it did.
bool tellChannelsOutsideBand(Prompter& prompter, const StateSnapshot& values, const QString& fileName);

} // namespace mzc
