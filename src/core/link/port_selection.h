#pragma once

#include "core/link/port_name.h"
#include "core/link/port_open_result.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace mzc {

class Prompter;
class Transport;
class VirtualRadio;

// The port menu's logic: which port is open, which entry carries the check
// mark, and the port to reopen at the next start. The menu holds COM1..COM8
// and, below them, any other named port (a device found on the system, or the
// virtual radio "sim"); exactly the entry of the open port is checked.
//
// Choosing an entry closes the open port and opens the chosen one. Only a
// successful open changes selectedPort (COM1..COM8, 0 = none yet) or
// selectedPortName (the other ports); a failed one leaves no entry checked and
// tells the user through the Prompter.
class PortSelection : public QObject {
    Q_OBJECT

public:
    using Opener = std::function<PortOpenResult(const PortName&)>;

    explicit PortSelection(Prompter& prompter, QObject* parent = nullptr);
    ~PortSelection() override;

    // How ports are opened; the default opens serial devices and the virtual radio.
    void setOpener(Opener opener);

    // The handler of the menu item COMn, n = 1..8.
    void selectPort(int n);
    // The handler of any other entry: a device path, "COMn" or "sim". True when it opened.
    bool selectNamedPort(const QString& name);
    // Why a port remembered from the last run could not be opened, and what to tell the user.
    struct SavedPortFailure {
        PortOpenError error = PortOpenError::NotFound;
        QString text; // a missing port: a line for the status line; otherwise the open failure's message
    };

    // At start-up: reopens the saved port. A saved other port (savedName not
    // empty) goes first; otherwise n = 1..8 reopens COMn and anything else does
    // nothing. Nothing is shown here, since the window is not up yet: the
    // caller tells the user what failed.
    std::optional<SavedPortFailure> openSavedPort(int n, const QString& savedName = {});

    int selectedPort() const { return selectedPort_; }
    void setSelectedPort(int n) { selectedPort_ = n; }
    // The other port last opened, kept beside selectedPort; empty after COMn opened.
    QString selectedPortName() const { return selectedPortName_; }

    // The entry with the check mark (the open port), if any.
    std::optional<PortName> checkedPort() const { return checked_; }
    bool isChecked(int n) const;
    bool isChecked(const QString& name) const;

    // The open port, or null.
    Transport* transport() const { return transport_.get(); }
    bool isOpen() const;

    // Closes the open port and takes its check mark, keeping it as the port to
    // reopen at the next start (a check that needs the device for itself);
    // choosing it again opens it again. Nothing when no port is open.
    void closePort();

    // Opens a port beside the open one, the way the menu opens ports (the
    // virtual radio is the same radio); the selection does not keep it.
    PortOpenResult openBeside(const PortName& name) const;

    // The radio behind "sim"; it keeps its memory for the whole run.
    std::shared_ptr<VirtualRadio> virtualRadio() const { return virtualRadio_; }

signals:
    void checkMarksChanged();
    // The open port changed (null when none is open). The previous transport
    // is closed after this signal and deleted on the next turn of the event loop.
    void transportChanged(mzc::Transport* transport);

private:
    bool select(const PortName& name);
    // Closes the open port and opens the named one; the failure when it did not open.
    std::optional<PortOpenResult> reopen(const PortName& name);
    void setChecked(std::optional<PortName> port);

    Prompter& prompter_;
    Opener opener_;
    std::shared_ptr<VirtualRadio> virtualRadio_;
    std::unique_ptr<Transport> transport_;
    std::optional<PortName> checked_;
    int selectedPort_ = 0;
    QString selectedPortName_;
};

} // namespace mzc
