/*
 * Moves channel rows between CSV files and the channel table. importChannels and
 * importChannelsFrom get a file's bytes and hand them to importChannelText. That method reads the
 * rows against the current table or an all-free one, shows refusals and adjustments, asks before
 * changing anything, and commits one history step. A new-project import also loads the band,
 * empties programmed channels and drops the project's file. exportChannels writes the whole
 * table's CSV to a chosen path.
 */
#include "gui/app/channel_file_commands.h"

#include "core/records/band_limits.h"
#include "core/editor/band_choice.h"
#include "core/editor/edit_history.h"
#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/project/bounded_file_read.h"
#include "core/project/channel_csv.h"
#include "core/records/scan_priority_rules.h"
#include "gui/app/file_dialogs.h"
#include "gui/app/project_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace mzc {

namespace {

// The lines of a report as one message text, a long list cut short.
QString reportText(QStringList lines) {
    // A report longer than 20 lines is cut to its first 20 plus one line giving how many were left
    // out: 25 lines become 21, the last saying 5 more.
    constexpr qsizetype shownLines = 20;
    if (lines.size() > shownLines) {
        const qsizetype more = lines.size() - shownLines;
        lines = lines.first(shownLines);
        lines << QCoreApplication::translate("mzc::ChannelFileCommands", "……另有%1行").arg(more);
    }
    return lines.join(QLatin1Char('\n'));
}

// The accepted rows' channel numbers, joined with the translated separator, for the question
// below.
QString channelList(const ChannelCsvReadResult& result) {
    QStringList channels;
    for (const ChannelCsvAccepted& row : result.accepted) {
        channels << QString::number(row.channel);
    }
    return channels.join(QCoreApplication::translate("mzc::ChannelFileCommands", "、"));
}

} // namespace

ChannelFileCommands::ChannelFileCommands(EditingState& state, EditHistory& history, ProjectCommands& project,
                                         Prompter& prompter, FileDialogs& dialogs, QWidget* window)
    : state_(state)
    , history_(history)
    , project_(project)
    , prompter_(prompter)
    , dialogs_(dialogs)
    , window_(window) {}

bool ChannelFileCommands::importChannels() {
    const QString path =
        dialogs_.openFileName(window_, fileDialogTitle(FileTask::ImportChannels), channelCsvFileFilter());
    return !path.isEmpty() && importChannelsFrom(path, Target::CurrentTable);
}

bool ChannelFileCommands::importChannelsFrom(const QString& path, Target target) {
    const QString shownPath = QDir::toNativeSeparators(path);
    // A file that is too large or unreadable is reported with its native-separator path and the
    // read's error; the table is untouched.
    const BoundedFileRead file = readFileWithin(path, channelCsvMaxBytes);
    if (file.failed()) {
        prompter_.localMessageBox(
            QCoreApplication::translate("mzc::ChannelFileCommands", "无法导入文件“%1”：%2")
                .arg(shownPath, file.error),
            MessageType::Information, QString());
        return false;
    }
    return importChannelText(file.bytes, path, target);
}

bool ChannelFileCommands::importChannelText(const QByteArray& text, const QString& path, Target target,
                                            std::optional<int> newProjectBand) {
    const QString shownPath = QDir::toNativeSeparators(path);
    // A new project's rows replace free channels: a row keeps no lock of a channel before it.
    const ChannelRows freeChannels{};
    const ChannelRows& over = target == Target::NewProject ? freeChannels : state_.channels.rows();
    // Only a new project with a band given takes that band; otherwise the rows are checked against
    // the limits of the plan's current band.
    const int band =
        target == Target::NewProject && newProjectBand ? *newProjectBand : state_.functionSettings.model;
    const ChannelCsvReadResult result =
        readChannelsCsv(text, over, bandLimits(band), ChannelCsvNumbering::byLocation());
    const QStringList report = channelCsvReport(result);
    // When no row would change the table, the report is shown as the only answer and nothing is
    // recorded.
    if (result.changesNothing()) {
        prompter_.localMessageBox(
            QCoreApplication::translate("mzc::ChannelFileCommands", "无法导入文件“%1”：\n%2")
                .arg(shownPath, reportText(report)),
            MessageType::Information, QString());
        return false;
    }
    if (!report.isEmpty()) {
        // What will be refused or changed is shown before anything changes.
        const QString question =
            QCoreApplication::translate("mzc::ChannelFileCommands",
                                        "文件“%1”中的%2行将写入信道 %3。\n\n%4\n\n是否导入？")
                .arg(shownPath)
                .arg(result.accepted.size())
                .arg(channelList(result), reportText(report));
        if (prompter_.localMessageBox(question, MessageType::OkCancelQuestion, QString()) != ButtonId::Ok) {
            return false;
        }
    }
    // The change is built on a snapshot of the whole state and swapped in by one replace, so
    // loading the band, emptying rows and applying the file undo together.
    StateSnapshot values = history_.snapshot();
    std::optional<FixedPriorityMove> move;
    if (target == Target::NewProject) {
        loadBand(values, band);
        // A new project: every channel in use is emptied (keeping its option
        // positions) before the rows go in, and a fixed scan priority then
        // names a channel the file holds.
        for (ChannelRow& row : values.channels) {
            if (row.isProgrammed()) {
                row.clearCells();
            }
        }
        values.channels = applyChannelCsv(values.channels, result);
        // Runs after the rows are in, so the fixed priority is checked against the channels the
        // file filled; a move is told only after the step is recorded.
        move = ScanPriorityRules::keepFixedOnProgrammedChannel(values.optionalFunctions, values.channels);
    } else {
        values.channels = applyChannelCsv(values.channels, result);
    }
    history_.replace(
        StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "导入 %1")}.arg(QFileInfo(path).fileName()), values);
    if (move) {
        prompter_.localMessageBox(ScanPriorityRules::moveText(*move), MessageType::Information, QString());
    }
    if (target == Target::NewProject) {
        // The project's file is forgotten only once the import has gone in; a cancelled or empty
        // import leaves it as it was.
        project_.forgetFile();
    }
    return true;
}

bool ChannelFileCommands::exportChannels() {
    const auto& rows = state_.channels.rows();
    // An all-free table is refused with a message before any file dialog opens.
    if (std::none_of(rows.begin(), rows.end(), [](const ChannelRow& row) { return row.isProgrammed(); })) {
        prompter_.localMessageBox(
            QCoreApplication::translate("mzc::ChannelFileCommands", "没有正在使用的信道，无可导出。"),
            MessageType::Information, QString());
        return false;
    }
    const QString path = askSavePath(dialogs_, prompter_, window_, FileTask::ExportChannels,
                                     channelCsvFileFilter(), QStringLiteral("csv"));
    if (path.isEmpty()) {
        return false;
    }
    return saveFile(prompter_, path, writeChannelsCsv(state_.channels.rows()));
}

} // namespace mzc
