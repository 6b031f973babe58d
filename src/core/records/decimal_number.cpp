/*
 * Implements exact decimal numbers on digit strings. Parsing normalizes a number into whole digits
 * without leading zeros and fraction digits without trailing zeros. Comparison and scaling then
 * work on those strings alone. formatted chains scaled and formatScaled, so rounding happens once,
 * on the digits, before any integer is written out.
 */
#include "core/records/decimal_number.h"

#include <algorithm>

namespace mzc {

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// An all-zero string becomes empty, which is how a zero whole part is stored.
QString trimmedLeadingZeros(QStringView digits) {
    qsizetype i = 0;
    while (i < digits.size() && digits.at(i) == QLatin1Char('0')) {
        ++i;
    }
    return digits.mid(i).toString();
}

QString trimmedTrailingZeros(QStringView digits) {
    qsizetype n = digits.size();
    while (n > 0 && digits.at(n - 1) == QLatin1Char('0')) {
        --n;
    }
    return digits.left(n).toString();
}

} // namespace

// Reading starts at index 0, so leading spaces make it fail; parse trims first.
std::optional<DecimalNumber> DecimalNumber::parseLeading(QStringView text, qsizetype* consumed) {
    qsizetype i = 0;
    const qsizetype wholeStart = i;
    while (i < text.size() && isDigit(text.at(i))) {
        ++i;
    }
    const QStringView whole = text.mid(wholeStart, i - wholeStart);
    QStringView fraction;
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        const qsizetype fractionStart = i + 1;
        qsizetype j = fractionStart;
        while (j < text.size() && isDigit(text.at(j))) {
            ++j;
        }
        fraction = text.mid(fractionStart, j - fractionStart);
        // The point is consumed only when a digit stands on one side of it. "7.x" consumes 2 and
        // ".5" consumes 2, while a lone "." is no number.
        if (!whole.isEmpty() || !fraction.isEmpty()) {
            i = j;
        }
    }
    if (whole.isEmpty() && fraction.isEmpty()) {
        return std::nullopt;
    }
    DecimalNumber n;
    n.whole_ = trimmedLeadingZeros(whole);
    n.fraction_ = trimmedTrailingZeros(fraction);
    // consumed is written only on success; on nullopt it keeps its previous value.
    if (consumed) {
        *consumed = i;
    }
    return n;
}

// Succeeds only when the whole trimmed text is one number. In "12.5a" the leading 12.5 consumes 4
// of 5 characters, so the text is rejected.
std::optional<DecimalNumber> DecimalNumber::parse(QStringView text) {
    const QStringView t = text.trimmed();
    qsizetype consumed = 0;
    auto n = parseLeading(t, &consumed);
    if (!n || consumed != t.size()) {
        return std::nullopt;
    }
    return n;
}

DecimalNumber DecimalNumber::fromInteger(qint64 value) {
    DecimalNumber n;
    // Zero is stored as empty whole digits, matching the parsed form, so fromInteger(0) ==
    // parse("0").
    n.whole_ = value == 0 ? QString() : QString::number(value);
    return n;
}

int DecimalNumber::compare(const DecimalNumber& other) const {
    // Whole digits carry no leading zeros, so a longer whole part means a larger number. Equal
    // lengths are then compared digit by digit as text.
    if (whole_.size() != other.whole_.size()) {
        return whole_.size() < other.whole_.size() ? -1 : 1;
    }
    if (const int c = whole_.compare(other.whole_); c != 0) {
        return c < 0 ? -1 : 1;
    }
    // Fractions are padded with zeros to a common width, so 0.5 equals 0.50 and 0.5 is greater
    // than 0.49.
    const qsizetype width = std::max(fraction_.size(), other.fraction_.size());
    const int c = fraction_.leftJustified(width, QLatin1Char('0'))
                      .compare(other.fraction_.leftJustified(width, QLatin1Char('0')));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::optional<qint64> DecimalNumber::scaled(int decimals) const {
    // 18 digits always fit into a qint64.
    if (whole_.size() + decimals > 18) {
        return std::nullopt;
    }
    const QString kept = fraction_.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    qint64 value = 0;
    for (const QChar c : whole_ + kept) {
        value = value * 10 + (c.unicode() - '0');
    }
    // Only the first dropped digit decides the rounding. For 435.0125 with 3 decimals, kept "012"
    // gives 435012, and the next digit 5 rounds it up to 435013; with 2 decimals the dropped 2
    // leaves 43501.
    if (fraction_.size() > decimals && fraction_.at(decimals) >= QLatin1Char('5')) {
        ++value;
    }
    return value;
}

std::optional<QString> DecimalNumber::formatted(int decimals) const {
    const auto value = scaled(decimals);
    if (!value) {
        return std::nullopt;
    }
    return formatScaled(*value, decimals);
}

// Splits by 10^decimals: (5, 2) gives whole 0 and remainder 5, padded to "05", so the result is
// "0.05".
QString formatScaled(qint64 value, int decimals) {
    qint64 unit = 1;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10;
    }
    QString text = QString::number(value / unit);
    if (decimals > 0) {
        text += QLatin1Char('.') + QStringLiteral("%1").arg(value % unit, decimals, 10, QLatin1Char('0'));
    }
    return text;
}

} // namespace mzc
