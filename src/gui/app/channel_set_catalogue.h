#pragma once

#include <QString>
#include <array>

namespace mzc {

// A channel set shipped with the program: the channels of a licence-free
// service as a channel list (the CSV layout of channel import), from which
// File → New from channel set makes a new plan.
struct ChannelSet {
    const char* key;      // the end of its command's name ("mnuChannelSet" + key)
    const char* fileName; // in the sets' folder
    // The menu item: QT_TRANSLATE_NOOP("mzc::MainWindow", ...), naming the service,
    // its band and how many channels it fills.
    const char* name;
    int channels; // how many channels the set fills
};

extern const std::array<ChannelSet, 2> channelSets;

// The sets' folder relative to the installation prefix ("share/mzc216/channel-sets").
QString channelSetFolderInPrefix();

// The folder of the sets for a program in programFolder: the sets' folder at its
// place relative to the prefix, which is one folder above an installed program
// (bin) and two above one in the build tree (src/gui, tests/gui), where the build
// copies the sets to the same place. Empty when neither has it.
QString channelSetFolder(const QString& programFolder);

} // namespace mzc
