#pragma once

#include "core/image/codeplug_image.h"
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
class WindowLog;

// What an update writes: the window's plan and the project file it is saved as.
struct UpdateSource {
    StateSnapshot plan;
    QString projectFile;
};

// "frmUpdateChannels" (Programming → Update channels…): brings a radio in
// service up to the window's plan without taking its own values away. It lists
// the fields the radio keeps, then reads the radio on the window's port (kept
// as a backup before anything is written), writes the plan's channels and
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

    PortSelection& ports_;
    Prompter& prompter_;
    WindowLog& log_;
    QString backupFolder_;
    SourceProvider source_;
    std::unique_ptr<RadioUpdate> update_;
    QString backupFailure_;

    QLabel* explanation_ = nullptr;
    QListWidget* keptFields_ = nullptr;
    QCheckBox* verify_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* result_ = nullptr;
    QPushButton* updateButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

// The names of the fields a radio keeps through an update, in the interface
// language.
QStringList radioOwnFieldNames();

} // namespace mzc
