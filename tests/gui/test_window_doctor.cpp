// The connection doctor in the window and the support bundle, against the
// virtual radio on a pseudo-terminal through the real serial port code:
// Communication port → Diagnose… checks the window's own port without holding
// the window up, the tracing of reads and writes is remembered, and Help → Save
// support bundle… writes one file whose trace plays the radio again.
#include "common/sim_process.h"
#include "common/window_fixture.h"
#include "core/doctor/support_bundle.h"
#include "core/link/line_trace.h"
#include "core/project/backup_store.h"
#include "gui/app/doctor_runner.h"
#include "gui/app/support_bundle_command.h"
#include "gui/app/transfer_controller.h"
#include "gui/dialogs/diagnose_dialog.h"
#include "mzc216_version.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTextBrowser>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int waitMs = 15000;
const QStringList checkOrder = {u"device"_s, u"usb-identity"_s,  u"permission"_s, u"holder"_s,
                                u"brltty"_s, u"modem-manager"_s, u"wake-up"_s};

// A window in the language (0 Simplified, 1 English) on the port.
MainWindow& startOn(WindowFixture& f, int language, const QString& port) {
    f.writeParameters(QByteArray("\0\0", 2) + char(language) + port.toUtf8());
    MainWindow& w = f.start();
    DoctorOptions options;
    options.wakeUpTimeoutMs = 800;
    w.doctorRunner().setOptions(options);
    return w;
}

QString openPort(MainWindow& w) {
    const auto open = w.ports().checkedPort();
    return w.ports().isOpen() && open ? open->displayName() : QString();
}

QStringList checkNames(const DoctorReport& report) {
    QStringList names;
    for (const DoctorCheck& check : report) {
        names << check.check;
    }
    return names;
}

