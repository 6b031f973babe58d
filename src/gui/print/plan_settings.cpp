#include "gui/print/plan_settings.h"

#include "core/i18n/traditional.h"
#include "core/records/record_fields.h"
#include "gui/i18n/setting_texts.h"

namespace mzc {

namespace {

// A value as the page shows it: a dash where the control shows nothing (no
// selection, an empty box).
QString shownValue(const QString& text) {
    return text.isEmpty() ? QStringLiteral("—") : text;
}

// The caption of a field; the field's English name where no caption names it.
QString captionOf(const RecordField& field, UiLanguage language) {
    const QString caption = settingCaption(field, language);
    return caption.isEmpty() ? QString::fromLatin1(field.name) : caption;
}

// "Auto-dial memory n": the memories are cells of a grid that no caption names.
QString memoryCaption(int memory, UiLanguage language) {
    const QString simplified = QStringLiteral("自动拨号存储 %1").arg(memory);
    if (language == Language::Simplified) {
        return simplified;
    }
    return language == Language::Traditional ? toTraditional(simplified)
                                             : QStringLiteral("Auto-dial memory %1").arg(memory);
}

} // namespace

QList<PlanSetting> functionSettingTexts(const StateSnapshot& state, UiLanguage language) {
    QList<PlanSetting> settings;
    for (const RecordField& field : recordFields) {
        // The band has a line of its own at the top of the page.
        if (field.section != RecordSection::FunctionSettings || field.form == ImageForm::BandCode) {
            continue;
        }
        settings.append({captionOf(field, language), shownValue(settingValueText(field, state, language))});
    }
    return settings;
}

QList<PlanSetting> changedOptionalFunctionTexts(const StateSnapshot& state, UiLanguage language) {
    const SettingRecords startup;
    QList<PlanSetting> settings;
    for (const RecordField& field : recordFields) {
        if (field.section != RecordSection::OptionalFunctions) {
            continue;
        }
        if (field.holdsPosition()) {
            if (field.positionOf(state) != field.positionOf(startup)) {
                settings.append(
                    {captionOf(field, language), shownValue(settingValueText(field, state, language))});
            }
            continue;
        }
        if (field.form == ImageForm::DialTexts) {
            // Each memory that changed, by its number.
            for (int k = 0; k < field.elementCount(); ++k) {
                if (field.textOf(state, k) != field.textOf(startup, k)) {
                    settings.append({memoryCaption(k + 1, language), shownValue(field.textOf(state, k))});
                }
            }
            continue;
        }
        if (field.textOf(state, 0) != field.textOf(startup, 0)) {
            settings.append({captionOf(field, language), shownValue(field.textOf(state, 0))});
        }
    }
    return settings;
}

} // namespace mzc
