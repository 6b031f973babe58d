#pragma once

namespace mzc {

// Transmit power calibration, slider values: any byte.
struct PowerCalibration {
    int txHightPower = 208;
    int txLowPower = 92;

    friend bool operator==(const PowerCalibration&, const PowerCalibration&) = default;
};

} // namespace mzc
