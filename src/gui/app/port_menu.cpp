/*
 * Fills the communication-port menu. Numbered COM items are made once in the constructor, above a
 * separator. Each time the menu is about to show, the items after the separator are rebuilt: the
 * ports the lister reports, the virtual radio, the selected named port if it is not listed, "Other
 * port…", and any trailing actions. Each item selects its port through PortSelection. Check marks
 * are recomputed from PortSelection after every choice and whenever it signals checkMarksChanged.
 * Rebuilt items are held through QPointer, and null ones are skipped.
 */
#include "gui/app/port_menu.h"

#include "core/i18n/ui_language.h"
#include "core/link/port_name.h"
#include "core/link/port_selection.h"
#include "core/link/serial_port_list.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

namespace mzc {

namespace {
// The property that holds a listed port's name.
constexpr char portNameProperty[] = "portName";
} // namespace

PortMenu::PortMenu(QMenu* menu, PortSelection& ports, QWidget* window, SerialPortLister lister)
    : QObject(menu)
    , menu_(menu)
    , ports_(ports)
    , window_(window)
    , lister_(lister ? std::move(lister) : SerialPortLister(&availableSerialPorts)) {
    // The stable name of a cable shows as its entry's tool tip.
    menu->setToolTipsVisible(true);
    // The asker returns an empty string when the dialog is cancelled, and otherwise the trimmed
    // text.
    asker_ = [this](const QString& current) {
        bool ok = false;
        const QString name = QInputDialog::getText(
            window_, applicationTitle(),
            QCoreApplication::translate("mzc::PortMenu", "串口设备（例如 /dev/ttyUSB0 或 /dev/pts/3）："),
            QLineEdit::Normal, current, &ok);
        return ok ? name.trimmed() : QString();
    };
    for (int n = PortName::firstNumber; n <= PortName::lastNumber; ++n) {
        // "COM%1(&%1)" makes the port's digit the item's mnemonic; for example, COM3 gets "&3".
        auto* action = new QAction(QStringLiteral("COM%1(&%1)").arg(n), window_);
        action->setObjectName(QStringLiteral("mnucom%1").arg(n));
        action->setCheckable(true);
        menu->addAction(action);
        numbered_ << action;
        connect(action, &QAction::triggered, this, [this, n] {
            ports_.selectPort(n);
            syncCheckMarks();
        });
    }
    // The listed ports are always added below this separator, after the numbered items.
    menu->addSeparator()->setObjectName(QStringLiteral("mnucomline"));
    connect(menu, &QMenu::aboutToShow, this, &PortMenu::refreshPresentPorts);
    connect(&ports_, &PortSelection::checkMarksChanged, this, &PortMenu::syncCheckMarks);
    syncCheckMarks();
}

void PortMenu::chooseOtherPort() {
    // The selected port's name is offered as the default text.
    const QString name = asker_(ports_.selectedPortName());
    if (!name.isEmpty()) {
        ports_.selectNamedPort(name);
    }
    // Check marks are synced whether or not a name was given.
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
    // The previous listed items and "Other port…" are deleted, so they do not pile up on each
    // opening; null pointers make these deletes no-ops.
    for (const auto& a : present_) {
        delete a.data();
    }
    present_.clear();
    delete other_.data();
    struct Entry {
        QString name;
        QString text;
        QString tip;
    };
    QList<Entry> entries;
    for (const SerialPortEntry& port : lister_()) {
        // COM1..COM8 already have their items.
        const auto parsed = PortName::parse(port.name);
        // Numbered ports already have fixed items, so they are not listed twice.
        if (parsed && parsed->kind == PortName::Kind::Numbered) {
            continue;
        }
        entries.append({port.name, port.labelText(), port.stablePath});
    }
    entries.append(
        {virtualRadioPortName(), QCoreApplication::translate("mzc::PortMenu", "虚拟对讲机 (sim)"), {}});
    // A port opened by name that the system does not list (a pseudo-terminal).
    const QString named = ports_.selectedPortName();
    // Names are compared in parsed form, so different spellings of one port match; a name that
    // does not parse never counts as listed.
    const bool listed = std::any_of(entries.cbegin(), entries.cend(), [&](const Entry& e) {
        const auto a = PortName::parse(e.name);
        const auto b = PortName::parse(named);
        return a && b && *a == *b;
    });
    // With no selected name, nothing extra is added.
    if (!named.isEmpty() && !listed) {
        entries.append({named, named, {}});
    }
    for (const Entry& entry : entries) {
        auto* action = new QAction(entry.text, window_);
        action->setObjectName(QStringLiteral("mnucomPort"));
        action->setProperty(portNameProperty, entry.name);
        action->setCheckable(true);
        action->setToolTip(entry.tip);
        // Port names are never mnemonics.
        action->setText(QString(entry.text).replace(QLatin1Char('&'), QStringLiteral("&&")));
        menu_->addAction(action);
        present_ << action;
        // The name is copied so the lambda does not refer to the loop's entry.
        const QString name = entry.name;
        connect(action, &QAction::triggered, this, [this, name] {
            ports_.selectNamedPort(name);
            syncCheckMarks();
        });
    }
    other_ = new QAction(QCoreApplication::translate("mzc::PortMenu", "其他端口…"), window_);
    other_->setObjectName(QStringLiteral("mnucomOther"));
    menu_->addAction(other_);
    connect(other_, &QAction::triggered, this, &PortMenu::chooseOtherPort);
    // The trailing items stay last, below the ports listed afresh.
    if (!trailing_.isEmpty()) {
        menu_->removeAction(trailingLine_);
        menu_->addAction(trailingLine_);
        for (const auto& a : std::as_const(trailing_)) {
            if (a) {
                menu_->removeAction(a);
                menu_->addAction(a);
            }
        }
    }
    syncCheckMarks();
}

void PortMenu::setTrailingActions(const QList<QAction*>& actions) {
    // The old trailing actions are only taken out of the menu, not deleted.
    for (const auto& a : std::as_const(trailing_)) {
        if (a) {
            menu_->removeAction(a);
        }
    }
    trailing_.clear();
    if (!trailingLine_) {
        trailingLine_ = new QAction(menu_);
        trailingLine_->setSeparator(true);
        trailingLine_->setObjectName(QStringLiteral("mnucomLine2"));
    }
    for (QAction* a : actions) {
        trailing_ << a;
    }
    // Rebuilding places the new trailing actions, after the line, below the listed ports.
    refreshPresentPorts();
}

void PortMenu::syncCheckMarks() {
    for (int i = 0; i < numbered_.size(); ++i) {
        numbered_.at(i)->setChecked(ports_.isChecked(i + 1));
    }
    for (const auto& a : present_) {
        if (a) {
            // A listed item is checked by the port name stored on it, not by its display text.
            a->setChecked(ports_.isChecked(a->property(portNameProperty).toString()));
        }
    }
}

} // namespace mzc
