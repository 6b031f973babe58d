#pragma once

#include <QStringList>

namespace mzc {

class EditingState;

// The frequencies a write would send that lie outside a band (a position of the
// band list): the receive and transmit frequencies of every channel in use, then
// those of every test frequency pair, each as an entry of the refusal message
// ("channel 3: RX 520.00000"). A frequency is inside when low <= f < high in
// whole MHz, the test of frequency entry; a text that is no number is outside.
// Empty when everything fits.
QStringList frequenciesOutsideBand(const EditingState& state, int band);

} // namespace mzc
