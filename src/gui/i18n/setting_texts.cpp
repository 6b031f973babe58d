/*
 * Turns a field of the record table into the texts a window or page shows. List items come from
 * the band list for band fields, otherwise from the caption catalogue keyed by the field's window
 * and control names. Captions come from the catalogue without their trailing colons, and values
 * are formatted by the field's control kind. settingValueText and fieldListItems both build on
 * fieldItemText.
 */
#include "gui/i18n/setting_texts.h"

#include "core/editor/band_list.h"
#include "core/records/record_fields.h"
#include "gui/i18n/caption_catalogue.h"

namespace mzc {

namespace {

// Button ids of the message boxes whose captions say yes and no.
constexpr int yesButton = 6;
constexpr int noButton = 7;

} // namespace

QString fieldItemText(const RecordField& field, int position, UiLanguage language) {
    // Both ends are guarded, so a stored position beyond the list gives an empty text rather than
    // a catalogue lookup.
    if (position < 0 || position >= field.count) {
        return {};
    }
    if (field.form == ImageForm::BandCode) {
        return bandText(position);
    }
    return catalogueText(QString::fromLatin1(field.widget.window), QString::fromLatin1(field.widget.control), -1,
                         CaptionProperty::ListItem, position, language);
}

QStringList fieldListItems(const RecordField& field, UiLanguage language) {
    QStringList items;
    for (int position = 0; position < field.count; ++position) {
        items.append(fieldItemText(field, position, language));
    }
    return items;
}

QString settingCaption(const RecordField& field, UiLanguage language) {
    if (*field.widget.caption == '\0') {
        return {};
    }
    QString text = catalogueText(QString::fromLatin1(field.widget.window), QString::fromLatin1(field.widget.caption),
                                 -1, CaptionProperty::Text, -1, language);
    // Either colon character is cut, repeatedly, so "Band:" becomes "Band"; trimmed then drops a
    // space that stood before the colon.
    while (text.endsWith(u':') || text.endsWith(QChar(0xFF1A))) {
        text.chop(1);
    }
    return text.trimmed();
}

QString settingValueText(const RecordField& field, const SettingRecords& records, UiLanguage language) {
    if (field.holdsPosition()) {
        const auto position = selectedPosition(field, records);
        if (!position) {
            return {};
        }
        switch (field.widget.kind) {
        case FieldControl::CheckBox:
            // Any position other than 0 counts as ticked and shows the Yes caption, 0 shows No; a
            // language without the caption gives an empty text.
            return buttonCaption(*position != 0 ? yesButton : noButton, language).value_or(QString());
        case FieldControl::Slider:
            return QString::number(*position);
        default:
            return fieldItemText(field, *position, language);
        }
    }
    QStringList texts;
    if (field.form == ImageForm::FrequencyPairs) {
        // Each pair takes two consecutive elements: with field.count 3, elements 0 and 1, 2 and 3,
        // 4 and 5 make three "a / b" lines.
        for (int pair = 0; pair < field.count; ++pair) {
            texts.append(field.textOf(records, 2 * pair) + QStringLiteral(" / ") + field.textOf(records, 2 * pair + 1));
        }
    } else {
        for (int k = 0; k < field.elementCount(); ++k) {
            texts.append(field.textOf(records, k));
        }
    }
    return texts.join(u'\n');
}

} // namespace mzc
