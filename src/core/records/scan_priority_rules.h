#pragma once

#include "core/records/state_snapshot.h"

#include <QString>
#include <optional>

namespace mzc {

class Prompter;
struct OptionalFunctions;

// What keepFixedPriorityOnProgrammedChannel changed: the emptied channel the
// fixed priority pointed at, and the channel it points at now (0: none was left,
// the priority became No).
struct FixedPriorityMove {
    int emptiedChannel = 0;
    int newChannel = 0;
    friend bool operator==(const FixedPriorityMove&, const FixedPriorityMove&) = default;
};

// The choice of scan priority and preferred channel in the optional functions.
// With the priority Fixed the preferred channel must be a programmed channel
// (one whose receive frequency is not empty); the rules keep it so and tell the
// user when a choice is refused.
class ScanPriorityRules {
public:
    static constexpr int noPriority = 0;
    static constexpr int fixedPriority = 1;
    static constexpr int selectedPriority = 2;

    // The two list positions the dialog shows.
    struct Choice {
        int priority = noPriority;
        int preferredChannel = 0; // position n is channel n + 1
        friend bool operator==(const Choice&, const Choice&) = default;
    };

    // channels: the rows each choice is checked against, read at the moment of
    // the choice (a table keeps its rows in one place as they change).
    ScanPriorityRules(const ChannelRows& channels, Prompter& prompter);

    // The channel (1..16) chosen the last time the priority became Fixed; 0 until then.
    int fixedChannel() const { return fixedChannel_; }

    // The priority list changed to `priority` while the preferred channel list
    // shows `current.preferredChannel`. Fixed moves the preferred channel to the
    // lowest programmed channel; with none programmed it says so and the
    // priority goes back to No.
    Choice priorityChosen(int priority, Choice current);

    // The preferred channel list changed to `preferredChannel`. With the priority
    // Fixed an empty channel is refused with a message and the list goes back to
    // the fixed channel.
    Choice preferredChannelChosen(int preferredChannel, Choice current);

    // The lowest programmed channel (1..16), 0 when no channel is programmed.
    int lowestProgrammedChannel() const;

    // A fixed priority always names a programmed channel: when channels were
    // emptied under it, the preferred channel moves to the lowest programmed
    // channel, or, with none left, the priority becomes No, as the choices above
    // would set it. Asks nothing; nothing changes when the choice is sound.
    static std::optional<FixedPriorityMove> keepFixedOnProgrammedChannel(Choice& choice,
                                                                         const ChannelRows& channels);
    // The same for the record.
    static std::optional<FixedPriorityMove> keepFixedOnProgrammedChannel(OptionalFunctions& functions,
                                                                         const ChannelRows& channels);
    // Tells the user what a move did, in the interface language.
    static QString moveText(const FixedPriorityMove& move);

private:
    bool isProgrammed(int channel) const;

    const ChannelRows& channels_;
    Prompter& prompter_;
    int fixedChannel_ = 0;
};

} // namespace mzc
