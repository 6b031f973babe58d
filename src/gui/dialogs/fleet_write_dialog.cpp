/*
 * Runs one image write to many radios from a modal window: either the one chosen port, or every
 * ticked port at once. present() builds both port lists from the system ports, the virtual radio,
 * the window's own port and names added by hand. writeRadios() asks the source provider for the
 * image and starts one PortWrite per target. onWriteFinished() turns each end into a result line
 * and a count, then removes the write. tickedPorts_ and addedPorts_ hold port names, so ticks and
 * added ports outlive each rebuild of the lists. writes_ is the one record of what is running; the
 * Write and Cancel buttons and the counts follow from it through updateState().
 */
#include "gui/dialogs/fleet_write_dialog.h"

#include "core/i18n/prompter.h"
#include "core/link/port_device.h"
#include "core/link/port_name.h"
#include "core/link/port_opener.h"
#include "core/link/port_selection.h"
#include "core/link/port_texts.h"
#include "core/link/port_write.h"
#include "core/link/serial_port_list.h"
#include "core/link/transport.h"
#include "gui/access/accessible_names.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/i18n/caption_catalogue.h"
#include "link_texts/link_texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

namespace mzc {

namespace {

const QString windowName = QStringLiteral("frmFleetWrite");

// Where an entry of either list keeps its port name.
constexpr int portNameRole = Qt::UserRole;

// Two names of one port: the same name, or two that lead to one device (a
// link and its target), so a port added under another name ticks the entry
// already listed instead of becoming a second one.
bool samePort(const QString& a, const QString& b) {
    // When both names parse, they match if they are equal or reach one device. Otherwise only
    // identical strings match, so a name that does not parse still matches itself, for example
    // when the same text is added twice.
    const auto pa = PortName::parse(a);
    const auto pb = PortName::parse(b);
    return pa && pb ? *pa == *pb || firstSameDevice({*pa, *pb}).has_value() : a == b;
}

} // namespace

// Passes the band question on to the window's prompter; a message that only
// tells something is answered at once, since the write's result line says it.
FleetWriteDialog::FleetWriteDialog(PortSelection& ports, Prompter& prompter, SourceProvider source,
                                   QWidget* parent)
    : QDialog(parent)
    , ports_(ports)
    , prompter_(prompter)
    , source_(std::move(source)) {
    // The object name comes first, since the title and the captions below are looked up under
    // windowName.
    setObjectName(windowName);
    setWindowTitle(designedTitle(windowName));
    // The window's port may be written here: nothing else may use it meanwhile.
    setWindowModality(Qt::ApplicationModal);

    chosenPortMode_ = captioned(new QRadioButton(this), windowName, "optChosenPort");
    chosenPort_ = named(new QComboBox(this), "cboPort");
    tickedPortsMode_ = captioned(new QRadioButton(this), windowName, "optTickedPorts");
    portList_ = named(new QListWidget(this), "lstPorts");
    auto* portNameLabel =
        named(new QLabel(designedText(windowName, QStringLiteral("lblPortName")), this), "lblPortName");
    portName_ = named(new QLineEdit(this), "txtPortName");
    portName_->setPlaceholderText(QStringLiteral("/dev/ttyUSB1"));
    portNameLabel->setBuddy(portName_);
    addPortButton_ = captioned(new QPushButton(this), windowName, "cmdAddPort");
    // Only Write is the default button; the other buttons are kept from taking Enter as they gain
    // focus.
    addPortButton_->setAutoDefault(false);
    verify_ = captioned(new QCheckBox(this), windowName, "chkVerify");
    counts_ = named(new QLabel(this), "lblCounts");
    auto* resultsLabel =
        named(new QLabel(designedText(windowName, QStringLiteral("lblResults")), this), "lblResults");
    results_ = named(new QListWidget(this), "lstResults");
    results_->setMinimumHeight(160);
    resultsLabel->setBuddy(results_);
    // Names for a screen reader where no caption stands beside the control.
    followLanguage(this, [this] {
        setSpokenName(chosenPort_, tr("所选端口"));
        portList_->setAccessibleName(tr("端口列表"));
        portList_->setAccessibleDescription(tr("勾选的端口依次写入"));
        // A list takes no name from its label.
        results_->setAccessibleName(tr("写入结果"));
    });
    writeButton_ = captioned(new QPushButton(this), windowName, "cmdWrite");
    writeButton_->setDefault(true);
    cancelButton_ = captioned(new QPushButton(this), windowName, "cmdCancel");
    cancelButton_->setAutoDefault(false);
    closeButton_ = captioned(new QPushButton(this), windowName, "cmdClose");
    closeButton_->setAutoDefault(false);
    // This is set before the toggled handler below is connected, so the list's starting disabled
    // state is set by hand to match.
    chosenPortMode_->setChecked(true);
    portList_->setEnabled(false);

    auto* addRow = new QHBoxLayout;
    addRow->addWidget(portNameLabel);
    addRow->addWidget(portName_, 1);
    addRow->addWidget(addPortButton_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(counts_, 1);
    buttons->addWidget(writeButton_);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chosenPortMode_);
    layout->addWidget(chosenPort_);
    layout->addWidget(tickedPortsMode_);
    layout->addWidget(portList_, 1);
    layout->addLayout(addRow);
    layout->addWidget(verify_);
    layout->addWidget(resultsLabel);
    layout->addWidget(results_, 2);
    layout->addLayout(buttons);
    resizeWithinScreen(*this, {560, 520});

    connect(chosenPortMode_, &QRadioButton::toggled, this, [this](bool chosen) {
        chosenPort_->setEnabled(chosen);
        portList_->setEnabled(!chosen);
    });
    // Ticks are kept by port name rather than by item, because listPorts() rebuilds every item.
    // Removing the name first keeps it from being listed twice when an item is ticked again.
    connect(portList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const QString name = item->data(portNameRole).toString();
        tickedPorts_.removeAll(name);
        if (item->checkState() == Qt::Checked) {
            tickedPorts_ << name;
        }
    });
    connect(addPortButton_, &QPushButton::clicked, this, [this] { addPort(portName_->text()); });
    connect(writeButton_, &QPushButton::clicked, this, &FleetWriteDialog::writeRadios);
    connect(cancelButton_, &QPushButton::clicked, this, &FleetWriteDialog::cancelWrites);
    connect(closeButton_, &QPushButton::clicked, this, &FleetWriteDialog::close);
    // Sets the starting counts text and the enabled state of each control before anything is
    // written.
    updateState();
}

