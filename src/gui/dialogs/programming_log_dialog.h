#pragma once

#include "core/log/log_entry.h"
#include "core/log/programming_log.h"

#include <QDialog>
#include <QList>
#include <QTimer>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace mzc {

class FileDialogs;
class Prompter;
class WindowLog;

// "frmProgrammingLog" (File → Programming log…): the records of the log,
// newest first, filtered by customer, unit and job (any part of them, in any
// case), a range of days and the result, and listed again whenever the log
// keeps a record while the dialog is open (the chosen record stays chosen);
// the shown records exported as CSV with every field; and the chosen record's
// unit programmed again: the record's project file as it is on disk, with the
// record's unit values.
class ProgrammingLogDialog : public QDialog {
    Q_OBJECT

public:
    // Programs the unit of a record again (its project file with its values).
    using ProgramAgain = std::function<void(const LogEntry&)>;
    // Opens the dialog of the log's place.
    using ChooseDatabase = std::function<void()>;

    ProgrammingLogDialog(WindowLog& log, Prompter& prompter, FileDialogs& files, ProgramAgain programAgain,
                         ChooseDatabase chooseDatabase, QWidget* parent = nullptr);

    void present();
    // Lists the records again with the filters as they stand.
    void refresh();
    // The filter the controls make.
    LogFilter filter() const;
    const QList<LogEntry>& entries() const { return entries_; }
    // Export CSV…: the records shown, to a file the user names. True when written.
    bool exportCsv();
    // The chosen record's unit, programmed again.
    void programChosenAgain();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateState();
    const LogEntry* chosenEntry() const;

    WindowLog& log_;
    Prompter& prompter_;
    FileDialogs& files_;
    ProgramAgain programAgain_;
    ChooseDatabase chooseDatabase_;
    QList<LogEntry> entries_;
    QTimer refreshTimer_;

    QLabel* customerCaption_ = nullptr;
    QLineEdit* customer_ = nullptr;
    QLabel* unitCaption_ = nullptr;
    QLineEdit* unit_ = nullptr;
    QLabel* jobCaption_ = nullptr;
    QLineEdit* job_ = nullptr;
    QCheckBox* fromEnabled_ = nullptr;
    QDateEdit* from_ = nullptr;
    QCheckBox* untilEnabled_ = nullptr;
    QDateEdit* until_ = nullptr;
    QLabel* resultCaption_ = nullptr;
    QComboBox* result_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* place_ = nullptr;
    QPushButton* databaseButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* programAgainButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace mzc
