#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace mzc {

class PortSelection;

// The port menu "mnucom": COM1..COM8 ("mnucom1".."mnucom8") and, below a
// separator, the serial ports present on this computer and the virtual radio
// ("sim"), listed afresh each time the menu opens. The entry of the open port
// carries the check mark.
class PortMenu : public QObject {
    Q_OBJECT

public:
    PortMenu(QMenu* menu, PortSelection& ports, QObject* actionParent);

    // Lists the present ports again (done whenever the menu opens).
    void refreshPresentPorts();
    QList<QAction*> presentPortActions() const;

private:
    void syncCheckMarks();

    QPointer<QMenu> menu_;
    PortSelection& ports_;
    QObject* actionParent_;
    QList<QAction*> numbered_;
    QList<QPointer<QAction>> present_;
};

} // namespace mzc
