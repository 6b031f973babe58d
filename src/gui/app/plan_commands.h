#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QPrinter;

namespace mzc {

class EditingState;
class FileDialogs;
class ProjectCommands;
class Prompter;

// Print… and Export as PDF… of the File menu: the printed channel plan of the
// editing state, in the interface language, with the channels in use or all of them.
class PlanCommands {
public:
    // Lets the user set up a printer; false when the dialog was cancelled.
    using PrinterDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

    PlanCommands(const EditingState& state, const ProjectCommands& project, Prompter& prompter, FileDialogs& dialogs,
                 PrinterDialog printerDialog, QWidget* window);

    // Asks for a printer and prints the page. True when it was printed.
    bool print(bool allChannels);
    // Asks for a file name and writes the page as a PDF there. True when written.
    bool exportPdf(bool allChannels);

    // The system's print dialog.
    static bool systemPrinterDialog(QPrinter& printer, QWidget* parent);

private:
    QString planHtml(bool allChannels) const;

    const EditingState& state_;
    const ProjectCommands& project_;
    Prompter& prompter_;
    FileDialogs& dialogs_;
    PrinterDialog printerDialog_;
    QPointer<QWidget> window_;
};

} // namespace mzc
