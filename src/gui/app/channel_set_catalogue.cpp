#include "gui/app/channel_set_catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mzc {

// PMR446: the sixteen channels of 446.00625 + n × 12.5 kHz. FRS: channels 1 to 16
// under their own numbers (462 MHz, and the 467 MHz interstitial channels 8 to 14).
// Every channel narrow, low power, no signalling, scanned.
const std::array<ChannelSet, 2> channelSets{{
    {"Pmr446", "pmr446.csv", QT_TRANSLATE_NOOP("mzc::MainWindow", "&PMR446（446 MHz，16 个信道）"), 16},
    {"Frs", "frs.csv", QT_TRANSLATE_NOOP("mzc::MainWindow", "&FRS（462/467 MHz，16 个信道）"), 16},
}};

QString channelSetFolderInPrefix() {
    return QStringLiteral(MZC_CHANNEL_SETS_INSTALL_DIR);
}

QString channelSetFolder(const QString& programFolder) {
    // One level up for an installed program, two for one in the build tree.
    constexpr int prefixLevels = 2;
    QDir prefix(programFolder);
    for (int level = 0; level < prefixLevels && prefix.cdUp(); ++level) {
        const QString folder = prefix.filePath(channelSetFolderInPrefix());
        if (QFileInfo(folder).isDir()) {
            return QDir::cleanPath(folder);
        }
    }
    return {};
}

} // namespace mzc
