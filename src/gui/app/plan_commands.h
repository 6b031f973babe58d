#pragma once

#include <QPointer>
#include <QWidget>

namespace mzc {

class EditingState;
class FileDialogs;
class ProjectCommands;
class Prompter;

// Print… and Export as PDF… of the File menu: the printed channel plan of the
// editing state, in the interface language, with the channels in use or all of
// them; the page says so when the state has changes the file does not have.
class PlanCommands {
public:
    PlanCommands(const EditingState& state, const ProjectCommands& project, Prompter& prompter,
                 FileDialogs& dialogs, QWidget* window);

    // Shows the page in the print preview (Qt's QPrintPreviewDialog, titled in the
    // interface language); its print button asks for a printer and prints it.
    // True when it was printed, false when the preview was closed or printing failed.
    bool print(bool allChannels);
    // Asks for a file name and writes the page as a PDF there. True when written.
    bool exportPdf(bool allChannels);

private:
    QString planHtml(bool allChannels) const;

    const EditingState& state_;
    const ProjectCommands& project_;
    Prompter& prompter_;
    FileDialogs& dialogs_;
    QPointer<QWidget> window_;
};

} // namespace mzc