void readRadio(MainWindow& w) {
    QSignalSpy kept(&w.transfers(), &TransferController::backupKept);
    command(w, "mnureadFre")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(kept.count(), 1, waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(command(w, "mnureadFre")->isEnabled(), waitMs);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray section(const QByteArray& bundle, const char* key) {
    return SupportBundle::section(bundle, QLatin1String(key)).value_or("(no such section)"_ba);
}

} // namespace

class TestWindowDoctor : public QObject {
    Q_OBJECT

private slots:
    // The window's own port is closed for the check and opened again after it;
    // meanwhile the window runs on. Every check shows in order with its mark in
    // words; Copy report copies the text report.
    void diagnoseWindowPort_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QString>("wakeUpCode");
        QTest::addColumn<QString>("okMark");
        QTest::addColumn<QString>("problemMark");
        QTest::newRow("answering radio, Chinese")
            << 0 << QStringList{} << u"ok"_s << u"[✔ 正常]"_s << u"[✘ 有问题]"_s;
        QTest::newRow("silent radio, English")
            << 1 << QStringList{u"--silent"_s} << u"no-answer"_s << u"[✔ OK]"_s << u"[✘ Problem]"_s;
    }
    void diagnoseWindowPort() {
        QFETCH(int, language);
        QFETCH(QStringList, simArguments);
        QFETCH(QString, wakeUpCode);
        QFETCH(QString, okMark);
        QFETCH(QString, problemMark);
        SimProcess sim(simArguments);
        QVERIFY(sim.start());
        WindowFixture f;
        MainWindow& w = startOn(f, language, sim.device);
        QCOMPARE(openPort(w), sim.device);

        command(w, "mnuDiagnose")->trigger();
        DiagnoseDialog* dialog = w.diagnoseDialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QComboBox*>(u"cboDoctorPort"_s)->currentData().toString(), sim.device);
        // The check runs beside the window: it has taken the window's port for itself and says so.
        QVERIFY(w.doctorRunner().running());
        QVERIFY(!w.ports().isOpen());
        QVERIFY(dialog->findChild<QProgressBar*>(u"prgDoctor"_s)->isVisible());
        QVERIFY(dialog->findChild<QLabel*>(u"lblDoctorPortNote"_s)->text().contains(sim.device));
        QVERIFY(!dialog->findChild<QPushButton*>(u"cmdDiagnose"_s)->isEnabled());

        QTRY_VERIFY_WITH_TIMEOUT(!w.doctorRunner().running(), waitMs);
        QCOMPARE(openPort(w), sim.device);
        QVERIFY(!dialog->findChild<QProgressBar*>(u"prgDoctor"_s)->isVisible());
        const DoctorReport& report = dialog->report();
        QCOMPARE(checkNames(report), checkOrder);
        QCOMPARE(report.constLast().code, wakeUpCode);

        // Each check in order: its mark in words, its title, what it found, the fix.
        const QString shown = dialog->findChild<QTextBrowser*>(u"txtDoctorReport"_s)->toPlainText();
        qsizetype at = 0;
        for (const DoctorCheck& check : report) {
            const QString heading = (check.ok ? okMark : problemMark) + u' ' + doctorCheckTitle(check.check);
            const qsizetype found = shown.indexOf(heading, at);
            QVERIFY2(found >= at, qPrintable(heading + u" in\n"_s + shown));
            QVERIFY(shown.indexOf(check.words.section(u'\n', 0, 0), found) > found);
            if (!check.fix.isEmpty()) {
                QVERIFY(shown.indexOf(check.fix.section(u'\n', 0, 0), found) > found);
            }
            at = found + heading.size();
        }
        QCOMPARE(shown.contains(problemMark + u' ' + doctorCheckTitle(u"wake-up"_s)), wakeUpCode != u"ok");

        QApplication::clipboard()->clear();
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdCopyReport"_s), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), DoctorReportFormat::toText(report));
        QVERIFY(QApplication::clipboard()->text().contains(sim.device));
        QVERIFY2(f.prompter.texts().isEmpty(), qPrintable(f.prompter.texts().join(u'\n')));
    }

    // Another port chosen in the dialog is checked while the window keeps its own.
    void diagnoseOtherPort() {
        SimProcess sim({});
        QVERIFY(sim.start());
        WindowFixture f;
        MainWindow& w = startOn(f, 1, sim.device);
        command(w, "mnuDiagnose")->trigger();
        DiagnoseDialog* dialog = w.diagnoseDialog();
        QTRY_VERIFY_WITH_TIMEOUT(!w.doctorRunner().running(), waitMs);
        auto* port = dialog->findChild<QComboBox*>(u"cboDoctorPort"_s);
        port->setCurrentIndex(port->findData(u"sim"_s));
        QVERIFY(dialog->findChild<QLabel*>(u"lblDoctorPortNote"_s)->isHidden());
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdDiagnose"_s), Qt::LeftButton);
        QVERIFY(w.doctorRunner().running());
        QCOMPARE(openPort(w), sim.device); // the built-in radio takes nothing from the window
        QTRY_VERIFY_WITH_TIMEOUT(!w.doctorRunner().running(), waitMs);
        QCOMPARE(checkNames(dialog->report()), (QStringList{u"device"_s, u"wake-up"_s}));
        QVERIFY(DoctorReportFormat::allPassed(dialog->report()));
        QCOMPARE(dialog->report().constFirst().port, u"sim"_s);
    }

    // The check box is kept beside the parameter file and read at the next start.
    void tracingIsRemembered_data() {
        QTest::addColumn<QList<bool>>("clicks"); // the state after each click
        QTest::newRow("turned on") << QList<bool>{true};
        QTest::newRow("turned on and off") << QList<bool>{true, false};
    }
    void tracingIsRemembered() {
        QFETCH(QList<bool>, clicks);
        WindowFixture f;
        {
            MainWindow& w = startOn(f, 1, u"sim"_s);
            QVERIFY(!w.tracesSessions());
            command(w, "mnuDiagnose")->trigger();
            auto* box = w.diagnoseDialog()->findChild<QCheckBox*>(u"chkTraceSessions"_s);
            QVERIFY(!box->isChecked());
            for (const bool state : clicks) {
                box->click();
                QCOMPARE(w.tracesSessions(), state);
                QCOMPARE(readAll(f.path(u"config/session-trace"_s)).trimmed(), state ? "on"_ba : "off"_ba);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!w.doctorRunner().running(), waitMs);
            f.window.reset();
        }
        MainWindow& again = startOn(f, 1, u"sim"_s);
        QCOMPARE(again.tracesSessions(), clicks.constLast());
        command(again, "mnuDiagnose")->trigger();
        QCOMPARE(again.diagnoseDialog()->findChild<QCheckBox*>(u"chkTraceSessions"_s)->isChecked(),
                 clicks.constLast());
        QTRY_VERIFY_WITH_TIMEOUT(!again.doctorRunner().running(), waitMs);
    }

    // The bundle after a read: every section, the trace cut out of it plays the
    // radio for another read, the backup is the read's file.
    void supportBundle_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("traced");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("noTrace");
        QTest::addColumn<QString>("noBackup");
        QTest::newRow("traced read, English") << 1 << true << true << QString() << QString();
        QTest::newRow("read without trace, Chinese") << 0 << false << true << u"没有记录。"_s << QString();
        QTest::newRow("nothing yet, English")
            << 1 << true << false << u"Nothing was recorded."_s << u"There is no backup"_s;
    }
    void supportBundle() {
        QFETCH(int, language);
        QFETCH(bool, traced);
        QFETCH(bool, read);
        QFETCH(QString, noTrace);
        QFETCH(QString, noBackup);
        SimProcess sim({u"--load"_s, QStringLiteral(MZC_TEST_DATA "/rich.DAT")});
        QVERIFY(sim.start());
        WindowFixture f;
        MainWindow& w = startOn(f, language, sim.device);
        w.setTracesSessions(traced);
        if (read) {
            readRadio(w);
            QCOMPARE(openPort(w), sim.device);
        }

        const QString path = f.path(u"bundle.txt"_s);
        f.prompter.shown.clear(); // what the read said
        f.prompter.answers = {ButtonId::Ok};
        f.dialogs.saveAnswers = {path};
        QSignalSpy saved(&w.supportBundle(), &SupportBundleCommand::saved);
        command(w, "mnuSupportBundle")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, waitMs);
        QCOMPARE(saved.at(0).at(0).toString(), path);
        QCOMPARE(openPort(w), sim.device);
        // The user was told what the file holds before choosing it.
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY(f.prompter.shown.at(0).text.contains(sim.device));
        QVERIFY(f.prompter.shown.at(0).text.contains(language == 0 ? u"ID 码"_s : u"ID codes"_s));

        const QByteArray bundle = readAll(path);
        QVERIFY(section(bundle, "program").contains(programVersion));
        const QByteArray platform = section(bundle, "platform");
        QVERIFY(platform.contains(QSysInfo::prettyProductName().toUtf8()));
        QVERIFY(platform.contains(QSysInfo::kernelVersion().toUtf8()));
        QVERIFY(platform.contains(qVersion()));
        const QByteArray doctor = section(bundle, "doctor");
        QVERIFY(doctor.contains(sim.device.toUtf8()));
        for (const QString& check : checkOrder) {
            QVERIFY2(doctor.contains(doctorCheckTitle(check).toUtf8()), qPrintable(check));
        }
        const QJsonArray checks = QJsonDocument::fromJson(section(bundle, "doctor-json")).array();
        QCOMPARE(checks.size(), checkOrder.size());
        QCOMPARE(checks.last().toObject().value(u"code"_s).toString(), u"ok"_s);

        const QByteArray trace = section(bundle, "trace");
        const QByteArray backup = section(bundle, "backup");
        if (!noTrace.isEmpty()) {
            QVERIFY2(trace.contains(noTrace.toUtf8()), trace.constData());
            QVERIFY(!LineTrace::parse(trace));
        } else {
            QVERIFY(LineTrace::parse(trace));
            // Fed back: the virtual radio replays the trace, and a read of it gets the very same memory.
            const QString traceFile = f.path(u"cut.trace"_s);
            QVERIFY(writeFile(traceFile, trace));
            SimProcess replay({u"--replay"_s, traceFile});
            QVERIFY(replay.start());
            const QString again = f.path(u"again.DAT"_s);
            QProcess cli;
            cli.start(cliProgram(),
                      {u"read"_s, u"--port"_s, replay.device, u"-o"_s, again, u"--no-backup"_s});
            QVERIFY(cli.waitForFinished(waitMs));
            QCOMPARE(cli.exitCode(), 0);
            QCOMPARE(readAll(again), readAll(QStringLiteral(MZC_TEST_DATA "/rich.DAT")));
        }
        if (!noBackup.isEmpty()) {
            QVERIFY2(backup.contains(noBackup.toUtf8()), backup.constData());
        } else {
            const QList<BackupEntry> kept = BackupStore(f.backupFolder()).list();
            QCOMPARE(kept.size(), 1);
            QVERIFY(backup.contains(QFileInfo(kept.at(0).path).fileName().toUtf8()));
            QVERIFY(backup.contains(kept.at(0).time.toString(Qt::ISODate).toUtf8()));
            // The base64 lines after the line that says the size.
            const QList<QByteArray> lines = backup.split('\n');
            QByteArray encoded;
            for (const QByteArray& line : lines.mid(3)) {
                encoded += line;
            }
            QCOMPARE(QByteArray::fromBase64(encoded), readAll(kept.at(0).path));
        }
    }

    // Cancelled at the explanation: no file is asked for or written.
    void supportBundleCancelled() {
        WindowFixture f;
        MainWindow& w = startOn(f, 1, u"sim"_s);
        f.prompter.answers = {ButtonId::Cancel};
        command(w, "mnuSupportBundle")->trigger();
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.dialogs.saveCalls, 0);
        QVERIFY(!w.doctorRunner().running());
    }
};

QTEST_MAIN(TestWindowDoctor)
#include "test_window_doctor.moc"
