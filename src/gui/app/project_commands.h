#pragma once

#include "core/image/codeplug_image.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace mzc {

class EditingState;
class FileDialogs;
class Prompter;

// New, Open and Save of ".DAT" project files, and what counts as unsaved: the
// image of the editing state differs from the one last saved, opened, read, or
// present at start-up.
class ProjectCommands {
public:
    ProjectCommands(EditingState& state, Prompter& prompter, FileDialogs& dialogs, QWidget* window);

    // Asks, then empties every channel in use; nothing else changes.
    void newProject();
    // Asks for a file and decodes it into the editing state. True when it opened.
    bool openProject();
    // Asks for a file name (and whether to overwrite it) and writes the project;
    // the window's caption then names the file. True when it was written.
    bool saveProject();

    // The current editing state is what the user last saved, opened or read.
    void markSaved();
    bool hasUnsavedChanges() const;
    // Before the window closes: asks whether to save unsaved changes. True when
    // the window may close (saved, discarded, or nothing to save).
    bool confirmClose();

private:
    EditingState& state_;
    Prompter& prompter_;
    FileDialogs& dialogs_;
    QPointer<QWidget> window_;
    CodeplugImage savedImage_;
};

} // namespace mzc
