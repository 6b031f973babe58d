#pragma once

#include "core/i18n/ui_language.h"
#include "core/records/state_snapshot.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace mzc {

// How much a finding of the plan check weighs: an error blocks a write, a
// warning is asked about once before a write, a note only informs.
enum class CheckGrade : quint8 { Error, Warning, Note };

// The rules of the plan check.
enum class PlanRule : quint8 {
    OutOfBand,                      // a channel frequency outside the plan's band
    TestFrequencyOutOfBand,         // a test frequency outside the plan's band
    SameReceiveDifferentSignalling, // channels on one receive frequency with different receive signalling
    TransmitToneWithoutReceiveTone, // a repeater pair sends signalling but receives without it
    PriorityChannelFree,            // the scan priority names a free channel
    DuplicateChannels,              // channels identical in every cell
    NoScannedChannel,               // channels in use, none of them scanned
    NoChannel,                      // no channel in use
};

// One rule: its grade, a stable key (for files and the command line) and its
// words, translated where shown ("%1" is the channels or pairs it concerns).
// The words are Simplified Chinese source texts of the translation context
// "mzc::PlanCheck": one for a single channel or pair, one for several, so every
// language can say each right; a rule that always names the same count (or the
// whole plan) has the one text only.
struct PlanRuleDescription {
    PlanRule rule;
    CheckGrade grade;
    const char* key;
    const char* text;
    const char* textForSeveral = nullptr; // null: text fits every finding of the rule
};

extern const std::array<PlanRuleDescription, 8> planRules;

const PlanRuleDescription& planRuleDescription(PlanRule rule);

// What one rule found: the channels (1..16) or test pairs (1..16) it concerns,
// in order; empty for a rule about the whole plan.
struct PlanFinding {
    PlanRule rule = PlanRule::NoChannel;
    QList<int> numbers;

    CheckGrade grade() const { return planRuleDescription(rule).grade; }
    // The channel the finding points to first (its numbers are channels, not
    // test pairs); 0 when it names none.
    int firstChannel() const;
    // The finding in the interface language, or in a given one (a printed page).
    QString text() const;
    QString text(UiLanguage language) const;

    friend bool operator==(const PlanFinding&, const PlanFinding&) = default;
};

// Every finding of the plan, errors first, then warnings, then notes, each in
// the order of the rule table.
QList<PlanFinding> checkPlan(const StateSnapshot& plan);

// What a check that found nothing says, in a language.
QString noFindingText(UiLanguage language);

// The heaviest grade among the findings; nothing when there are none.
std::optional<CheckGrade> heaviestGrade(const QList<PlanFinding>& findings);

} // namespace mzc
