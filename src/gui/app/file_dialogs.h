#pragma once

#include <QByteArrayView>
#include <QString>

class QWidget;

namespace mzc {

class Prompter;

// What a file dialog is asked for; its title says so.
enum class FileTask {
    OpenProject,
    SaveProject,
    ImportChannels,
    ExportChannels,
    ExportPdf,
    ExportLog,
    LoadUnits,
    SaveUnits,
    SaveSupportBundle
};

// The title of the file dialog of a task, in the interface language.
QString fileDialogTitle(FileTask task);

// Where project commands ask for a file name: the system's dialogs in the
// program, a script in the tests. An empty result means the dialog was cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    // The save dialog does not ask about overwriting: the caller does. A name
    // typed without a suffix gets suffix.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& suffix) = 0;
};

// Qt's own file dialogs (not the desktop's), so that their buttons and labels
// follow the interface language; they start in the folder last used.
class SystemFileDialogs : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& suffix) override;

private:
    QString folder_;
};

// Asks for the name of a file to write, and whether to replace it when it exists
// (No asks for another name). Empty when the user cancelled.
QString askSavePath(FileDialogs& dialogs, Prompter& prompter, QWidget* parent, FileTask task,
                    const QString& filter, const QString& suffix);

// Says that the file at path could not be written, and why (cause, in the
// interface language), naming the file once.
void tellCannotSave(Prompter& prompter, const QString& path, const QString& cause);

// Writes bytes to the file at path atomically, as the user asked to save it. A
// file the user made read-only is replaced only after asking, as editors do (No
// writes nothing); a failure is said (tellCannotSave). True when it was written.
bool saveFile(Prompter& prompter, const QString& path, QByteArrayView bytes);

// The one filter of the project file dialogs: the application title with "(*.DAT)".
QString projectFileFilter();
// The filters of channel lists and of the printed plan, in the interface language.
QString channelCsvFileFilter();
QString pdfFileFilter();
QString textFileFilter();

} // namespace mzc
