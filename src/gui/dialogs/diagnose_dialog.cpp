/*
 * Shows the connection checks of one serial port: the dialog lists the ports, asks the shared
 * DoctorRunner to check the chosen one and renders the report the runner hands back. Control runs
 * from diagnose() to runner_.start(); the runner's started and finished signals then drive
 * onStarted and onFinished. Those keep report_, reportPort_ and runningPort_, then redraw through
 * showReport() and updateState(). updateState() asks runner_.running() each time, so the controls
 * follow the runner rather than a flag of the dialog's own. A language change rebuilds the texts
 * and the port list while keeping the chosen row.
 */
#include "gui/dialogs/diagnose_dialog.h"

#include "core/link/port_name.h"
#include "core/link/port_selection.h"
#include "gui/app/doctor_runner.h"
#include "gui/dialogs/dialog_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace mzc {

namespace {

// Escapes the text before turning newlines into <br>, so a check's words keep their line breaks
// and any < or & in them stays literal; escaping after the replacement would escape the <br> as
// well.
QString htmlLines(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

DiagnoseDialog::DiagnoseDialog(DoctorRunner& runner, PortSelection& ports, SerialPortLister lister,
                               Tracing tracing, QWidget* parent)
    : QDialog(parent)
    , runner_(runner)
    , ports_(ports)
    , lister_(lister ? std::move(lister) : SerialPortLister(&availableSerialPorts))
    , tracing_(std::move(tracing)) {
    setObjectName(QStringLiteral("frmDiagnose"));
    // No read or write starts on the window's port while it is being checked.
    setWindowModality(Qt::WindowModal);
    portCaption_ = named(new QLabel(this), "lblDoctorPortCaption");
    port_ = named(new QComboBox(this), "cboDoctorPort");
    portCaption_->setBuddy(port_);
    diagnoseButton_ = named(new QPushButton(this), "cmdDiagnose");
    portNote_ = named(new QLabel(this), "lblDoctorPortNote");
    portNote_->setWordWrap(true);
    state_ = named(new QLabel(this), "lblDoctorState");
    state_->setWordWrap(true);
    busy_ = named(new QProgressBar(this), "prgDoctor");
    busy_->setRange(0, 0); // moves while the checks run, without a measure
    busy_->setTextVisible(false);
    checks_ = named(new QTextBrowser(this), "txtDoctorReport");
    checks_->setOpenLinks(false);
    traceSessions_ = named(new QCheckBox(this), "chkTraceSessions");
    copyButton_ = named(new QPushButton(this), "cmdCopyReport");
    closeButton_ = named(new QPushButton(this), "cmdDoctorClose");

    auto* portRow = new QHBoxLayout;
    portRow->addWidget(portCaption_);
    portRow->addWidget(port_, 1);
    portRow->addWidget(diagnoseButton_);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(state_, 1);
    stateRow->addWidget(busy_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(traceSessions_, 1);
    buttons->addWidget(copyButton_);
    buttons->addWidget(closeButton_);
    auto* root = new QVBoxLayout(this);
    root->addLayout(portRow);
    root->addWidget(portNote_);
    root->addLayout(stateRow);
    root->addWidget(checks_, 1);
    root->addLayout(buttons);
    // retranslate() also fills the port list, the report view and the state line, so it must run
    // after every widget above exists; resizeWithinScreen then measures the filled controls.
    retranslate();
    resizeWithinScreen(*this, {720, 560});

    connect(diagnoseButton_, &QPushButton::clicked, this, &DiagnoseDialog::diagnose);
    // Choosing another port changes whether Diagnose is enabled and whether the note about closing
    // the window's port shows.
    connect(port_, &QComboBox::currentIndexChanged, this, &DiagnoseDialog::updateState);
    connect(copyButton_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(reportText()); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    connect(traceSessions_, &QCheckBox::toggled, this, [this](bool on) {
        // Either tracing_ callback may be empty; with no setEnabled the check box changes nothing.
        if (tracing_.setEnabled) {
            tracing_.setEnabled(on);
        }
    });
    // The dialog follows the runner's signals rather than the result of its own diagnose(), so any
    // run the runner starts or finishes updates it, also one that ends after the dialog was
    // closed.
    connect(&runner_, &DoctorRunner::started, this, &DiagnoseDialog::onStarted);
    connect(&runner_, &DoctorRunner::finished, this, &DiagnoseDialog::onFinished);
}

void DiagnoseDialog::retranslate() {
    setWindowTitle(tr("诊断连接"));
    portCaption_->setText(tr("端口(&P)："));
    diagnoseButton_->setText(tr("诊断(&D)"));
    traceSessions_->setText(tr("记录每次读写的通信过程(&R)"));
    traceSessions_->setToolTip(tr("窗口读写对讲机时记下线上来往的每个字节；最近一次的记录可以放进支持信息包（帮"
                                  "助 → 保存支持信息包…）。"));
    copyButton_->setText(tr("复制报告(&C)"));
    closeButton_->setText(tr("关闭"));
    checks_->setAccessibleName(tr("诊断结果"));
    checks_->setAccessibleDescription(tr("每项检查的结果、发现的问题和处理办法，按检查的顺序"));
    // listPorts() clears and refills the list with freshly translated texts; the row chosen before
    // is then put back by its position.
    const int chosen = port_->currentIndex();
    listPorts();
    port_->setCurrentIndex(chosen);
    showReport();
    updateState();
}

void DiagnoseDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

void DiagnoseDialog::listPorts() {
    // The previous port is read before clear() wipes the items, and is found again afterwards by
    // its name (the item data), not by its row.
    const QString previous = chosenPort();
    port_->clear();
    QStringList names;
    // A name that parses to the same port as one already listed is skipped. This way the window's
    // port, added first with its note, is not listed a second time by the lister under another
    // spelling.
    const auto add = [&](const QString& name, const QString& text) {
        const auto parsed = PortName::parse(name);
        for (const QString& listed : std::as_const(names)) {
            if (PortName::parse(listed) == parsed) {
                return;
            }
        }
        names << name;
        port_->addItem(text, name);
    };
    // The window's port first: it is the one the window talks to the radio on.
    if (const auto open = ports_.checkedPort()) {
        add(open->displayName(), tr("%1（窗口正在使用的端口）").arg(open->displayName()));
    } else if (ports_.selectedPortName().isEmpty() && ports_.selectedPort() > 0) {
        add(PortName::numbered(ports_.selectedPort()).displayName(),
            PortName::numbered(ports_.selectedPort()).displayName());
    } else if (!ports_.selectedPortName().isEmpty()) {
        add(ports_.selectedPortName(), ports_.selectedPortName());
    }
    for (const SerialPortEntry& present : lister_()) {
        add(present.name, present.labelText());
    }
    // The virtual radio goes last, so the list always has at least one entry.
    add(virtualRadioPortName(), tr("虚拟对讲机 (sim)"));
    // Keeps the earlier port when it is still listed. Otherwise, or when none was chosen, kept is
    // -1 and the first row is selected, which is the window's port when there is one.
    const int kept = previous.isEmpty() ? -1 : port_->findData(previous);
    port_->setCurrentIndex(std::max(kept, 0));
}

QString DiagnoseDialog::chosenPort() const {
    return port_->currentData().toString();
}

void DiagnoseDialog::present() {
    if (!runner_.running()) {
        // Clearing the selection first makes listPorts() find no previous port, so the first row
        // is chosen; while a check runs the list is left untouched.
        port_->setCurrentIndex(-1);
        listPorts();
    }
    // An empty enabled callback shows the box unchecked.
    traceSessions_->setChecked(tracing_.enabled && tracing_.enabled());
    show();
    raise();
    activateWindow();
    if (!runner_.running()) {
        // With the first row selected, opening the dialog checks the first listed port at once.
        diagnose();
    }
}

bool DiagnoseDialog::diagnose() {
    const QString port = chosenPort();
    // Nothing starts without a chosen port or while a run is going; a start() that returns false
    // is reported as the window using that port.
    if (port.isEmpty() || runner_.running()) {
        return false;
    }
    if (!runner_.start(port)) {
        state_->setText(tr("窗口正在用 %1 读写对讲机。等读写结束后再诊断。").arg(port));
        return false;
    }
    return true;
}

void DiagnoseDialog::onStarted(const QString& port) {
    runningPort_ = port;
    // The old report is cleared as soon as a run starts, so neither the view nor Copy report shows
    // an earlier port's results while the new checks run.
    report_.clear();
    reportPort_.clear();
    showReport();
    updateState();
}

void DiagnoseDialog::onFinished(const QString& port, const DoctorReport& report) {
    runningPort_.clear();
    // reportPort_ keeps the port the report is about, which may differ from the row chosen in the
    // list by then.
    report_ = report;
    reportPort_ = port;
    // The window's port may have been opened again: its entry says so once more.
    listPorts();
    showReport();
    updateState();
}

QString DiagnoseDialog::reportText() const {
    return DoctorReportFormat::toText(report_);
}

void DiagnoseDialog::showReport() {
    QString html;
    for (const DoctorCheck& check : std::as_const(report_)) {
        // A failed check whose code is "skipped" shows grey as not checked; any other failure
        // shows red, a passed check green.
        const bool skipped = !check.ok && check.code == QLatin1String("skipped");
        const QString mark = check.ok ? tr("✔ 正常") : skipped ? tr("– 未检查") : tr("✘ 有问题");
        const char* colour = check.ok ? "#1b7d2b" : skipped ? "#707070" : "#b3261e";
        // Mark, title and words are each escaped before they go into the markup, so their text
        // cannot alter it.
        html += QStringLiteral("<p><b style=\"color:%1\">[%2]</b> <b>%3</b><br>%4")
                    .arg(QLatin1String(colour), mark.toHtmlEscaped(),
                         doctorCheckTitle(check.check).toHtmlEscaped(), htmlLines(check.words));
        if (!check.fix.isEmpty()) {
            html +=
                QStringLiteral("<br><i>%1</i> %2").arg(tr("办法：").toHtmlEscaped(), htmlLines(check.fix));
        }
        html += QStringLiteral("</p>");
    }
    checks_->setHtml(html);
}

void DiagnoseDialog::updateState() {
    const bool running = runner_.running();
    busy_->setVisible(running);
    diagnoseButton_->setEnabled(!running && !chosenPort().isEmpty());
    port_->setEnabled(!running);
    copyButton_->setEnabled(!report_.isEmpty());
    const QString port = running ? runningPort_ : chosenPort();
    // While running, the note follows whether the runner really closed the window's port;
    // otherwise it tells ahead whether checking the chosen port would close it.
    const bool closesWindowPort = running ? runner_.windowPortClosed() : runner_.closesWindowPort(port);
    portNote_->setText(
        closesWindowPort
            ? tr("诊断时先关闭窗口正在使用的端口 %1（同一个设备不能同时打开两次），诊断完再重新打开。")
                  .arg(port)
            : QString());
    if (running) {
        state_->setText(
            tr("正在诊断 %1…（唤醒对讲机要等几秒；可以关闭这个窗口，诊断会在后台完成）").arg(runningPort_));
    } else if (report_.isEmpty()) {
        state_->setText(tr("选择端口后按“诊断”。"));
    } else if (DoctorReportFormat::allPassed(report_)) {
        state_->setText(tr("%1：所有检查都通过了。").arg(reportPort_));
    } else {
        state_->setText(tr("%1：发现问题，请按下面的办法处理。").arg(reportPort_));
    }
    // The note is hidden when empty so it takes no room in the layout.
    portNote_->setVisible(!portNote_->text().isEmpty());
}

} // namespace mzc
