/*
 * Reads the number at the start of a text as a whole count of 10^-decimals units, clamped to the
 * range ±limit. findNumber splits off leading blanks, a sign, the integer digits and the fraction
 * digits. leadingNumberUnits then accumulates the kept digits with saturation and rounds on the
 * dropped ones. Anything after the number is ignored, and a text without digits gives 0.
 */
#include "core/records/leading_number.h"

namespace mzc {

namespace {

struct NumberSpan {
    bool negative = false;
    QStringView integerDigits;
    QStringView fractionDigits;
};

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int digitValue(QChar c) {
    return c.unicode() - u'0';
}

// Splits the leading number of a text into its parts; false when there is none.
bool findNumber(QStringView text, NumberSpan& span) {
    qsizetype i = 0;
    // Only spaces and tabs are skipped. A sign must come directly before the digits or the point.
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        span.negative = text[i] == u'-';
        ++i;
    }
    const qsizetype integerStart = i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    span.integerDigits = text.sliced(integerStart, i - integerStart);
    if (i < text.size() && text[i] == u'.') {
        ++i;
        const qsizetype fractionStart = i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        span.fractionDigits = text.sliced(fractionStart, i - fractionStart);
    }
    // "." or a lone sign has no digits and counts as no number, while "-.5" and "7." do count.
    return !span.integerDigits.isEmpty() || !span.fractionDigits.isEmpty();
}

} // namespace

qint64 leadingNumberUnits(QStringView text, int decimals, qint64 limit) {
    Q_ASSERT(decimals >= 0 && limit > 0);
    NumberSpan span;
    if (!findNumber(text, span)) {
        return 0;
    }
    // The kept digits: the whole part and the first `decimals` digits of the fraction.
    qint64 magnitude = 0;
    bool saturated = false;
    auto append = [&](int digit) {
        if (saturated) {
            return;
        }
        // This is the same test as magnitude * 10 + digit > limit, done without overflow. With
        // limit 1000, magnitude 100 and digit 1: 100 > 999 / 10 = 99, so the value saturates at
        // 1000. With digit 0: 100 > 100 is false, and the result is 1000.
        if (magnitude > (limit - digit) / 10) {
            magnitude = limit;
            saturated = true;
            return;
        }
        magnitude = magnitude * 10 + digit;
    };
    for (const QChar c : span.integerDigits) {
        append(digitValue(c));
    }
    for (int k = 0; k < decimals; ++k) {
        // Missing fraction digits count as zeros: "3" with two decimals gives 300.
        append(k < span.fractionDigits.size() ? digitValue(span.fractionDigits[k]) : 0);
    }
    // Rounding on the dropped digits: above one half up, exactly one half to even.
    if (!saturated && span.fractionDigits.size() > decimals) {
        const QStringView dropped = span.fractionDigits.sliced(decimals);
        const int first = digitValue(dropped.front());
        bool restNonZero = false;
        for (const QChar c : dropped.sliced(1)) {
            restNonZero = restNonZero || c != u'0';
        }
        // With two decimals, "12.345" keeps 1234. The dropped digit is exactly 5 and 1234 is even,
        // so it stays 1234. "12.355" keeps 1235, which is odd, so it rounds to 1236.
        const bool up = first > 5 || (first == 5 && (restNonZero || magnitude % 2 == 1));
        if (up) {
            // Rounding up never goes past limit.
            magnitude = magnitude < limit ? magnitude + 1 : limit;
        }
    }
    // The sign is applied last, so the result lies in -limit..limit and "-0" gives 0.
    return span.negative ? -magnitude : magnitude;
}

} // namespace mzc
