#pragma once

#include <QString>

namespace mzc {

class EditingState;
struct StateSnapshot;
class Prompter;

// What choosing a band did to the channel table.
enum class BandChange {
    Unchanged, // the band the table was confirmed for: nothing asked
    Cleared,   // the user agreed: every channel is emptied
    Kept,      // the user declined: the channels and the confirmed band stay
};

// The user chose the band at a list position (0..6). When it differs from the
// confirmed band, asks whether to clear the channel table: OK empties every
// channel and confirms the band; Cancel keeps the table and goes back to the
// confirmed band, so the table and the band always agree.
BandChange chooseBand(EditingState& state, int position, Prompter& prompter);

// A read or an open set the band: confirmed first, then selected, so nothing is
// asked and nothing is cleared.
void loadBand(EditingState& state, int position);
// The same on values.
void loadBand(StateSnapshot& values, int position);

// The question asked before the channel table is cleared, and its title.
QString bandChangeQuestion();
QString bandChangeTitle();

} // namespace mzc
