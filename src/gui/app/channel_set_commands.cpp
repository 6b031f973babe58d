/*
 * Turns the shipped channel sets into commands that start a new plan. Each set's command runs
 * newFromSet, which asks about unsaved work and reads the set's file from the sets' folder within
 * the CSV size bound. It then picks a band with bandForChannelList and passes the bytes to the
 * channel import as a new project.
 */
#include "gui/app/channel_set_commands.h"

#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/project/bounded_file_read.h"
#include "core/project/channel_csv.h"
#include "core/records/band_list.h"
#include "gui/app/channel_file_commands.h"
#include "gui/app/project_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

namespace mzc {

namespace {

// Reads the list into an all-free table under the band's limits: the band holds it when some row
// goes in and no row is refused; adjusted rows still count.
bool holdsEveryRow(QByteArrayView csv, int band) {
    const ChannelCsvReadResult result =
        readChannelsCsv(csv, ChannelRows{}, bandLimits(band), ChannelCsvNumbering::byLocation());
    return !result.changesNothing() &&
           std::none_of(result.notes.begin(), result.notes.end(), [](const ChannelCsvNote& note) {
               return note.kind == ChannelCsvNote::Kind::Refused;
           });
}

QString commandName(const ChannelSet& set) {
    return QStringLiteral("mnuChannelSet") + QLatin1String(set.key);
}

} // namespace

std::optional<int> bandForChannelList(QByteArrayView csv, int preferred) {
    // The preferred band wins when in range and holding; otherwise bands are tried from position
    // 0, so with preferred 3 failing and bands 1 and 2 holding, the answer is 1.
    if (preferred >= 0 && preferred < bandCount && holdsEveryRow(csv, preferred)) {
        return preferred;
    }
    for (int band = 0; band < bandCount; ++band) {
        if (holdsEveryRow(csv, band)) {
            return band;
        }
    }
    return std::nullopt;
}

ChannelSetCommands::ChannelSetCommands(EditingState& state, ProjectCommands& project,
                                       ChannelFileCommands& channelFiles, Prompter& prompter, QString folder)
    : state_(state)
    , project_(project)
    , channelFiles_(channelFiles)
    , prompter_(prompter)
    , folder_(std::move(folder)) {}

bool ChannelSetCommands::newFromSet(const ChannelSet& set) {
    // The save question comes first, so cancelling it leaves the plan untouched before any file is
    // looked for.
    if (!project_.confirmDiscardChanges()) {
        return false;
    }
    if (folder_.isEmpty()) {
        prompter_.localMessageBox(
            QCoreApplication::translate("mzc::ChannelSetCommands",
                                        "找不到信道组文件夹（应在安装目录下的“%1”）。\n请重新安装本程序。")
                .arg(QDir::toNativeSeparators(channelSetFolderInPrefix())),
            MessageType::Critical, QString());
        return false;
    }
    const QString path = QDir(folder_).filePath(QLatin1String(set.fileName));
    const BoundedFileRead file = readFileWithin(path, channelCsvMaxBytes);
    if (file.failed()) {
        prompter_.localMessageBox(
            QCoreApplication::translate("mzc::ChannelSetCommands",
                                        "无法读取信道组文件“%1”：%2\n请重新安装本程序。")
                .arg(QDir::toNativeSeparators(path), file.error),
            MessageType::Critical, QString());
        return false;
    }
    // A list no band holds goes in with the plan's band: the import then reports its rows.
    const int band =
        bandForChannelList(file.bytes, state_.functionSettings.model).value_or(state_.functionSettings.model);
    return channelFiles_.importChannelText(file.bytes, path, ChannelFileCommands::Target::NewProject, band);
}

void addChannelSetCommands(CommandTable& table, ChannelSetCommands& sets,
                           const std::function<bool()>& enabledWhen) {
    for (const ChannelSet& set : channelSets) {
        table.add({.name = commandName(set),
                   .caption = set.name,
                   .run = [&sets, &set] { sets.newFromSet(set); },
                   .enabledWhen = enabledWhen});
    }
}

QList<CommandPlace> channelSetPlaces() {
    QList<CommandPlace> places;
    for (const ChannelSet& set : channelSets) {
        // Places follow the order of channelSets, the same order the commands were added in.
        places << CommandPlace::item(commandName(set));
    }
    return places;
}

} // namespace mzc
