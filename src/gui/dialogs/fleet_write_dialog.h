#pragma once

#include "core/image/codeplug_image.h"
#include "core/link/port_write.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mzc {

class PortSelection;
class Prompter;

// What the dialog writes to every radio: the window's image at the moment of
// the write, and whether the calibration block goes with it.
struct FleetWriteSource {
    CodeplugImage image;
    bool unlockCalibration = false;
};

// "frmFleetWrite": writes the window's current image to radio after radio.
// Either each Enter (or Write) writes to the chosen port, for a dealer who
// swaps radios on one cable, or it writes to every ticked port at once. It
// counts the radios written and failed and keeps one result line per radio
// (time, port, the result); each write may be verified. Escape or Cancel ends
// every running write; Escape when idle closes the dialog.
//
// The window's own open port is written over the window's line (never opened
// a second time); every other port is opened for its write and closed after
// it. The dialog is modal, so the window's session stays idle meanwhile.
// Questions (the band question) go to the window's prompter; everything a
// write would otherwise tell in a message becomes its result line.
class FleetWriteDialog : public QDialog {
    Q_OBJECT

public:
    // The source says why the state cannot be written (and gives nothing) itself.
    using SourceProvider = std::function<std::optional<FleetWriteSource>()>;

    FleetWriteDialog(PortSelection& ports, Prompter& prompter, SourceProvider source,
                     QWidget* parent = nullptr);
    ~FleetWriteDialog() override;

    // Lists the ports present, chooses the window's port and shows the dialog.
    void present();
    // The Write button and Enter: one radio on the chosen port, or every ticked one.
    void writeRadios();
    // Ends every running write at once.
    void cancelWrites();
    // Adds a port by name (a device the system does not list), ticked and chosen.
    void addPort(const QString& name);
    // Told of every radio's end: its port, the image sent and the result (for the log).
    using WriteRecorder = std::function<void(const QString& port, const CodeplugImage& image,
                                             const PortWrite::Result& result, bool verifyRequested)>;
    void setWriteRecorder(WriteRecorder recorder) { recorder_ = std::move(recorder); }

    bool writing() const { return !writes_.empty(); }
    int writtenCount() const { return written_; }
    int failedCount() const { return failed_; }
    QStringList resultLines() const;

signals:
    // The last running write has ended.
    void writesFinished();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct PortEntry {
        QString name; // as PortName::parse takes it
        QString text; // as the list shows it
    };

    void listPorts();
    void startWrite(const QString& name, const FleetWriteSource& source, bool verify);
    void askBandQuestion(PortWrite* write);
    void onWriteFinished(PortWrite* write);
    void addResult(const QString& port, bool ok, const QString& text, const QStringList& details = {});
    void updateState();

    PortSelection& ports_;
    Prompter& prompter_;
    SourceProvider source_;
    WriteRecorder recorder_;
    CodeplugImage sentImage_; // the image of the writes under way
    QStringList addedPorts_;
    QStringList tickedPorts_;
    std::vector<std::unique_ptr<PortWrite>> writes_;
    int written_ = 0;
    int failed_ = 0;

    QRadioButton* chosenPortMode_ = nullptr;
    QComboBox* chosenPort_ = nullptr;
    QRadioButton* tickedPortsMode_ = nullptr;
    QListWidget* portList_ = nullptr;
    QLineEdit* portName_ = nullptr;
    QPushButton* addPortButton_ = nullptr;
    QCheckBox* verify_ = nullptr;
    QLabel* counts_ = nullptr;
    QListWidget* results_ = nullptr;
    QPushButton* writeButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace mzc
