#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace mzc {

class Prompter;

// "frmBackups": the reads kept as backups, newest first, each with the time it
// ended (local time), the radio's band and its channels in use. Open (also
// Enter or a double click) hands the chosen backup to the window, which asks
// about unsaved changes first; Show folder opens the backups folder in the
// desktop's file manager.
class BackupsDialog : public QDialog {
    Q_OBJECT

public:
    // Opens a backup in the window; true when it opened (the dialog then closes).
    using Opener = std::function<bool(const QString& path)>;

    BackupsDialog(QString folder, Opener open, Prompter& prompter, QWidget* parent = nullptr);

    // Lists the backups again and shows the dialog with the newest chosen.
    void present();
    // Lists the backups in the folder.
    void refresh();
    // Opens the chosen backup; false when none is chosen or it did not open.
    bool openChosen();
    // Opens the folder in the file manager (creating it when there is none yet).
    void showFolder();

    QTreeWidget* backupList() const { return list_; }
    const QString& folder() const { return folder_; }

private:
    void updateState();

    Prompter& prompter_;
    QString folder_;
    Opener open_;
    QLabel* folderLabel_ = nullptr;
    QLabel* emptyLabel_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* showFolderButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace mzc
