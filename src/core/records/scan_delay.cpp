#include "core/records/scan_delay.h"

#include "core/i18n/ui_language.h"
#include "core/records/leading_number.h"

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
    return localText(QStringLiteral("%1：只能是 %2 到 %3 秒。请改正后再按“确定”。"),
                     QStringLiteral("%1: only %2 to %3 seconds can be stored. Correct it, then press OK."))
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
    const int to = std::clamp(from + delta, minimum, maximum);
    if (to == from) {
        return std::nullopt;
    }
    return QString::number(to);
}

} // namespace mzc::ScanDelay
