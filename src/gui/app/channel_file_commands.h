#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace mzc {

class EditHistory;
class EditingState;
class FileDialogs;
class ProjectCommands;
class Prompter;

// Import channels… and Export channels… of the File menu: the channel table to
// and from comma-separated values (the layout radio programmers and spreadsheets
// exchange). An import is one undo step, shown as a report of the refused and
// adjusted rows before anything changes.
class ChannelFileCommands {
public:
    ChannelFileCommands(EditingState& state, EditHistory& history, ProjectCommands& project,
                        Prompter& prompter, FileDialogs& dialogs, QWidget* window);

    // Asks for a file and imports its channels over the table. True when it changed the table.
    bool importChannels();
    // Imports the channels of the file at path. Over the table as it is, or, for a
    // new project, into a table whose channels are all free (the settings stay);
    // a new project has no file. True when it changed the table.
    enum class Target { CurrentTable, NewProject };
    bool importChannelsFrom(const QString& path, Target target);
    // Imports channels from a text read from path, as importChannelsFrom does.
    // A new project may take a band of its own (a list position), set in the
    // same undo step, whose limits the rows are read with.
    bool importChannelText(const QByteArray& text, const QString& path, Target target,
                           std::optional<int> newProjectBand = std::nullopt);
    // Asks for a file name and writes the channels in use there. True when written.
    bool exportChannels();

private:
    EditingState& state_;
    EditHistory& history_;
    ProjectCommands& project_;
    Prompter& prompter_;
    FileDialogs& dialogs_;
    QPointer<QWidget> window_;
};

} // namespace mzc
