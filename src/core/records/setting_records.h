#pragma once

#include "core/records/function_settings.h"
#include "core/records/embedded_info.h"
#include "core/records/key_settings.h"
#include "core/records/optional_functions.h"
#include "core/records/power_calibration.h"
#include "core/records/test_frequencies.h"

namespace mzc {

// The band and function settings and the five setting records: everything the
// radio holds apart from the channel table. The editing state and its snapshots
// both are these records, so copying them never lists the members.
struct SettingRecords {
    FunctionSettings functionSettings;
    OptionalFunctions optionalFunctions;
    KeySettings keySettings;
    EmbeddedInfo embeddedInfo;
    TestFrequencies testFrequencies;
    PowerCalibration powerCalibration;

    friend bool operator==(const SettingRecords&, const SettingRecords&) = default;
};

} // namespace mzc
