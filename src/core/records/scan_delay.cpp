#include "core/records/scan_delay.h"

#include "core/records/leading_number.h"

#include <algorithm>
#include <limits>

namespace mzc::ScanDelay {

int value(QStringView text) {
    return static_cast<int>(leadingNumberUnits(text, 0, std::numeric_limits<int>::max()));
}

int controlValue(QStringView text) { return std::clamp(value(text), minimum, maximum); }

std::optional<QString> step(QStringView text, int delta) {
    const int from = controlValue(text);
    const int to = std::clamp(from + delta, minimum, maximum);
    if (to == from) {
        return std::nullopt;
    }
    return QString::number(to);
}

} // namespace mzc::ScanDelay
