#pragma once

#include "core/records/band_limits.h"
#include "core/project/channel_csv.h"

#include <QByteArray>
#include <QList>

namespace mzc {

// Channel rows on the clipboard: the CSV text of the channels (for spreadsheets
// and other programs) and a private form with the exact values, which is the
// same CSV with one more column, "Forbid" (0 or 1): the busy lock, which the
// CSV layout has no column for.
inline constexpr char channelRowsMimeType[] = "application/x-mzc216-channels";

// The private form of the given channels (those in use among them).
QByteArray writeChannelClipboard(const ChannelRows& rows, QList<int> channels);

// Reads pasted rows into the channels from firstChannel on, by the rules of
// typed entry: the private form when there is one (its busy locks kept),
// otherwise the text.
ChannelCsvReadResult readChannelClipboard(QByteArrayView privateForm, QByteArrayView text,
                                          const ChannelRows& rows, BandLimits band, int firstChannel);

} // namespace mzc
