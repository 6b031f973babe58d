/*
 * Turns a scan delay box text into whole seconds and builds on that value the OK check, the
 * refusal message, the up/down position and the text after a click. Every function goes through
 * value, so all of them read a text the same way.
 */
#include "core/records/scan_delay.h"

#include "core/records/leading_number.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace mzc::ScanDelay {

int value(QStringView text) {
    return static_cast<int>(leadingNumberUnits(text, 0, std::numeric_limits<int>::max()));
}

bool withinRange(QStringView text) {
    const int seconds = value(text);
    return seconds >= minimum && seconds <= maximum;
}

QString outOfRangeText(const QString& caption) {
    return QCoreApplication::translate("mzc::ScanDelay", "%1：只能是 %2 到 %3 秒。请改正后再按“确定”。")
        .arg(caption)
        .arg(minimum)
        .arg(maximum);
}

QString shownText(const QString& text) {
    return text.isEmpty() ? QStringLiteral("0") : text;
}

int controlValue(QStringView text) {
    return std::clamp(value(text), minimum, maximum);
}

std::optional<QString> step(QStringView text, int delta) {
    const int from = controlValue(text);
    // The start is clamped as well as the result, so a typed 400 counts as 300. With delta +1 that
    // gives 300 to 300, which returns nothing. A text of 0 with -1 returns nothing as well.
    const int to = std::clamp(from + delta, minimum, maximum);
    if (to == from) {
        return std::nullopt;
    }
    return QString::number(to);
}

} // namespace mzc::ScanDelay
