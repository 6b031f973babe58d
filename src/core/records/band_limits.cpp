/*
 * Derives a band's whole-MHz limits from the digits of its list text and tests frequencies against
 * them, including the lower limit and excluding the upper.
 */
#include "core/records/band_limits.h"

#include "core/records/band_list.h"
#include "core/records/decimal_number.h"

namespace mzc {

namespace {

// The value of the digits a text begins with, 0 when it begins with none.
int leadingNumber(QStringView text) {
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            break;
        }
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

BandLimits bandLimitsFromText(const QString& listText) {
    const QStringView text(listText);
    // For "136-174MHz", positions 0..2 give 136 and 4..6 give 174, skipping the hyphen at 3.
    return {leadingNumber(text.mid(0, 3)), leadingNumber(text.mid(4, 3))};
}

BandLimits bandLimits(int model) {
    // An index outside 0..bandCount - 1 falls back to band 0, so bandText is never called out of
    // range.
    return bandLimitsFromText(bandText(model >= 0 && model < bandCount ? model : 0));
}

bool inBand(const DecimalNumber& frequency, BandLimits limits) {
    return frequency >= DecimalNumber::fromInteger(limits.low) &&
           frequency < DecimalNumber::fromInteger(limits.high);
}

bool frequencyTextInBand(const QString& text, BandLimits limits) {
    const auto value = DecimalNumber::parse(text);
    // A text that fails to parse gives false.
    return value && inBand(*value, limits);
}

} // namespace mzc
