#pragma once

#include "core/records/record_fields.h"
#include "core/records/setting_records.h"

#include <QString>
#include <array>

namespace mzc {

// The values that make one radio of a fleet itself: the name the dealer gives
// the unit, its DTMF identity (the ID code, and the start and end codes sent as
// PTT ID) and its two lines of embedded information. Empty where not given.
struct UnitValues {
    QString unit;
    QString idCode;
    QString startCode;
    QString endCode;
    QString infoLine1;
    QString infoLine2;

    friend bool operator==(const UnitValues&, const UnitValues&) = default;
};

// The identity the records carry (the unit's name is not in the radio: empty).
UnitValues identityOf(const SettingRecords& records);

// The records with a unit's identity: every value the unit gives replaces the
// records' own; a value the unit leaves empty keeps it.
SettingRecords withUnit(SettingRecords records, const UnitValues& unit);

// The fields that belong to the radio itself rather than to the plan it
// carries: kept from the radio when its channels and settings are updated from
// a project. Keys of the field table; every field of the power calibration
// belongs to the radio too (radioOwnSections).
inline constexpr std::array<const char*, 6> radioOwnFieldKeys{
    "idCode", "launchStartCode", "launchEndCode", "infoLine1", "infoLine2", "testFrequencies"};
inline constexpr std::array<RecordSection, 1> radioOwnSections{RecordSection::PowerCalibration};

// Whether a field of the table belongs to the radio itself.
bool isRadioOwnField(const RecordField& field);

// The records an update writes: everything from the project, except the fields
// that belong to the radio, which keep what the radio holds.
SettingRecords keepingRadioOwn(SettingRecords fromProject, const SettingRecords& fromRadio);

} // namespace mzc
