#pragma once

#include "core/records/band_limits.h"

#include <QChar>
#include <QString>
#include <optional>

namespace mzc {

struct ChannelRow;
class Prompter;

// A frequency as a whole number of 10 Hz steps: the fifth decimal of MHz.
using Frequency = qint64;
inline constexpr int frequencyDecimals = 5;
inline constexpr Frequency frequencyStepsPerMHz = 100000;
// The frequency editor takes at most a three-digit MHz part, the point and five decimals.
inline constexpr int frequencyTextLength = 9;

// The frequency of a text in plain decimal notation, rounded half up to five
// decimals; nothing when the text is not a number.
std::optional<Frequency> parseFrequency(const QString& text);
// "ddd.ddddd".
QString formatFrequency(Frequency frequency);

// Moves a frequency down onto the channel raster: to the nearer lower point of
// the 5 kHz and the 6.25 kHz raster; a frequency on either raster stays.
Frequency snapFrequency(Frequency frequency);

// Whether a typed character may enter the frequency editor: digits and the
// decimal point. Control characters (backspace, editing keys) are not filtered.
bool frequencyKeyAllowed(QChar c);

// What ending a frequency edit did.
enum class FrequencyEditResult {
    Written,   // the snapped frequency is in the cell (a new channel got its defaults)
    Deleted,   // the receive frequency was emptied: the channel is cleared
    Unchanged, // empty transmit frequency or not a number: the cell keeps its text
    OutOfBand, // outside the band: the cell keeps its text (the grid says why)
};

// Enters a typed frequency into the receive or transmit cell of a channel, as
// the grid does: an empty receive text deletes the channel (the row is left for
// the caller to clear), an empty transmit text or one that is not a number
// changes nothing, a value outside the band limits is refused, any other is
// snapped onto the raster; a first receive frequency gives the channel its
// defaults. Never asks the user anything.
FrequencyEditResult enterFrequency(ChannelRow& row, bool receive, const QString& text, BandLimits limits);

// The out-of-band message in the current language, naming the band's limits
// (the lower one included, the upper one not) and the way out.
QString outOfBandText(BandLimits limits);
// Shows the out-of-band message (OK only, no icon, the application title).
void tellOutOfBand(Prompter& prompter, BandLimits limits);

} // namespace mzc
