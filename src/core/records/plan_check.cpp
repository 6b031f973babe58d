/*
 * Checks a plan snapshot against the rule table and turns the results into text. checkPlan walks
 * the programmed channels, the test frequency pairs and the scan priority, gathering channel or
 * pair numbers for each rule; each non-empty list becomes one PlanFinding. Findings are appended
 * in rule-table order and then stably sorted by grade. PlanFinding::text looks its rule up in
 * planRules, chooses the single or several wording, and fills "%1" with a number list in the
 * requested language.
 */
#include "core/records/plan_check.h"

#include "core/i18n/interface_texts.h"
#include "core/records/band_limits.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace mzc {

// clang-format off
const std::array<PlanRuleDescription, 8> planRules{{
    {PlanRule::OutOfBand, CheckGrade::Error, "out-of-band",
     QT_TRANSLATE_NOOP("mzc::PlanCheck", "信道 %1 的频率超出频段范围，不能写频。"),
     QT_TRANSLATE_NOOP("mzc::PlanCheck", "信道 %1 的频率均超出频段范围，不能写频。")},
    {PlanRule::TestFrequencyOutOfBand, CheckGrade::Error, "test-frequency-out-of-band",
     QT_TRANSLATE_NOOP("mzc::PlanCheck", "测试频率 %1 超出频段范围，不能写频。"),
     QT_TRANSLATE_NOOP("mzc::PlanCheck", "测试频率 %1 均超出频段范围，不能写频。")},
    // A group of channels: always two or more.
    {PlanRule::SameReceiveDifferentSignalling, CheckGrade::Warning, "same-receive-different-signalling",
     QT_TRANSLATE_NOOP("mzc::PlanCheck", "信道 %1 的接收频率相同，但接收亚音频不同。")},
    {PlanRule::TransmitToneWithoutReceiveTone, CheckGrade::Warning, "transmit-tone-without-receive-tone",
     QT_TRANSLATE_NOOP("mzc::PlanCheck", "中继信道 %1 发射时带亚音频，接收时却不带。"),
     QT_TRANSLATE_NOOP("mzc::PlanCheck", "中继信道 %1 发射时都带亚音频，接收时却都不带。")},
    // The one priority channel.
    {PlanRule::PriorityChannelFree, CheckGrade::Warning, "priority-channel-free",
     QT_TRANSLATE_NOOP("mzc::PlanCheck", "扫描的优先信道 %1 是空信道。")},
    // Two or more channels alike.
    {PlanRule::DuplicateChannels, CheckGrade::Warning, "duplicate-channels",
     QT_TRANSLATE_NOOP("mzc::PlanCheck", "信道 %1 完全相同。")},
    {PlanRule::NoScannedChannel, CheckGrade::Note, "no-scanned-channel",
     QT_TRANSLATE_NOOP("mzc::PlanCheck", "没有信道加入扫描。")},
    {PlanRule::NoChannel, CheckGrade::Note, "no-channel",
     QT_TRANSLATE_NOOP("mzc::PlanCheck", "计划中没有信道。")},
}};
// clang-format on

namespace {

// The scan option position of a scanned channel and the priority choices of the optional functions.
constexpr qint16 scanned = 1;
// Matches OptionalFunctions::priority, where position 0 means no priority.
constexpr int noPriority = 0;

// An empty signalling and an explicit "off" both count as no signalling.
bool hasSignalling(const Signalling& signalling) {
    return !signalling.isEmpty() && !signalling.isOff();
}

// Zero-based index to one-based number; test pairs are numbered the same way.
int channelNumber(std::size_t index) {
    return static_cast<int>(index) + 1;
}

// The numbers as a list in a language: "1、2 和 3", "1, 2 and 3".
QString numberList(const QList<int>& numbers, UiLanguage language) {
    // The separator before the last number differs from the earlier ones: {3, 5, 9} gives "3、5 和
    // 9", {4} gives "4", and an empty list gives an empty text.
    QString list;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            list +=
                i + 1 < numbers.size()
                    ? translatedText(language, "mzc::PlanCheck", QT_TRANSLATE_NOOP("mzc::PlanCheck", "、"))
                    : translatedText(language, "mzc::PlanCheck", QT_TRANSLATE_NOOP("mzc::PlanCheck", " 和 "));
        }
        list += QString::number(numbers[i]);
    }
    return list;
}

} // namespace

const PlanRuleDescription& planRuleDescription(PlanRule rule) {
    // Each of the eight PlanRule values has exactly one table entry, so the search always finds a
    // match and the result is dereferenced directly.
    return *std::find_if(planRules.begin(), planRules.end(),
                         [rule](const PlanRuleDescription& description) { return description.rule == rule; });
}

int PlanFinding::firstChannel() const {
    // TestFrequencyOutOfBand numbers are test pairs, not channels, so it points to no channel.
    return rule == PlanRule::TestFrequencyOutOfBand || numbers.isEmpty() ? 0 : numbers.constFirst();
}

QString noFindingText(UiLanguage language) {
    return translatedText(language, "mzc::PlanCheck",
                          QT_TRANSLATE_NOOP("mzc::PlanCheck", "计划检查没有发现问题。"));
}

QString PlanFinding::text() const {
    return text(uiLanguage());
}

QString PlanFinding::text(UiLanguage language) const {
    const PlanRuleDescription& description = planRuleDescription(rule);
    // The plural wording is used only when the finding names more than one number and the rule has
    // one. For example, DuplicateChannels {2, 7} uses its single text.
    const bool several = numbers.size() > 1 && description.textForSeveral;
    const QString words =
        translatedText(language, "mzc::PlanCheck", several ? description.textForSeveral : description.text);
    // Whole-plan findings (NoChannel, NoScannedChannel) carry no numbers, and their texts have no
    // "%1" to fill.
    return numbers.isEmpty() ? words : words.arg(numberList(numbers, language));
}

