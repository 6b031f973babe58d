#pragma once

#include <QDialog>
#include <QString>
#include <optional>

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
// default log) only for a log that opens: a place that failed its Test, or that
// cannot be opened when OK is pressed, is refused with the reason and the way
// out, the old choice staying; Cancel keeps the old choice.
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
    // Why the log the text names cannot be used (an empty text: the default
    // log); nothing when it opens.
    std::optional<QString> openProblem(const QString& text) const;
    // The place a text names, as the user may see it.
    static QString placeName(const QString& text);

    // The last Test: the text tested and why it failed (nothing: it opened).
    struct TestResult {
        QString text;
        std::optional<QString> problem;
    };
    std::optional<TestResult> lastTest_;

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
