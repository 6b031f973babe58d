#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace mzc {

// A non-negative number in plain decimal notation ("435", "435.0125", ".5", "7."),
// kept as its digits so that comparisons and rounding are exact: no binary
// fraction ever touches a frequency or a tone. The decimal point is "." whatever
// the machine's locale.
class DecimalNumber {
public:
    // Digits with at most one decimal point and at least one digit; surrounding
    // spaces are ignored. Anything else (signs, exponents, separators) is not a number.
    static std::optional<DecimalNumber> parse(QStringView text);
    // The longest leading part of text that is a number, if text begins with one.
    static std::optional<DecimalNumber> parseLeading(QStringView text, qsizetype* consumed = nullptr);
    static DecimalNumber fromInteger(qint64 value);

    // -1, 0 or 1, exactly.
    int compare(const DecimalNumber& other) const;
    friend bool operator<(const DecimalNumber& a, const DecimalNumber& b) { return a.compare(b) < 0; }
    friend bool operator<=(const DecimalNumber& a, const DecimalNumber& b) { return a.compare(b) <= 0; }
    friend bool operator>(const DecimalNumber& a, const DecimalNumber& b) { return a.compare(b) > 0; }
    friend bool operator>=(const DecimalNumber& a, const DecimalNumber& b) { return a.compare(b) >= 0; }
    friend bool operator==(const DecimalNumber& a, const DecimalNumber& b) { return a.compare(b) == 0; }

    // The number times 10^decimals, rounded half up; nothing when it does not fit.
    std::optional<qint64> scaled(int decimals) const;
    // The number rounded half up to the given count of decimals, as text ("0.00000").
    std::optional<QString> formatted(int decimals) const;

    const QString& wholeDigits() const { return whole_; } // without leading zeros; "" for zero
    const QString& fractionDigits() const { return fraction_; } // without trailing zeros

private:
    QString whole_;
    QString fraction_;
};

// A scaled integer written with the given count of decimals: (43512500, 5) -> "435.12500".
QString formatScaled(qint64 value, int decimals);

} // namespace mzc
