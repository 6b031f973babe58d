#include "gui/print/plan_settings.h"

#include "gui/i18n/caption_catalogue.h"

#include <array>

namespace mzc {

namespace {

// The list item text of a position, or a dash where the list has no such item
// (no selection, or a value the list does not hold).
QString listItemText(const char* window, const char* list, int position, UiLanguage language) {
    const QString text = catalogueText(QString::fromLatin1(window), QString::fromLatin1(list), -1,
                                       CaptionProperty::ListItem, position, language);
    return text.isEmpty() ? QStringLiteral("—") : text;
}

QString captionText(const char* window, const char* control, UiLanguage language) {
    return catalogueText(QString::fromLatin1(window), QString::fromLatin1(control), -1, CaptionProperty::Text,
                         -1, language);
}

struct FunctionRow {
    const char* label;
    const char* list;
    int FunctionSettings::*field;
};

// The function settings frame of the main window, top to bottom.
constexpr std::array<FunctionRow, 6> functionRows{{
    {"Label4", "Combo2", &FunctionSettings::language},
    {"Label5", "Combo3", &FunctionSettings::timeOut},
    {"Label1", "Combo4", &FunctionSettings::timeOutWarn},
    {"Label6", "Combo9", &FunctionSettings::squelchGrade},
    {"Label7", "Combo6", &FunctionSettings::batterySave},
    {"Label8", "Combo7", &FunctionSettings::beep},
}};

// An optional function that the catalogue has a caption for: the caption's
// control, and the list whose items show its value (nullptr for a text box, whose
// text is the value; "check" for a check box).
struct OptionalRow {
    const char* caption;
    const char* list;
    int OptionalFunctions::*position;
    QString OptionalFunctions::*text;
};

constexpr std::array<OptionalRow, 15> optionalRows{{
    {"Label8", "Combo6", &OptionalFunctions::voxFunction, nullptr},
    {"Label10", "Combo7", &OptionalFunctions::voxGbin, nullptr},
    {"Label9", "Combo8", &OptionalFunctions::voxDelayTime, nullptr},
    {"Label7", "Combo9", &OptionalFunctions::voxVolumeControl, nullptr},
    {"Check3", "check", &OptionalFunctions::cancelOperation, nullptr},
    {"Check4", "check", &OptionalFunctions::receivedBannedVox, nullptr},
    {"Label14", "Combo11", &OptionalFunctions::priority, nullptr},
    {"Label15", "Combo12", &OptionalFunctions::preferredChannel, nullptr},
    {"Label17", "Combo13", &OptionalFunctions::retraceTimeA, nullptr},
    {"Label16", "Combo14", &OptionalFunctions::retraceTimeB, nullptr},
    {"Label18", "Combo15", &OptionalFunctions::returnChannel, nullptr},
    {"Label19", nullptr, nullptr, &OptionalFunctions::scanReceiveDelayTime},
    {"Label20", nullptr, nullptr, &OptionalFunctions::scanLaunchDelayTime},
    {"Label4", "Combo4", &OptionalFunctions::pttId, nullptr},
    {"Label11", "Combo10", &OptionalFunctions::startupBeep, nullptr},
}};

QString optionalValueText(const OptionalRow& row, const OptionalFunctions& values, UiLanguage language) {
    if (row.text) {
        return values.*row.text;
    }
    const int position = values.*row.position;
    if (QLatin1String(row.list) == QLatin1String("check")) {
        // A check box shows as the Off / On items of the window's own lists.
        return listItemText("Form5", "Combo6", position, language);
    }
    const QString item = catalogueText(QStringLiteral("Form5"), QString::fromLatin1(row.list), -1,
                                       CaptionProperty::ListItem, position, language);
    return item.isEmpty() ? QString::number(position) : item;
}

} // namespace

QList<PlanSetting> functionSettingTexts(const StateSnapshot& state, UiLanguage language) {
    QList<PlanSetting> settings;
    for (const FunctionRow& row : functionRows) {
        settings.append({captionText("Form1", row.label, language),
                         listItemText("Form1", row.list, state.functionSettings.*row.field, language)});
    }
    return settings;
}

QList<PlanSetting> changedOptionalFunctionTexts(const StateSnapshot& state, UiLanguage language) {
    const OptionalFunctions startup;
    QList<PlanSetting> settings;
    for (const OptionalRow& row : optionalRows) {
        const bool differs = row.text ? state.optionalFunctions.*row.text != startup.*row.text
                                      : state.optionalFunctions.*row.position != startup.*row.position;
        if (differs) {
            settings.append({captionText("Form5", row.caption, language),
                             optionalValueText(row, state.optionalFunctions, language)});
        }
    }
    return settings;
}

} // namespace mzc