FleetWriteDialog::~FleetWriteDialog() {
    // The writes end before the prompter they ask through.
    writes_.clear();
}

void FleetWriteDialog::present() {
    // The lists are rebuilt on each showing, so ports plugged in since the last showing appear.
    listPorts();
    updateState();
    show();
    raise();
    activateWindow();
    // With the focus on Write, a first Enter starts a write.
    writeButton_->setFocus(Qt::OtherFocusReason);
}

void FleetWriteDialog::listPorts() {
    QList<PortEntry> entries;
    for (const SerialPortEntry& port : availableSerialPorts()) {
        entries.append({port.name, port.labelText()});
    }
    // The virtual radio is always listed, after the system's ports.
    entries.append(
        {virtualRadioPortName(), QCoreApplication::translate("mzc::FleetWriteDialog", "虚拟对讲机 (sim)")});
    // The window's port and ports added by name, when the system does not list them.
    QStringList extra = addedPorts_;
    const auto windowPort = ports_.checkedPort();
    if (windowPort) {
        extra.prepend(windowPort->displayName());
    }
    // An extra name is skipped when samePort finds it already listed under any name, so a link to
    // a listed device does not add a second entry.
    for (const QString& name : std::as_const(extra)) {
        const bool listed = std::any_of(entries.cbegin(), entries.cend(),
                                        [&](const PortEntry& e) { return samePort(e.name, name); });
        if (!listed) {
            entries.append({name, name});
        }
    }

    // The choice is read before the combo is cleared, so that it can be restored by port name
    // after the rebuild.
    const QString previous = chosenPort_->currentData(portNameRole).toString();
    // Blocked so that clearing the list and setting check states do not go through the itemChanged
    // handler and rewrite tickedPorts_.
    const QSignalBlocker blockList(portList_);
    portList_->clear();
    chosenPort_->clear();
    for (const PortEntry& entry : std::as_const(entries)) {
        auto* item = new QListWidgetItem(entry.text, portList_);
        item->setData(portNameRole, entry.name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool ticked = std::any_of(tickedPorts_.cbegin(), tickedPorts_.cend(),
                                        [&](const QString& t) { return samePort(t, entry.name); });
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        chosenPort_->addItem(entry.text, entry.name);
    }
    // The port chosen before, else the window's port.
    int chosen = previous.isEmpty() ? -1 : chosenPort_->findData(previous, portNameRole);
    if (chosen < 0 && windowPort) {
        for (int i = 0; i < chosenPort_->count(); ++i) {
            if (samePort(chosenPort_->itemData(i, portNameRole).toString(), windowPort->displayName())) {
                chosen = i;
            }
        }
    }
    chosenPort_->setCurrentIndex(std::max(chosen, 0));
}

void FleetWriteDialog::addPort(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    // A name that does not parse is refused with a message and is neither remembered nor ticked.
    if (!PortName::parse(trimmed)) {
        prompter_.localMessageBox(LinkTexts::portNotFound(trimmed, {}), MessageType::Information, {});
        return;
    }
    if (!std::any_of(addedPorts_.cbegin(), addedPorts_.cend(),
                     [&](const QString& a) { return samePort(a, trimmed); })) {
        addedPorts_ << trimmed;
    }
    // The added port is ticked even when it was already in addedPorts_, so adding it again ticks
    // it once more.
    if (!std::any_of(tickedPorts_.cbegin(), tickedPorts_.cend(),
                     [&](const QString& t) { return samePort(t, trimmed); })) {
        tickedPorts_ << trimmed;
    }
    listPorts();
    // The matching entry may carry the system's name for the same device rather than the typed
    // one, so it is found with samePort rather than findData.
    for (int i = 0; i < chosenPort_->count(); ++i) {
        if (samePort(chosenPort_->itemData(i, portNameRole).toString(), trimmed)) {
            chosenPort_->setCurrentIndex(i);
        }
    }
    portName_->clear();
}

void FleetWriteDialog::writeRadios() {
    // A second Write while writes are running is ignored; the button is also disabled then.
    if (writing()) {
        return;
    }
    QStringList targets;
    if (chosenPortMode_->isChecked()) {
        targets << chosenPort_->currentData(portNameRole).toString();
    } else {
        for (int i = 0; i < portList_->count(); ++i) {
            const QListWidgetItem* item = portList_->item(i);
            if (item->checkState() == Qt::Checked) {
                targets << item->data(portNameRole).toString();
            }
        }
    }
    // This drops an empty name, which an empty combo gives as its current data.
    targets.removeAll(QString());
    if (targets.isEmpty()) {
        prompter_.localMessageBox(
            QCoreApplication::translate("mzc::FleetWriteDialog", "请先勾选要写频的端口。"),
            MessageType::Information, {});
        return;
    }
    // One radio is never written twice at once under two names of its port.
    QList<PortName> names;
    QStringList named;
    for (const QString& name : std::as_const(targets)) {
        if (const auto port = PortName::parse(name)) {
            names.append(*port);
            named.append(name);
        }
    }
    if (const auto same = firstSameDevice(names)) {
        prompter_.localMessageBox(LinkTexts::samePortDevice(named[same->first], named[same->second]),
                                  MessageType::Information, {});
        return;
    }
    const std::optional<FleetWriteSource> source = source_();
    if (!source) {
        return;
    }
    // Kept for the recorder, which is told of each write as it ends, after this call has returned.
    sentImage_ = source->image;
    for (const QString& name : std::as_const(targets)) {
        startWrite(name, *source, verify_->isChecked());
    }
    updateState();
    // When every target failed before starting, nothing is running. The signal is then sent here,
    // since no write will finish later to send it.
    if (!writing()) {
        emit writesFinished();
    }
}

void FleetWriteDialog::startWrite(const QString& name, const FleetWriteSource& source, bool verify) {
    const auto port = PortName::parse(name);
    if (!port) {
        addResult(name, false, LinkTexts::portNotFound(name, {}));
        return;
    }
    const PortWrite::Options options{source.unlockCalibration, verify};
    std::unique_ptr<PortWrite> write;
    Transport* windowLine = ports_.transport();
    // Reused only when the window has this very port checked and its line is open. Any other port,
    // including this one with a closed line, is opened beside the window's line, and that
    // PortWrite then owns the transport it was given.
    if (ports_.checkedPort() == port && windowLine && windowLine->isOpen()) {
        // The window's own port is written over the window's line.
        write = std::make_unique<PortWrite>(port->displayName(), *windowLine, source.image, options);
    } else {
        PortOpenResult opened = ports_.openBeside(*port);
        if (!opened.transport || !opened.transport->isOpen()) {
            addResult(port->displayName(), false, portOpenFailureText(*port, opened));
            return;
        }
        write = std::make_unique<PortWrite>(port->displayName(), std::move(opened.transport), source.image,
                                            options);
    }
    PortWrite* started = write.get();
    writes_.push_back(std::move(write));
    // Both connections are made before start(), so nothing the write signals once started is
    // missed.
    connect(started, &PortWrite::finished, this, [this, started] { onWriteFinished(started); });
    // The band question is asked once the received bytes have been handled.
    connect(
        started, &PortWrite::bandQuestionRaised, this, [this, started] { askBandQuestion(started); },
        Qt::QueuedConnection);
    started->start();
}

void FleetWriteDialog::askBandQuestion(PortWrite* write) {
    const auto running = [this, write] {
        return std::any_of(writes_.cbegin(), writes_.cend(),
                           [write](const std::unique_ptr<PortWrite>& w) { return w.get() == write; });
    };
    // The queued call can arrive after the write has finished and left writes_. The write is then
    // looked up by pointer before it is used, and done() is read only when it is still listed.
    if (!running() || write->done()) {
        return;
    }
    const int answer = prompter_.localMessageBox(
        LinkTexts::bandQuestion(), MessageType::YesNoInformation + MessageType::SecondButtonDefault, {});
    // A write that ended while the question was open takes no answer.
    if (running() && !write->done()) {
        write->answerBandQuestion(answer == ButtonId::Yes);
    }
}

void FleetWriteDialog::onWriteFinished(PortWrite* write) {
    // A write that is no longer in writes_ has already been handled, so a second finish does
    // nothing.
    const auto found =
        std::find_if(writes_.begin(), writes_.end(),
                     [write](const std::unique_ptr<PortWrite>& w) { return w.get() == write; });
    if (found == writes_.end()) {
        return;
    }
    const auto& result = write->result();
    // The recorder is told only of writes that produced a result; a cancelled or failed write
    // without one still gets its line.
    if (recorder_ && result) {
        recorder_(write->port(), sentImage_, *result, write->verifyRequested());
    }
    addResult(write->port(), write->succeeded(),
              result ? LinkTexts::portWriteMessage(*result, write->verifyRequested()) : QString(),
              result && result->verify ? LinkTexts::verifyDifferenceLines(result->verify->differences)
                                       : QStringList());
    // The end byte leaves before the port closes; the port is free at once,
    // and the write goes once its signal has returned.
    write->closeOwnLine();
    // The pointer is released first so that erasing the slot does not delete the object while its
    // own finished signal is still being sent.
    found->release()->deleteLater();
    writes_.erase(found);
    updateState();
    if (!writing()) {
        emit writesFinished();
    }
}

void FleetWriteDialog::addResult(const QString& port, bool ok, const QString& text,
                                 const QStringList& details) {
    (ok ? written_ : failed_) += 1;
    const QString line = QStringLiteral("%1  %2  %3")
                             .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), port, text);
    auto* item = new QListWidgetItem(line, results_);
    if (!ok) {
        item->setForeground(Qt::darkRed);
    }
    // The verify differences go in the line's tool tip, one per line, and stay out of the line
    // itself.
    if (!details.isEmpty()) {
        item->setToolTip(details.join(QLatin1Char('\n')));
    }
    results_->scrollToItem(item);
}

