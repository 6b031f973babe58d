#pragma once

#include <QList>
#include <QString>

namespace mzc {

struct StateSnapshot;

// A frequency a write would send that lies outside the radio's band.
struct OutOfBandFrequency {
    enum class Source { Channel, TestPair };
    Source source = Source::Channel;
    int number = 0;      // the channel or test frequency pair, 1..16
    bool receive = true; // RX, otherwise TX
    QString frequency;   // as the values hold it

    friend bool operator==(const OutOfBandFrequency&, const OutOfBandFrequency&) = default;
};

// The frequencies a write would send that lie outside a band (a position of the
// band list): the receive and transmit frequencies of every channel in use, then
// those of every test frequency pair. A frequency is inside when low <= f < high
// in whole MHz, the test of frequency entry; a text that is no number is outside.
// Empty when everything fits.
QList<OutOfBandFrequency> frequenciesOutsideBand(const StateSnapshot& values, int band);

} // namespace mzc
