#pragma once

#include <QString>

namespace mzc {

class DecimalNumber;

// The frequency limits of a band in whole MHz: low is included, high is not.
struct BandLimits {
    int low = 0;
    int high = 0;

    friend bool operator==(const BandLimits&, const BandLimits&) = default;
};

// The limits a band list text gives: characters 1..3 and 5..7 read as numbers
// ("136-174MHz" -> 136, 174). A part that does not begin with digits reads as 0.
BandLimits bandLimitsFromText(const QString& listText);

// The most frequencies outside the band that a message names one by one (the
// notice on opening such a table, a write's refusal); the rest are counted.
inline constexpr int outOfBandListedLimit = 10;

// The limits of the band at a position of the band list (0..6); positions
// outside the list give the limits of the first band.
BandLimits bandLimits(int model);

// Whether a typed frequency in MHz lies in the band: the lower limit is
// included, the upper one is not. The test takes the value as typed, before any
// move onto a channel raster.
bool inBand(const DecimalNumber& frequency, BandLimits limits);
// The same test for a stored frequency text; a text that is no number is outside.
bool frequencyTextInBand(const QString& text, BandLimits limits);

} // namespace mzc
