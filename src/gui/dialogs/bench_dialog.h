#pragma once

#include "core/bench/bench_job.h"
#include "core/records/radio_identity.h"
#include "core/records/state_snapshot.h"

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

namespace mzc {

class BenchRun;
struct BenchRadioResult;
class FileDialogs;
class PortSelection;
class Prompter;
class SerialDeviceWatcher;
struct SerialPortEntry;
class WindowLog;

// What a bench programs: the window's plan, the project file it is saved as
// (the unit list is kept beside it) and whether the calibration block goes too.
struct BenchSource {
    QString projectPath;
    StateSnapshot plan;
    bool unlockCalibration = false;
};

// "frmBench" (Programming → Bench…): a dealer's job, one project for a fleet
// of radios, each radio a unit with its own identity. The units come from
// NAME.job.csv beside the project when it is there, else from a CSV file
// (Load units…, which asks before it replaces the list and keeps the old one)
// or a numbering rule, and are kept as NAME.job.csv. The job's progress is the
// log: the units it holds as programmed for this customer and job are marked
// so (after a restart too) and never offered as the next unit; giving an ID
// code the log already holds for the customer to another radio asks first.
// Each Enter (or Write) programs the next unit on the chosen port, or on each
// ticked port one after another; a radio that fails keeps its unit and the
// round goes on, ending with a line per port. Skip, Repeat and a unit chosen
// in the list (by its name) decide which unit the next radio gets. The plan is
// checked once before the first radio. Every radio is one record in the log.
class BenchDialog : public QDialog {
    Q_OBJECT

public:
    // The source says why the plan cannot be programmed (and gives nothing)
    // itself.
    using SourceProvider = std::function<std::optional<BenchSource>()>;

    BenchDialog(PortSelection& ports, Prompter& prompter, FileDialogs& files, WindowLog& log,
                SourceProvider source, QWidget* parent = nullptr);
    ~BenchDialog() override;

    // Takes the window's plan and its unit list, lists the ports and shows the
    // dialog; false (not shown) when there is no plan to program.
    bool present();
    // Enter and Write: the next unit on the chosen port, or on every ticked port
    // in turn.
    void programNext();
    void skipUnit();
    void repeatUnit();
    void chooseUnit(int unit);
    void cancelRadio();
    // Load units…: a unit list from a CSV file, kept as the job's list (asked
    // first when it replaces another; the replaced file is kept as a backup).
    bool loadUnits(const QString& path);
    // The numbering rule's units, kept as the job's list.
    bool makeNumberedUnits();
    // Adds a port by name (a device the system does not list), ticked and chosen.
    void addPort(const QString& name);
    // Lists the ports the watcher lists (the system's otherwise), and follows
    // cables plugged in and pulled out while the dialog is open: a cable that
    // arrives is listed, ticked and chosen (not while a radio is being
    // programmed), one that leaves is no longer listed, and the dialog says so.
    void followDevices(SerialDeviceWatcher& watcher);
    // What the dialog last said about a cable plugged in or pulled out.
    QString cableNote() const;

    const QList<UnitValues>& units() const { return units_; }
    // The unit list shown: each row's unit name, ID code and info line 1.
    QStringList shownRows() const;
    // The unit of the list's row (by the unit's name it shows); -1 for none.
    int unitOfRow(int row) const;
    int nextUnit() const;
    // The backup kept of the last unit list a load or a numbering replaced.
    const QString& replacedListBackup() const { return replacedListBackup_; }
    bool programming() const;
    // Each unit's state as the list shows it.
    QString unitState(int unit) const;
    QStringList resultLines() const;
    const QString& jobListPath() const { return unitListPath_; }

signals:
    // A radio has finished and no other waits on the ticked ports.
    void radiosFinished();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void listPorts();
    void onDeviceAdded(const SerialPortEntry& port);
    void onDeviceRemoved(const QString& name);
    void setUnits(const QList<UnitValues>& units);
    bool keepUnits(const QList<UnitValues>& units);
    // Whether the job's list may be replaced: asks when there is one.
    bool mayReplaceUnits(int newCount);
    // Marks the units the log holds as programmed for this customer and job.
    void loadProgress();
    BenchJob jobNow() const;
    // Whether the next unit may go to this radio: asks when the log already
    // gave its identity to a radio.
    bool identityMayBeGiven(int unit);
    // Programs the next radio on each ticked port left, until a radio is being
    // written; the round ends when no port is left.
    void continueRound();
    void setRoundResult(const QString& port, const QString& text, bool written);
    // Ends the round: a line for each of its ports (reason for those not reached).
    void endRound(const QString& reason);
    BenchRun* run();
    bool startRadio(const QString& port);
    void onRadioFinished(const BenchRadioResult& result);
    void askBandQuestion();
    void addResult(const QString& port, bool ok, const QString& text);
    void refreshUnits();
    void updateState();

    PortSelection& ports_;
    Prompter& prompter_;
    FileDialogs& files_;
    WindowLog& log_;
    SourceProvider source_;
    std::optional<BenchSource> current_;
    QString unitListPath_;
    QList<UnitValues> units_;
    // Each unit's state: programmed (with when, from the log or this dialog) or
    // how its last radio ended here.
    enum class UnitState { Waiting, Programmed, Failed, Skipped, Cancelled };
    QHash<int, QDateTime> programmed_;
    QHash<int, UnitState> states_;
    QString replacedListBackup_;
    std::unique_ptr<BenchRun> run_;
    bool planChecked_ = false;
    QStringList portsLeft_; // the ticked ports still to program in this round
    // Each port of the round and how its radio ended (empty until it has).
    struct RoundPort {
        QString port;
        QString result;
        bool written = false;
    };
    QList<RoundPort> round_;
    QStringList addedPorts_;
    QStringList pulledPorts_; // pulled out while the dialog was open, until plugged in again
    SerialDeviceWatcher* watcher_ = nullptr;

    QLabel* projectCaption_ = nullptr;
    QLabel* project_ = nullptr;
    QLabel* customerCaption_ = nullptr;
    QLineEdit* customer_ = nullptr;
    QGroupBox* numbering_ = nullptr;
    QLabel* countCaption_ = nullptr;
    QSpinBox* count_ = nullptr;
    QLabel* firstIdCaption_ = nullptr;
    QLineEdit* firstId_ = nullptr;
    QLabel* infoPatternCaption_ = nullptr;
    QLineEdit* infoPattern_ = nullptr;
    QPushButton* makeUnitsButton_ = nullptr;
    QPushButton* loadUnitsButton_ = nullptr;
    QTreeWidget* unitList_ = nullptr;
    QLabel* nextUnit_ = nullptr;
    QRadioButton* chosenPortMode_ = nullptr;
    QComboBox* chosenPort_ = nullptr;
    QRadioButton* tickedPortsMode_ = nullptr;
    QListWidget* portList_ = nullptr;
    QLineEdit* portName_ = nullptr;
    QPushButton* addPortButton_ = nullptr;
    QLabel* cableNote_ = nullptr;
    QCheckBox* verify_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QListWidget* results_ = nullptr;
    QPushButton* writeButton_ = nullptr;
    QPushButton* skipButton_ = nullptr;
    QPushButton* repeatButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace mzc
