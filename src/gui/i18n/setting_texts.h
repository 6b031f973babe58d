#pragma once

#include "core/i18n/ui_language.h"

#include <QString>
#include <QStringList>

namespace mzc {

struct RecordField;
struct SettingRecords;

// The texts of the setting fields in a language, from the field table and the
// caption catalogue (Traditional converted from Simplified): what a window or a
// printed page shows for a setting.

// The text of one item of a field's list (the band list for the band); empty for a
// position the list does not have.
QString fieldItemText(const RecordField& field, int position, UiLanguage language);

// The items of a field's list, positions 0 .. count - 1.
QStringList fieldListItems(const RecordField& field, UiLanguage language = Language::Simplified);

// The caption that names the field on screen, without a trailing colon; empty for
// a field that no caption names.
QString settingCaption(const RecordField& field, UiLanguage language);

// The value of a field as its control shows it: the list item, "是" / "Yes" for a
// ticked box, the slider's number, the text; several texts (memories, frequency
// pairs) one a line. Empty for no selection.
QString settingValueText(const RecordField& field, const SettingRecords& records, UiLanguage language);

} // namespace mzc
