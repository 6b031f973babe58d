/*
 * Moves the per-radio identity between records and unit values, and keeps the radio's own fields
 * when a project's settings are written. identityOf and withUnit cover the five identity texts.
 * keepingRadioOwn walks the field table and copies every field named by radioOwnSections or
 * radioOwnFieldKeys from the radio's records over the project's.
 */
#include "core/records/radio_identity.h"

#include <algorithm>
#include <string_view>

namespace mzc {

UnitValues identityOf(const SettingRecords& records) {
    UnitValues identity;
    identity.idCode = records.optionalFunctions.idCode;
    identity.startCode = records.optionalFunctions.launchStartCode;
    identity.endCode = records.optionalFunctions.launchEndCode;
    identity.infoLine1 = records.embeddedInfo.infoLine1;
    identity.infoLine2 = records.embeddedInfo.infoLine2;
    return identity;
}

SettingRecords withUnit(SettingRecords records, const UnitValues& unit) {
    // An empty unit value leaves the record's text unchanged, so a unit can override some codes
    // and keep the rest.
    const auto take = [](QString& field, const QString& value) {
        if (!value.isEmpty()) {
            field = value;
        }
    };
    take(records.optionalFunctions.idCode, unit.idCode);
    take(records.optionalFunctions.launchStartCode, unit.startCode);
    take(records.optionalFunctions.launchEndCode, unit.endCode);
    take(records.embeddedInfo.infoLine1, unit.infoLine1);
    take(records.embeddedInfo.infoLine2, unit.infoLine2);
    return records;
}

bool isRadioOwnField(const RecordField& field) {
    // A field belongs to the radio if its whole section does (power calibration) or if its key is
    // listed.
    return std::find(radioOwnSections.begin(), radioOwnSections.end(), field.section) !=
               radioOwnSections.end() ||
           std::any_of(radioOwnFieldKeys.begin(), radioOwnFieldKeys.end(),
                       [&](const char* key) { return std::string_view(key) == field.key; });
}

SettingRecords keepingRadioOwn(SettingRecords fromProject, const SettingRecords& fromRadio) {
    for (const RecordField& field : recordFields) {
        if (!isRadioOwnField(field)) {
            continue;
        }
        // Position fields copy one int. Text fields copy each element, so testFrequencies copies
        // both frequencies of every pair.
        if (field.holdsPosition()) {
            field.positionRef(fromProject) = field.positionOf(fromRadio);
            continue;
        }
        for (int element = 0; element < field.elementCount(); ++element) {
            field.textRef(fromProject, element) = field.textOf(fromRadio, element);
        }
    }
    return fromProject;
}

} // namespace mzc
