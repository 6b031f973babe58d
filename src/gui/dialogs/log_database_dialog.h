#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace mzc {

class FileDialogs;
class Prompter;
class WindowLog;

// "frmLogDatabase": where the programming log is kept, an SQLite file or a
// postgresql:// address shared by several benches. Test opens the log named
// and says whether it could; OK keeps the choice (an empty text goes back to the
// default log), after checking that the text names a log.
class LogDatabaseDialog : public QDialog {
    Q_OBJECT

public:
    LogDatabaseDialog(WindowLog& log, Prompter& prompter, FileDialogs& files, QWidget* parent = nullptr);

    // Shows the setting as kept.
    void present();
    // Test: opens the log the text names and tells the result. True when it opened.
    bool testLog();
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void chooseFile();

    WindowLog& log_;
    Prompter& prompter_;
    FileDialogs& files_;
    QLabel* explanation_ = nullptr;
    QLabel* caption_ = nullptr;
    QLineEdit* text_ = nullptr;
    QPushButton* chooseButton_ = nullptr;
    QPushButton* testButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace mzc
