#pragma once

#include "core/records/tone_entry.h"

namespace mzc {

class ChannelTable;
class Prompter;

// Writes a tone into the signalling cell (column 2 or 4) of a channel.
void writeTone(ChannelTable& table, int channel, int column, const Signalling& tone);

// What ending the edit of a signalling cell did.
enum class ToneEditResult {
    Written,   // the cell holds the tone of the text (perhaps the one it held)
    Unchanged, // the editor was emptied: the cell keeps its tone
    Refused,   // not a tone the cell takes: the message was shown, the cell keeps its tone
};

// Ends the edit of a signalling cell (column 2 or 4 of channel 1..16) with the
// editor's text: the Off entry of the current list texts, a CTCSS tone or a DCS
// code (endToneEdit). A text that is none of them is said through the prompter.
ToneEditResult endToneCellEdit(ChannelTable& table, int channel, int column, const QString& text,
                               Prompter& prompter);

} // namespace mzc