// The displayed text of every result line, in the order added.
QStringList FleetWriteDialog::resultLines() const {
    QStringList lines;
    for (int i = 0; i < results_->count(); ++i) {
        lines << results_->item(i)->text();
    }
    return lines;
}

void FleetWriteDialog::cancelWrites() {
    // A cancelled write finishes at once and leaves the list.
    std::vector<PortWrite*> running;
    for (const auto& write : writes_) {
        running.push_back(write.get());
    }
    for (PortWrite* write : running) {
        write->cancel();
    }
}

void FleetWriteDialog::updateState() {
    const bool busy = writing();
    writeButton_->setEnabled(!busy);
    cancelButton_->setEnabled(busy);
    for (QWidget* w : std::initializer_list<QWidget*>{chosenPortMode_, tickedPortsMode_, addPortButton_,
                                                      portName_, verify_}) {
        w->setEnabled(!busy);
    }
    // The port controls are enabled by mode as well as by busy state, matching the toggled
    // handler. For example, when idle with the ticked mode on, only the list is enabled.
    chosenPort_->setEnabled(!busy && chosenPortMode_->isChecked());
    portList_->setEnabled(!busy && tickedPortsMode_->isChecked());
    QString text = QCoreApplication::translate("mzc::FleetWriteDialog", "成功：%1 台    失败：%2 台")
                       .arg(written_)
                       .arg(failed_);
    if (busy) {
        text += QCoreApplication::translate("mzc::FleetWriteDialog", "    正在写频：%1 台")
                    .arg(static_cast<int>(writes_.size()));
    }
    counts_->setText(text);
    // Enter writes the next radio when idle; while writing, the focus waits on
    // Cancel, which Enter does not press (Escape or a click does).
    if (isVisible()) {
        (busy ? cancelButton_ : writeButton_)->setFocus(Qt::OtherFocusReason);
    }
}

void FleetWriteDialog::reject() {
    // Escape while writing only cancels and leaves the dialog open; a second Escape once idle
    // closes it.
    if (writing()) {
        cancelWrites();
        return;
    }
    QDialog::reject();
}

void FleetWriteDialog::closeEvent(QCloseEvent* event) {
    // When idle there is nothing to cancel, and the close proceeds as usual.
    cancelWrites();
    QDialog::closeEvent(event);
}

void FleetWriteDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == portName_) {
        // Enter in the port name adds the port rather than writing.
        addPort(portName_->text());
        return;
    }
    // Enter anywhere else reaches QDialog, which presses the default Write button.
    QDialog::keyPressEvent(event);
}

} // namespace mzc
