#include "core/plan/plan_settings.h"

#include "core/records/field_texts.h"
#include "core/records/record_fields.h"
#include "core/records/scan_priority_rules.h"
#include "core/plan/page_text.h"

#include <array>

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
    return pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "自动拨号存储 %1")).arg(memory);
}

// The scan priority as the page shows it: a fixed priority with the channel it is
// fixed on ("Fixed, channel 5"), which the list alone does not say.
QString priorityText(const RecordField& field, const SettingRecords& records, UiLanguage language) {
    const QString priority = shownValue(settingValueText(field, records, language));
    if (records.optionalFunctions.priority != ScanPriorityRules::fixedPriority) {
        return priority;
    }
    const int channel = records.optionalFunctions.preferredChannel + 1; // position n is channel n + 1
    return priority + pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "，信道 %1")).arg(channel);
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
        if (&field == &recordField("preferredChannel") &&
            state.optionalFunctions.priority == ScanPriorityRules::fixedPriority) {
            continue; // the priority's line names the channel
        }
        if (&field == &recordField("priority")) {
            if (field.positionOf(state) != field.positionOf(startup)) {
                settings.append({captionOf(field, language), priorityText(field, state, language)});
            }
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

QList<PlanSetting> embeddedInfoTexts(const StateSnapshot& state, UiLanguage language) {
    const std::array lines{&state.embeddedInfo.infoLine1, &state.embeddedInfo.infoLine2};
    QList<PlanSetting> settings;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!lines[k]->trimmed().isEmpty()) {
            settings.append({pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "第 %1 行")).arg(k + 1),
                             *lines[k]});
        }
    }
    return settings;
}

QList<PlanTestFrequency> testFrequenciesInUse(const StateSnapshot& state) {
    QList<PlanTestFrequency> inUse;
    const auto& pairs = state.testFrequencies.pairs;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        if (!pairs[k].rxFrequency.isEmpty() || !pairs[k].txFrequency.isEmpty()) {
            inUse.append({static_cast<int>(k) + 1, pairs[k].rxFrequency, pairs[k].txFrequency});
        }
    }
    return inUse;
}

} // namespace mzc
