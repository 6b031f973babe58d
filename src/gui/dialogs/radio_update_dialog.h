#pragma once

#include "core/image/codeplug_image.h"
#include "core/log/log_entry.h"
#include "core/records/radio_identity.h"
#include "core/records/state_snapshot.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace mzc {

class PortSelection;
class Prompter;
class RadioUpdate;
class WrappingLabel;
class WindowLog;

// What an update writes: the window's plan and the project file it is saved as.
struct UpdateSource {
    StateSnapshot plan;
    QString projectFile;
};

// "frmUpdateChannels" (Programming → Update channels…): brings a radio in
// service up to the window's plan without taking its own values away. It names
// the port it will read and write and lists the fields the radio keeps, then
// reads the radio on the window's port (kept as a backup before anything is
// written) and names the radio it found (its identity, and the unit, customer
// and job the log knows it by), writes the plan's channels and
// settings with those fields as the radio held them (the calibration block is
// not sent), reads back when asked, keeps one record in the log and says the
// result.
class RadioUpdateDialog : public QDialog {
    Q_OBJECT

public:
    using SourceProvider = std::function<std::optional<UpdateSource>()>;

    RadioUpdateDialog(PortSelection& ports, Prompter& prompter, WindowLog& log, QString backupFolder,
                      SourceProvider source, QWidget* parent = nullptr);
    ~RadioUpdateDialog() override;

    void present();
    // Update: starts on the window's port. False when it did not start.
    bool startUpdate();
    void cancelUpdate();
    bool updating() const { return update_ != nullptr; }
    // The result of the last update, as the dialog shows it.
    QString resultText() const;
    // The kept fields as the list shows them.
    QStringList keptFieldNames() const;
    // What the dialog says it will do, and the radio it read (empty before a read).
    QString explanationText() const;
    QString radioText() const;

signals:
    void updateFinished(bool succeeded);

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void onRadioRead(const CodeplugImage& image, int band);
    void onFinished();
    void updateState();
    void showRadio();

    PortSelection& ports_;
    Prompter& prompter_;
    WindowLog& log_;
    QString backupFolder_;
    SourceProvider source_;
    std::unique_ptr<RadioUpdate> update_;
    QString backupFailure_;
    // The radio read last: its identity and the log's newest record of it.
    std::optional<UnitValues> radioIdentity_;
    std::optional<LogEntry> radioRecord_;

    WrappingLabel* explanation_ = nullptr;
    WrappingLabel* radio_ = nullptr;
    QListWidget* keptFields_ = nullptr;
    QCheckBox* verify_ = nullptr;
    QProgressBar* progress_ = nullptr;
    WrappingLabel* result_ = nullptr;
    QPushButton* updateButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

// The names of the fields a radio keeps through an update, in the interface
// language: their captions, as the editor names them.
QStringList radioOwnFieldNames();

// What names a radio as read, in the interface language: its ID code and
// information lines by their captions, then what the log's record of it says
// ("单元 02 · 客户 Acme · …"); that it has no identity when it has none.
QString radioDescription(const UnitValues& identity, const std::optional<LogEntry>& record);

} // namespace mzc
