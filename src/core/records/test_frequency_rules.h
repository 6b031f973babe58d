#pragma once

#include "core/records/band_limits.h"
#include "core/records/frequency_entry.h"
#include "core/records/test_frequencies.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace mzc {

// Frequencies of the test-frequency grid in exact integer arithmetic.
//
// A value is held in units of 1e-8 MHz (0.01 Hz): the number a cell text starts
// with, rounded at the eighth decimal (halves to even), held within +-1e10 MHz.
// Both raster steps are whole numbers of units (5 kHz = 500000, 6.25 kHz =
// 625000), so every remainder and every raster point is exact.
//
// The remainder is 0 when v / step "has no fractional part when written with at
// most 15 significant digits". In units, v / step = n + R / step with a whole n
// and 0 <= R < step. With k the number of digits of n, 15 significant digits
// leave 15 - k decimals for R / step, and the quotient counts as whole exactly
// when R / step rounded (half up) to that many decimals is 0 or 1. Because R and
// step are whole units, R / step is 0 or at least 1 / 625000, so for every
// frequency below 5000 MHz (n of at most six digits, nine decimals kept) this is
// simply R == 0; only far larger values lose a fraction to the 15 digits.
namespace TestFrequencyRules {
using Units = qint64;
inline constexpr Units unitsPerMhz = 100'000'000;
inline constexpr Units step5kHz = 500'000;
inline constexpr Units step6250Hz = 625'000;
inline constexpr Units valueLimit = 10'000'000'000 * unitsPerMhz;

// The value of a cell text in units (0 when the text does not start with a number).
Units cellValue(QStringView text);

// The part of v above the next lower multiple of step: v itself when v < step,
// 0 when v / step is whole at 15 significant digits, otherwise v - n * step for
// the smallest n >= 1 with v - n * step < step.
Units rasterRemainder(Units v, Units step);

// A value written with the pattern "0.00000" (rounded to 10 Hz, halves away from zero).
QString formatFrequency(Units v);

// Whether an edit of a grid column may start: the transmit column (2) only in a
// row whose receive frequency is not empty; column 0 never.
bool canEdit(const TestFrequencyPair& row, int column);

// What ending an edit of a cell did, and the row after it.
struct EditEnd {
    TestFrequencyPair row;
    // Written: the new frequency is in the row. Deleted: the receive cell was
    // emptied and so is the row. Unchanged: the text is the cell's own or not a
    // number, and the row keeps its texts. OutOfBand: the typed value lies outside the band and the
    // row keeps its texts; the caller shows the channel grid's out-of-band
    // message (tellOutOfBand).
    FrequencyEditResult result;
};

// The test of a typed frequency, the same as in the channel grid: the text is a
// number in plain decimal notation, and its value as typed lies in the band
// (lower limit included, upper not). Nothing when it passes.
std::optional<FrequencyEditResult> refusal(const QString& typed, BandLimits band);

// The edit of the receive cell of `row` ended with `typed`. An empty text
// empties the row; the cell's own text (an edit that changed nothing) and a
// text the test refuses leave the row as it was; otherwise
// the value moves down onto the nearer of the two rasters (ties to 6.25 kHz)
// and both cells show it.
EditEnd endReceiveEdit(const TestFrequencyPair& row, const QString& typed, BandLimits band);

// The edit of the transmit cell of `row` ended with `typed`. An empty text takes
// the receive text; the cell's own text and a text the test refuses leave the
// row as it was; otherwise
// the value moves down onto the raster of the receive frequency (6.25 kHz when
// that lies on it, else 5 kHz).
EditEnd endTransmitEdit(const TestFrequencyPair& row, const QString& typed, BandLimits band);
} // namespace TestFrequencyRules

} // namespace mzc
