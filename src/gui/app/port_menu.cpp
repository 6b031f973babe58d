#include "gui/app/port_menu.h"

#include "core/i18n/ui_language.h"
#include "core/link/port_name.h"
#include "core/link/port_selection.h"
#include "core/link/serial_port_list.h"

#include <QAction>
#include <QMenu>

namespace mzc {

namespace {
// The property that holds a listed port's name.
constexpr char portNameProperty[] = "portName";
} // namespace

PortMenu::PortMenu(QMenu* menu, PortSelection& ports, QObject* actionParent)
    : QObject(menu)
    , menu_(menu)
    , ports_(ports)
    , actionParent_(actionParent) {
    for (int n = PortName::firstNumber; n <= PortName::lastNumber; ++n) {
        auto* action = new QAction(QStringLiteral("COM%1(&%1)").arg(n), actionParent_);
        action->setObjectName(QStringLiteral("mnucom%1").arg(n));
        action->setCheckable(true);
        menu->addAction(action);
        numbered_ << action;
        connect(action, &QAction::triggered, this, [this, n] {
            ports_.selectPort(n);
            syncCheckMarks();
        });
    }
    menu->addSeparator()->setObjectName(QStringLiteral("mnucomline"));
    connect(menu, &QMenu::aboutToShow, this, &PortMenu::refreshPresentPorts);
    connect(&ports_, &PortSelection::checkMarksChanged, this, &PortMenu::syncCheckMarks);
    syncCheckMarks();
}

QList<QAction*> PortMenu::presentPortActions() const {
    QList<QAction*> out;
    for (const auto& a : present_) {
        if (a) {
            out << a.data();
        }
    }
    return out;
}

void PortMenu::refreshPresentPorts() {
    for (const auto& a : present_) {
        delete a.data();
    }
    present_.clear();
    struct Entry {
        QString name;
        QString text;
    };
    QList<Entry> entries;
    for (const SerialPortEntry& port : availableSerialPorts()) {
        // COM1..COM8 already have their items.
        const auto parsed = PortName::parse(port.name);
        if (parsed && parsed->kind == PortName::Kind::Numbered) {
            continue;
        }
        entries.append({port.name, port.description.isEmpty() ? port.name
                                                              : QStringLiteral("%1  (%2)").arg(port.name, port.description)});
    }
    entries.append({virtualRadioPortName(),
                    localText(QStringLiteral("虚拟对讲机 (sim)"), QStringLiteral("Virtual radio (sim)"))});
    for (const Entry& entry : entries) {
        auto* action = new QAction(entry.text, actionParent_);
        action->setObjectName(QStringLiteral("mnucomPort"));
        action->setProperty(portNameProperty, entry.name);
        action->setCheckable(true);
        // Port names are never mnemonics.
        action->setText(QString(entry.text).replace(QLatin1Char('&'), QStringLiteral("&&")));
        menu_->addAction(action);
        present_ << action;
        const QString name = entry.name;
        connect(action, &QAction::triggered, this, [this, name] {
            ports_.selectNamedPort(name);
            syncCheckMarks();
        });
    }
    syncCheckMarks();
}

void PortMenu::syncCheckMarks() {
    for (int i = 0; i < numbered_.size(); ++i) {
        numbered_.at(i)->setChecked(ports_.isChecked(i + 1));
    }
    for (const auto& a : present_) {
        if (a) {
            a->setChecked(ports_.isChecked(a->property(portNameProperty).toString()));
        }
    }
}

} // namespace mzc
