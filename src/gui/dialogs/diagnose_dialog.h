#pragma once

#include "core/doctor/doctor_check.h"
#include "core/link/serial_port_list.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;

namespace mzc {

class DoctorRunner;
class PortSelection;

// "frmDiagnose" (Communication port → Diagnose…): the connection doctor for a
// port of the port menu. The checks run without holding up the window; the
// dialog shows that they run and may be closed meanwhile. Each check shows in
// order with its title, a mark that says ok, problem or not checked in words,
// what was found and what to do; Copy report puts the text report on the
// clipboard. The check box turns the tracing of the window's reads and writes
// on and off.
class DiagnoseDialog : public QDialog {
    Q_OBJECT

public:
    struct Tracing {
        std::function<bool()> enabled;
        std::function<void(bool)> setEnabled;
    };

    DiagnoseDialog(DoctorRunner& runner, PortSelection& ports, SerialPortLister lister, Tracing tracing,
                   QWidget* parent = nullptr);

    // Lists the ports (the window's chosen first), shows the dialog and starts
    // the checks of the window's port.
    void present();
    // Starts the checks of the port chosen in the list; false when checks run already.
    bool diagnose();

    const DoctorReport& report() const { return report_; }
    // The report as text, as Copy report copies it.
    QString reportText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void listPorts();
    QString chosenPort() const;
    void showReport();
    void updateState();
    void onStarted(const QString& port);
    void onFinished(const QString& port, const DoctorReport& report);

    DoctorRunner& runner_;
    PortSelection& ports_;
    SerialPortLister lister_;
    Tracing tracing_;
    DoctorReport report_;
    QString reportPort_;
    QString runningPort_;

    QLabel* portCaption_ = nullptr;
    QComboBox* port_ = nullptr;
    QPushButton* diagnoseButton_ = nullptr;
    QLabel* portNote_ = nullptr;
    QLabel* state_ = nullptr;
    QProgressBar* busy_ = nullptr;
    QTextBrowser* checks_ = nullptr;
    QCheckBox* traceSessions_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace mzc
