#pragma once

#include "core/image/codeplug_image.h"
#include "core/project/recent_file_list.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace mzc {

class EditHistory;
class EditingState;
class FileDialogs;
class Prompter;

// New, Open, Save and Save As of ".DAT" project files, the project's file, the
// recent-files list, and what counts as unsaved: the undo stack is off the
// step that was last saved, opened or read (or, as a safety net for a change
// made beside the stack, the image differs from the one saved then).
class ProjectCommands : public QObject {
    Q_OBJECT

public:
    // New and Open are undo steps of history; what is saved is its clean state.
    // The recent-files list is kept in the file recentListPath.
    ProjectCommands(EditingState& state, EditHistory& history, Prompter& prompter, FileDialogs& dialogs,
                    QWidget* window, QString recentListPath);

    // Empties every channel in use; nothing else changes. With unsaved changes
    // it first asks to save them (Cancel changes nothing), otherwise it asks
    // whether to clear the channels. The project then has no file.
    void newProject();
    // Asks to save unsaved changes, then for a file, and opens it. True when it opened.
    bool openProject();
    // Decodes the project file at path into the editing state as one undo step,
    // without the unsaved-changes question (the caller asks first). A file that
    // cannot be opened is said in a message and changes nothing; channels outside
    // the file's band are said once it is open. True when it opened.
    bool openFile(const QString& path);
    // Opens a copy kept elsewhere (a backup) the way a read brings the radio's
    // contents: one undo step, the project has no file afterwards (Save asks
    // for a name, so the copy is never overwritten) and the recent list stays.
    bool openCopy(const QString& path);
    // Writes the project to its file without asking; without a file, as Save As.
    bool saveProject();
    // Asks for a file name (and whether to overwrite it) and writes the project there;
    // that file is the project's file from then on. True when it was written.
    bool saveProjectAs();

    // The editing state now is what the user last saved, opened or read.
    void markSaved();
    // The project has no file any more (after New, a read, an import into a new project).
    void forgetFile();
    bool hasUnsavedChanges() const;
    // Before the editing state is replaced or the window closes: asks whether
    // to save unsaved changes. True when the caller may go on (saved,
    // discarded, or nothing to save); false when the user cancelled.
    bool confirmDiscardChanges();

    // The project's file; empty while it has none.
    const QString& filePath() const { return filePath_; }
    // The file's name without its folder, or "Untitled" in the interface language.
    QString displayName() const;

    const RecentFileList& recentFiles() const { return recentFiles_; }
    // Opens a file of the recent list, after the unsaved-changes question; a file
    // that is gone is said and dropped from the list.
    bool openRecentFile(const QString& path);
    void clearRecentFiles();

signals:
    // The project's file or its saved state changed: the title follows.
    void documentChanged();
    void recentFilesChanged();

private:
    // Decodes a project file as one undo step; a file that cannot be opened is said.
    bool load(const QString& path);
    // New: every channel in use emptied, as one undo step.
    void clearChannelsInUse();
    bool writeTo(const QString& path);
    void setFilePath(const QString& path);
    void remember(const QString& path);
    void forget(const QString& path);
    // Applies change to the recent list on disk and shows the result.
    void changeRecentFiles(const std::function<void(RecentFileList&)>& change);

    EditingState& state_;
    EditHistory& history_;
    Prompter& prompter_;
    FileDialogs& dialogs_;
    QPointer<QWidget> window_;
    CodeplugImage savedImage_;
    QString filePath_;
    QString recentListPath_;
    RecentFileList recentFiles_;
};

} // namespace mzc
