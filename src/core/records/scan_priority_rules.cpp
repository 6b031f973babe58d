/*
 * Keeps a Fixed scan priority on a programmed channel. The instance methods answer the dialog's
 * two lists as they change and read the shared rows at that moment. They remember in fixedChannel_
 * where Fixed last settled and report refusals through the prompter. The static pair repairs a
 * stored choice or record after channels change, asking nothing, and moveText words that repair.
 */
#include "core/records/scan_priority_rules.h"

#include "core/i18n/prompter.h"
#include "core/records/optional_functions.h"

#include <QCoreApplication>

namespace mzc {

ScanPriorityRules::ScanPriorityRules(const ChannelRows& channels, Prompter& prompter)
    : channels_(channels)
    , prompter_(prompter) {}

bool ScanPriorityRules::isProgrammed(int channel) const {
    // A channel outside 1..channelCount counts as not programmed, so a position beyond the table
    // is refused rather than read past the rows.
    return channel >= 1 && channel <= channelCount && channelRow(channels_, channel).isProgrammed();
}

int ScanPriorityRules::lowestProgrammedChannel() const {
    for (int channel = 1; channel <= channelCount; ++channel) {
        if (isProgrammed(channel)) {
            return channel;
        }
    }
    return 0;
}

ScanPriorityRules::Choice ScanPriorityRules::priorityChosen(int priority, Choice current) {
    if (priority != fixedPriority) {
        // Only Fixed constrains the preferred channel, so No and Selected leave that list where it
        // is.
        return {priority, current.preferredChannel};
    }
    const int channel = lowestProgrammedChannel();
    if (channel == 0) {
        prompter_.localMessageBox(
            QCoreApplication::translate("mzc::ScanPriorityRules", "当设定为‘固定’时信道不可为空，请重设！"),
            MessageType::Plain, QCoreApplication::translate("mzc::ScanPriorityRules", "提示"));
        return {noPriority, current.preferredChannel};
    }
    // Remembered so that a later refused preferred-channel choice can return here.
    fixedChannel_ = channel;
    // The preferred channel rule accepts it: the channel is programmed.
    return {fixedPriority, channel - 1};
}

ScanPriorityRules::Choice ScanPriorityRules::preferredChannelChosen(int preferredChannel, Choice current) {
    // A priority other than Fixed accepts any position, including an empty channel. Position n is
    // checked as channel n + 1.
    if (current.priority != fixedPriority || isProgrammed(preferredChannel + 1)) {
        return {current.priority, preferredChannel};
    }
    prompter_.localMessageBox(
        QCoreApplication::translate("mzc::ScanPriorityRules", "不可选择空信道，请重新选择！"),
        MessageType::Plain, QString());
    // Back to the fixed channel. Should that channel have been emptied in the
    // meantime, the lowest programmed channel takes its place, so the list never
    // lands on an empty channel; with none programmed the list stays where it was.
    if (!isProgrammed(fixedChannel_)) {
        const int lowest = lowestProgrammedChannel();
        if (lowest == 0) {
            // With no channel programmed there is nothing to return to, so both lists stay as the
            // dialog had them.
            return current;
        }
        fixedChannel_ = lowest;
    }
    return {current.priority, fixedChannel_ - 1};
}

std::optional<FixedPriorityMove>
ScanPriorityRules::keepFixedOnProgrammedChannel(Choice& choice, const ChannelRows& channels) {
    if (choice.priority != fixedPriority) {
        return std::nullopt;
    }
    const auto programmed = [&channels](int channel) {
        return channel >= 1 && channel <= channelCount && channelRow(channels, channel).isProgrammed();
    };
    // preferred is a channel number: position 3 is channel 4. If channel 4 is empty and channel 2
    // is the lowest programmed, the choice moves to position 1 and the move reports {4, 2}.
    const int preferred = choice.preferredChannel + 1;
    if (programmed(preferred)) {
        return std::nullopt;
    }
    for (int channel = 1; channel <= channelCount; ++channel) {
        if (programmed(channel)) {
            choice.preferredChannel = channel - 1;
            return FixedPriorityMove{preferred, channel};
        }
    }
    // The preferred position is left where it was. newChannel 0 tells moveText that the priority
    // dropped to No.
    choice.priority = noPriority;
    return FixedPriorityMove{preferred, 0};
}

std::optional<FixedPriorityMove>
ScanPriorityRules::keepFixedOnProgrammedChannel(OptionalFunctions& functions, const ChannelRows& channels) {
    // Copies the record's two fields into a Choice, repairs it with the overload above, and writes
    // both back whether or not anything moved.
    Choice choice{functions.priority, functions.preferredChannel};
    const auto move = keepFixedOnProgrammedChannel(choice, channels);
    functions.priority = choice.priority;
    functions.preferredChannel = choice.preferredChannel;
    return move;
}

QString ScanPriorityRules::moveText(const FixedPriorityMove& move) {
    if (move.newChannel == 0) {
        return QCoreApplication::translate(
                   "mzc::ScanPriorityRules",
                   "信道%1是固定的扫描优先信道，现已为空，且没有其他信道：扫描优先改为“无”。")
            .arg(move.emptiedChannel);
    }
    return QCoreApplication::translate("mzc::ScanPriorityRules",
                                       "信道%1是固定的扫描优先信道，现已为空：优先信道改为信道%2。")
        .arg(move.emptiedChannel)
        .arg(move.newChannel);
}

} // namespace mzc
