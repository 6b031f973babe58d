#pragma once

#include "gui/app/channel_set_catalogue.h"
#include "gui/app/command_table.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

namespace mzc {

class ChannelFileCommands;
class EditingState;
class ProjectCommands;
class Prompter;

// The band (a list position) for a channel list: `preferred` when it holds every
// row of the list, otherwise the first band of the list that does; nothing when
// no band does.
std::optional<int> bandForChannelList(QByteArrayView csv, int preferred);

// File → New from channel set: a new plan made from one of the shipped channel
// sets, found in `folder`.
class ChannelSetCommands {
public:
    ChannelSetCommands(EditingState& state, ProjectCommands& project, ChannelFileCommands& channelFiles,
                       Prompter& prompter, QString folder);

    // After the save question of unsaved work (as New asks it), the set's
    // channels go into free channels through the channel import, with a band
    // that holds them (the plan's own when it does), as one undo step; the plan
    // has no file and its settings stay. A set that cannot be read is said with
    // its cause. True when the plan changed.
    bool newFromSet(const ChannelSet& set);

    const QString& folder() const { return folder_; }

private:
    EditingState& state_;
    ProjectCommands& project_;
    ChannelFileCommands& channelFiles_;
    Prompter& prompter_;
    QString folder_;
};

// One command per shipped set, "mnuChannelSet" + its key, enabled when
// `enabledWhen` says so; and their places in the New from channel set submenu.
void addChannelSetCommands(CommandTable& table, ChannelSetCommands& sets,
                           const std::function<bool()>& enabledWhen);
QList<CommandPlace> channelSetPlaces();

} // namespace mzc
