#pragma once

#include "core/image/codeplug_image.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace mzc {

class EditHistory;
class EditingState;
class FileDialogs;
class Prompter;

// New, Open and Save of ".DAT" project files, and what counts as unsaved: the
// image of the editing state differs from the one last saved, opened, read, or
// present at start-up.
class ProjectCommands {
public:
    // New and Open are undo steps of history; what is saved is its clean state.
    ProjectCommands(EditingState& state, EditHistory& history, Prompter& prompter, FileDialogs& dialogs,
                    QWidget* window);

    // Empties every channel in use; nothing else changes. With unsaved changes
    // it first asks to save them (Cancel changes nothing), otherwise it asks
    // whether to clear the channels.
    void newProject();
    // Asks to save unsaved changes, then for a file, and decodes it into the
    // editing state. True when it opened.
    bool openProject();
    // Asks for a file name (and whether to overwrite it) and writes the project;
    // the window's caption then names the file. True when it was written.
    bool saveProject();

    // The current editing state is what the user last saved, opened or read.
    void markSaved();
    bool hasUnsavedChanges() const;
    // Before the editing state is replaced or the window closes: asks whether
    // to save unsaved changes. True when the caller may go on (saved,
    // discarded, or nothing to save); false when the user cancelled.
    bool confirmDiscardChanges();

private:
    // New: every channel in use emptied, as one undo step.
    void clearChannelsInUse();

    EditingState& state_;
    EditHistory& history_;
    Prompter& prompter_;
    FileDialogs& dialogs_;
    QPointer<QWidget> window_;
    CodeplugImage savedImage_;
};

} // namespace mzc
