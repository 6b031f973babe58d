#pragma once

#include "core/i18n/ui_language.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace mzc {

struct RecordField;
struct SettingRecords;

// The texts of the setting fields: each field's caption and the items of its list,
// source texts of the interface catalogues (the product's Simplified Chinese) in the
// context of the class that shows the field. What a window, the function panel or a
// printed page shows for a setting, in any language, without a widget.

// One text of a field: its caption (position -1, control: the captioning label) or
// an item of its list (control: the list).
struct FieldText {
    QString window;      // objectName of the field's window ("Form5")
    QString control;     // objectName of the list, or of the label that captions the field
    int position = -1;   // the list position; -1 for the caption
    const char* context; // the translation context
    const char* source;  // the source text ("%1 秒" for a numbered item)
    QString argument;    // fills %1 (the number of a numbered item); empty when none

    // The text in a language, from that language's catalogue.
    QString text(UiLanguage language) const;
    // The source text with its argument: the Simplified Chinese a window is built with.
    QString designed() const;
};

// Every field text, built once.
const QList<FieldText>& fieldTexts();

// The text of one item of a field's list (the band list for the band); empty for a
// position the list does not have.
QString fieldItemText(const RecordField& field, int position, UiLanguage language);

// The items of a field's list, positions 0 .. count - 1.
QStringList fieldListItems(const RecordField& field, UiLanguage language = Language::Simplified);

// The caption of a field as its label shows it; empty for a field no caption names.
QString fieldCaptionText(const RecordField& field, UiLanguage language);

// The caption that names the field on screen, without a trailing colon; empty for
// a field that no caption names.
QString settingCaption(const RecordField& field, UiLanguage language);

// What names a field, or one text of a field of several texts (element as the
// field table numbers them; -1 for the whole field), wherever the program names
// it: the caption of its label, or for a field that no label captions the name
// its window gives it ("嵌入信息第 1 行", "测试频率", "自动拨号存储器 3",
// "测试频率 2 接收频率"). The English field name only for a field the windows
// never name.
QString shownFieldName(const RecordField& field, int element, UiLanguage language);

// The value of one text of a field (element) or of a position field as the
// editor shows it: settingValueText for a position, the delay box's text for a
// scan delay, the text itself otherwise.
QString shownElementValue(const RecordField& field, const SettingRecords& records, int element,
                          UiLanguage language);

// The value of a field as its control shows it: the list item, "是" / "Yes" for a
// ticked box, the slider's number, the text; several texts (memories, frequency
// pairs) one a line. Empty for no selection.
QString settingValueText(const RecordField& field, const SettingRecords& records, UiLanguage language);

} // namespace mzc