QList<PlanFinding> checkPlan(const StateSnapshot& plan) {
    const BandLimits band = bandLimits(plan.functionSettings.model);
    const auto& rows = plan.channels;
    QList<PlanFinding> findings;
    // An empty list adds nothing, so a rule that found no channel gives no finding.
    const auto add = [&](PlanRule rule, QList<int> numbers) {
        if (!numbers.isEmpty()) {
            findings.append({rule, std::move(numbers)});
        }
    };

    QList<int> outOfBand;
    QList<int> repeaterTone;
    QList<int> programmed;
    bool anyScanned = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChannelRow& row = rows[i];
        // Free rows take part in no per-channel rule and do not count as programmed.
        if (!row.isProgrammed()) {
            continue;
        }
        programmed << channelNumber(i);
        anyScanned = anyScanned || row.option(ChannelOption::Scan) == scanned;
        // An empty transmit frequency is not checked. Only a receive frequency, or a transmit
        // frequency that is present, can put a channel out of band.
        if (!frequencyTextInBand(row.rxFrequency, band) ||
            (!row.txFrequency.isEmpty() && !frequencyTextInBand(row.txFrequency, band))) {
            outOfBand << channelNumber(i);
        }
        // A repeater channel is one whose transmit text is present and differs from its receive
        // text. The comparison is on the texts, not on their numeric values.
        if (!row.txFrequency.isEmpty() && row.txFrequency != row.rxFrequency && hasSignalling(row.txQtDqt) &&
            !hasSignalling(row.rxQtDqt)) {
            repeaterTone << channelNumber(i);
        }
    }
    add(PlanRule::OutOfBand, outOfBand);

    QList<int> testOutOfBand;
    for (std::size_t pair = 0; pair < plan.testFrequencies.pairs.size(); ++pair) {
        const auto& frequencies = plan.testFrequencies.pairs[pair];
        for (const QString& text : {frequencies.rxFrequency, frequencies.txFrequency}) {
            if (!text.isEmpty() && !frequencyTextInBand(text, band)) {
                // A pair is listed once even when both of its frequencies are out of band, because
                // of the break.
                testOutOfBand << channelNumber(pair);
                break;
            }
        }
    }
    add(PlanRule::TestFrequencyOutOfBand, testOutOfBand);

    // Channels sharing a receive frequency: one finding for each group whose receive signalling differs.
    QList<int> grouped;
    // Every channel placed in a group is remembered in grouped, so later members do not start
    // their own group. For example, if channels 1, 4 and 6 share a receive frequency, only i = 0
    // builds the group {1, 4, 6}.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isProgrammed() || grouped.contains(channelNumber(i))) {
            continue;
        }
        QList<int> group{channelNumber(i)};
        bool differs = false;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[j].isProgrammed() && rows[j].rxFrequency == rows[i].rxFrequency) {
                group << channelNumber(j);
                // Each member is compared with the group's first channel. The flag is set exactly
                // when not all members match, and a single channel can never set it.
                differs = differs || !(rows[j].rxQtDqt == rows[i].rxQtDqt);
            }
        }
        grouped << group;
        if (differs) {
            add(PlanRule::SameReceiveDifferentSignalling, group);
        }
    }
    // Appended after the receive groups so the findings keep the rule-table order.
    add(PlanRule::TransmitToneWithoutReceiveTone, repeaterTone);

    const OptionalFunctions& functions = plan.optionalFunctions;
    // Position n of the preferred-channel list is channel n + 1.
    const int priorityChannel = functions.preferredChannel + 1;
    // The range check comes before indexing rows, so an out-of-range position gives no finding
    // instead of a row access.
    if (functions.priority != noPriority && priorityChannel >= 1 && priorityChannel <= channelCount &&
        !rows[static_cast<std::size_t>(priorityChannel - 1)].isProgrammed()) {
        add(PlanRule::PriorityChannelFree, {priorityChannel});
    }

    // Channels identical in every cell: one finding for each group of them.
    QList<int> duplicated;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isProgrammed() || duplicated.contains(channelNumber(i))) {
            continue;
        }
        QList<int> group{channelNumber(i)};
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[i] == rows[j]) {
                group << channelNumber(j);
            }
        }
        // Only groups of two or more are reported. Each member is recorded, so channels 2, 5 and 9
        // being identical yields one finding {2, 5, 9} rather than also {5, 9}.
        if (group.size() > 1) {
            duplicated << group;
            add(PlanRule::DuplicateChannels, group);
        }
    }

    // The two whole-plan notes exclude each other. With no programmed channel, only NoChannel is
    // given.
    if (programmed.isEmpty()) {
        findings.append({PlanRule::NoChannel, {}});
    } else if (!anyScanned) {
        findings.append({PlanRule::NoScannedChannel, {}});
    }
    // Error < Warning < Note by enum value. The stable sort keeps the append order within each
    // grade.
    std::stable_sort(findings.begin(), findings.end(), [](const PlanFinding& a, const PlanFinding& b) {
        return static_cast<int>(a.grade()) < static_cast<int>(b.grade());
    });
    return findings;
}

std::optional<CheckGrade> heaviestGrade(const QList<PlanFinding>& findings) {
    std::optional<CheckGrade> heaviest;
    for (const PlanFinding& finding : findings) {
        // A lower enum value is heavier. For example, {Note, Warning} gives Warning, and an empty
        // list gives nothing.
        if (!heaviest || static_cast<int>(finding.grade()) < static_cast<int>(*heaviest)) {
            heaviest = finding.grade();
        }
    }
    return heaviest;
}

} // namespace mzc
