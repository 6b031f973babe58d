#include "core/records/scan_priority_rules.h"

#include "core/editor/channel_table.h"
#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"

namespace mzc {

ScanPriorityRules::ScanPriorityRules(const ChannelTable& channels, Prompter& prompter)
    : channels_(channels)
    , prompter_(prompter) {}

bool ScanPriorityRules::isProgrammed(int channel) const {
    return channel >= 1 && channel <= ChannelTable::channelCount && channels_.row(channel).isProgrammed();
}

int ScanPriorityRules::lowestProgrammedChannel() const {
    for (int channel = 1; channel <= ChannelTable::channelCount; ++channel) {
        if (isProgrammed(channel)) {
            return channel;
        }
    }
    return 0;
}

ScanPriorityRules::Choice ScanPriorityRules::priorityChosen(int priority, Choice current) {
    if (priority != fixedPriority) {
        return {priority, current.preferredChannel};
    }
    const int channel = lowestProgrammedChannel();
    if (channel == 0) {
        prompter_.localMessageBox(
            localText(QStringLiteral("当设定为‘固定’时信道不可为空，请重设！"),
                      QStringLiteral("When set to 'fixed' channel not is empty, please reset!")),
            MessageType::Plain, localText(QStringLiteral("提示"), QStringLiteral("Tip")));
        return {noPriority, current.preferredChannel};
    }
    fixedChannel_ = channel;
    // The preferred channel rule accepts it: the channel is programmed.
    return {fixedPriority, channel - 1};
}

ScanPriorityRules::Choice ScanPriorityRules::preferredChannelChosen(int preferredChannel, Choice current) {
    if (current.priority != fixedPriority || isProgrammed(preferredChannel + 1)) {
        return {current.priority, preferredChannel};
    }
    prompter_.localMessageBox(localText(QStringLiteral("不可选择空信道，请重新选择！"),
                                        QStringLiteral("Do not choose empty channel, please choose again!")),
                              MessageType::Plain, QString());
    // Back to the fixed channel. Should that channel have been emptied in the
    // meantime, the lowest programmed channel takes its place, so the list never
    // lands on an empty channel; with none programmed the list stays where it was.
    if (!isProgrammed(fixedChannel_)) {
        const int lowest = lowestProgrammedChannel();
        if (lowest == 0) {
            return current;
        }
        fixedChannel_ = lowest;
    }
    return {current.priority, fixedChannel_ - 1};
}

} // namespace mzc
