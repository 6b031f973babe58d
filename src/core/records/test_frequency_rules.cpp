/*
 * Finishes edits of the test-frequency grid in whole units, so that raster snapping is exact. Each
 * edit end first handles an empty text and the cell's unchanged text, then applies the shared
 * parse-and-band refusal. Only then does it read the value, snap it down to a raster and format
 * the row. Receive takes whichever raster lies nearer below; transmit follows the raster of the
 * receive frequency.
 */
#include "core/records/test_frequency_rules.h"

#include "core/records/decimal_number.h"
#include "core/records/leading_number.h"

namespace mzc::TestFrequencyRules {

namespace {

constexpr int significantDigits = 15;

// Zero and every single-digit n count as one digit. rasterRemainder only passes whole >= 1.
int digitCount(Units n) {
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

// Whether fraction / step, rounded half up to `decimals` decimals, is 0 or 1.
// fraction is in 1..step-1, so from seven decimals on the fraction always survives.
bool roundsToWhole(Units fraction, Units step, int decimals) {
    if (decimals <= 0) {
        return true;
    }
    if (decimals >= 7) {
        return false;
    }
    Units scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // Rounding half up, the quotient rounds to 0 when the fraction is below half of 10^-decimals,
    // and to 1 when step - fraction is at most half of it. For example, with step 1000 and
    // decimals 2: fraction 4 gives 800 < 1000, which is whole. Fraction 996 gives 800 <= 1000,
    // also whole. Fraction 5 gives 1000, which is not below 1000, so it is not whole.
    return 2 * fraction * scale < step || 2 * (step - fraction) * scale <= step;
}

} // namespace

Units cellValue(QStringView text) {
    return leadingNumberUnits(text, 8, valueLimit);
}

Units rasterRemainder(Units v, Units step) {
    Q_ASSERT(step > 0);
    // Below one step the whole value is the remainder. For example, 400000 units against 5 kHz
    // stays 400000.
    if (v < step) {
        return v;
    }
    const Units whole = v / step;
    const Units fraction = v - whole * step;
    if (fraction == 0 || roundsToWhole(fraction, step, significantDigits - digitCount(whole))) {
        return 0;
    }
    return fraction;
}

QString formatFrequency(Units v) {
    const bool negative = v < 0;
    const Units magnitude = negative ? -v : v;
    // Rounds the magnitude to tens of hertz (1000 units), half up. For example, 14512345678
    // becomes 14512346, which prints as "145.12346".
    const Units tenHertz = (magnitude + 500) / 1000;
    const QString digits =
        QStringLiteral("%1.%2").arg(tenHertz / 100'000).arg(tenHertz % 100'000, 5, 10, QLatin1Char('0'));
    // A value that rounds to zero prints without a minus sign.
    return negative && tenHertz != 0 ? QLatin1Char('-') + digits : digits;
}

bool canEdit(const TestFrequencyPair& row, int column) {
    switch (column) {
    case 1:
        return true;
    case 2:
        return !row.rxFrequency.isEmpty();
    default:
        return false;
    }
}

std::optional<FrequencyEditResult> refusal(const QString& typed, BandLimits band) {
    const auto number = DecimalNumber::parse(typed);
    if (!number) {
        return FrequencyEditResult::Unchanged;
    }
    if (!inBand(*number, band)) {
        return FrequencyEditResult::OutOfBand;
    }
    return std::nullopt;
}

EditEnd endReceiveEdit(const TestFrequencyPair& row, const QString& typed, BandLimits band) {
    if (typed.isEmpty()) {
        return {{}, FrequencyEditResult::Deleted};
    }
    if (typed == row.rxFrequency) {
        return {row, FrequencyEditResult::Unchanged};
    }
    if (const auto refused = refusal(typed, band)) {
        return {row, *refused};
    }
    const Units v = cellValue(typed);
    const Units r5 = rasterRemainder(v, step5kHz);
    const Units r625 = rasterRemainder(v, step6250Hz);
    // Snaps down by the smaller remainder; on a tie the r625 branch wins. For example, 14500600000
    // (145.006 MHz) has r5 = 100000 and r625 = 600000, so both cells get "145.00500".
    const QString text = formatFrequency(r5 >= r625 ? v - r625 : v - r5);
    return {{text, text}, FrequencyEditResult::Written};
}

EditEnd endTransmitEdit(const TestFrequencyPair& row, const QString& typed, BandLimits band) {
    if (typed.isEmpty()) {
        // Emptying the transmit cell copies the receive text as it stands, without passing it
        // through refusal.
        return {{row.rxFrequency, row.rxFrequency}, FrequencyEditResult::Written};
    }
    if (typed == row.txFrequency) {
        return {row, FrequencyEditResult::Unchanged};
    }
    if (const auto refused = refusal(typed, band)) {
        return {row, *refused};
    }
    const Units step = rasterRemainder(cellValue(row.rxFrequency), step6250Hz) == 0 ? step6250Hz : step5kHz;
    const Units v = cellValue(typed);
    // Only the transmit cell takes the new text; the receive text is kept.
    return {{row.rxFrequency, formatFrequency(v - rasterRemainder(v, step))}, FrequencyEditResult::Written};
}

} // namespace mzc::TestFrequencyRules
