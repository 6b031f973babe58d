#pragma once

#include "core/link/serial_port_list.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;

namespace mzc {

class PortSelection;

// The port menu "mnucom": COM1..COM8 ("mnucom1".."mnucom8") and, below a
// separator, the serial ports present on this computer, the virtual radio
// ("sim"), the port opened by name if it is not among them, and "Other port…"
// ("mnucomOther"), which asks for a device by name (a pseudo-terminal, a
// symbolic link). A present port shows what the system knows of it (its
// description, maker and serial number; its stable name as the tool tip). The
// list is made afresh each time the menu opens; the entry of the open port
// carries the check mark.
class PortMenu : public QObject {
    Q_OBJECT

public:
    // Asks for a device name, starting from the given one; empty when cancelled.
    using NameAsker = std::function<QString(const QString& current)>;

    // lister: the ports present (the system's when empty).
    PortMenu(QMenu* menu, PortSelection& ports, QWidget* window, SerialPortLister lister = {});

    // Lists the present ports again (done whenever the menu opens).
    void refreshPresentPorts();
    // The listed ports, each with its name in the property "portName".
    QList<QAction*> presentPortActions() const;
    QAction* otherPortAction() const { return other_; }

    // Items shown last, below a separator (commands about the ports).
    void setTrailingActions(const QList<QAction*>& actions);

    // Replaces the question for a device name (tests).
    void setNameAsker(NameAsker asker) { asker_ = std::move(asker); }
    // "Other port…": asks for a device and opens it.
    void chooseOtherPort();

private:
    void syncCheckMarks();

    QPointer<QMenu> menu_;
    PortSelection& ports_;
    QWidget* window_;
    QList<QAction*> numbered_;
    QList<QPointer<QAction>> present_;
    QPointer<QAction> other_;
    QPointer<QAction> trailingLine_;
    QList<QPointer<QAction>> trailing_;
    NameAsker asker_;
    SerialPortLister lister_;
};

} // namespace mzc
