/*
 * Applies a channel CSV read to the rows and turns its result into the lines shown to the user.
 */
#include "core/project/channel_csv.h"

#include "core/records/state_snapshot.h"
#include "core/project/channel_csv_texts.h"

namespace mzc {

ChannelRows applyChannelCsv(ChannelRows rows, const ChannelCsvReadResult& result) {
    for (const ChannelCsvAccepted& accepted : result.accepted) {
        // An accepted channel outside 1..channelCount is skipped, so the index channel - 1 always
        // stays inside rows.
        if (accepted.channel >= 1 && accepted.channel <= channelCount) {
            rows[static_cast<std::size_t>(accepted.channel - 1)] = accepted.row;
        }
    }
    return rows;
}

QStringList channelCsvReport(const ChannelCsvReadResult& result) {
    if (result.refused()) {
        return {result.error};
    }
    QStringList lines;
    for (const ChannelCsvNote& note : result.notes) {
        lines.append(ChannelCsvTexts::lineNote(note.line, note.reason));
    }
    if (result.changesNothing()) {
        lines.append(ChannelCsvTexts::nothingChanged());
    }
    return lines;
}

} // namespace mzc
