// The connection doctor: each check against a small fake /sys, /proc and udev
// tree, file permissions on real files, a real pseudo-terminal held by another
// process, and the wake-up exchange with the virtual radio.
#include "common/sim_process.h"
#include "core/doctor/connection_doctor.h"
#include "core/doctor/device_claims.h"
#include "core/doctor/port_holders.h"
#include "core/doctor/usb_identity.h"
#include "core/i18n/ui_language.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace mzc;
using namespace Qt::Literals::StringLiterals;

namespace {

// The uid and gid a test user has: not root, not the owner of anything here.
constexpr unsigned testUid = 4242;
// Used both as the device file's group and inside the test user's group lists.
constexpr unsigned dialoutGid = 20;

// Creates any missing parent folders, then truncates and writes the file; empty bytes make an
// empty file. A failing QVERIFY here returns only from this helper; the calling test is marked
// failed but goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A system with one USB adapter at <root>/dev/ttyUSB0, described under <root>/sys.
struct FakeSystem {
    // When the struct is destroyed the temporary tree goes with it, so every path below lives only
    // as long as the FakeSystem.
    QTemporaryDir dir;
    // Points the doctor's proc, sys, udev data and file lookups at folders inside the temporary
    // tree.
    SystemRoots roots;
    QString device;

    // The default vendor and product IDs are the ones the braille-driver and modem-manager cases
    // below match against.
    explicit FakeSystem(const QByteArray& vendor = "1a86", const QByteArray& product = "7523") {
        roots.proc = dir.filePath(u"proc"_s);
        roots.sys = dir.filePath(u"sys"_s);
        roots.udevData = dir.filePath(u"run/udev/data"_s);
        roots.files = dir.filePath(u"files"_s);
        // The proc folder exists from the start, even before any process is added.
        QDir().mkpath(roots.proc);
        device = dir.filePath(u"dev/ttyUSB0"_s);
        // The device is an empty plain file: it can be found and given a mode, but it cannot be
        // opened as a serial port.
        writeFile(device, {});
        // The USB device folder holds the attribute files; each value ends in a newline, as sysfs
        // values do.
        const QString usb = roots.sys + u"/devices/pci0000:00/usb1/1-2"_s;
        writeFile(usb + u"/idVendor"_s, vendor + '\n');
        writeFile(usb + u"/idProduct"_s, product + '\n');
        writeFile(usb + u"/manufacturer"_s, "QinHeng\n");
        writeFile(usb + u"/product"_s, "USB Serial\n");
        writeFile(usb + u"/serial"_s, "A1B2\n");
        // The tty folder sits under the interface folder 1-2:1.0, and the class entry's device
        // link points at that interface, so walking up from the link reaches the attribute folder.
        // The dev file's major:minor is also the number that names the udev data file c188:0
        // further below.
        QDir().mkpath(usb + u"/1-2:1.0/ttyUSB0"_s);
        QDir().mkpath(roots.sys + u"/class/tty/ttyUSB0"_s);
        QFile::link(usb + u"/1-2:1.0"_s, roots.sys + u"/class/tty/ttyUSB0/device"_s);
        writeFile(roots.sys + u"/class/tty/ttyUSB0/dev"_s, "188:0\n");
    }

    // Builds proc/<pid> with a comm file holding the name and an fd folder of symlinks, as real
    // proc entries have. fd 0 always points at /dev/null; fd 3 points at openFile only when one is
    // given.
    void addProcess(qint64 pid, const QByteArray& name, const QString& openFile = {}) {
        const QString folder = roots.proc + u"/"_s + QString::number(pid);
        writeFile(folder + u"/comm"_s, name + '\n');
        QDir().mkpath(folder + u"/fd"_s);
        QFile::link(u"/dev/null"_s, folder + u"/fd/0"_s);
        if (!openFile.isEmpty()) {
            QFile::link(openFile, folder + u"/fd/3"_s);
        }
    }
    // The path is placed under roots.files, so absolute-looking paths such as /usr/bin/... land
    // inside the fake tree.
    void addFile(const QString& path, const QByteArray& bytes = {}) { writeFile(roots.files + path, bytes); }
};

// Used wherever the permission check must not be what fails: with rootUser and no other problem,
// every check up to the wake-up passes.
DoctorUser rootUser() {
    DoctorUser user;
    user.uid = 0;
    user.name = u"root"_s;
    return user;
}

// The session groups are those the current login holds; the configured groups are those the
// account is set up with. The "login-again" case is a group that is configured but not yet in the
// session.
DoctorUser plainUser(QList<unsigned> sessionGroups = {}, QList<unsigned> configuredGroups = {}) {
    DoctorUser user;
    user.uid = testUid;
    user.name = u"alice"_s;
    user.sessionGroups = sessionGroups;
    user.configuredGroups = configuredGroups;
    return user;
}

// Returns the first check with that name, or nullptr. The pointer points into the report, so it is
// valid only while the report lives.
const DoctorCheck* findCheck(const DoctorReport& report, const QString& check) {
    for (const DoctorCheck& c : report) {
        if (c.check == check) {
            return &c;
        }
    }
    return nullptr;
}

// Keeps the report's order, so comparing the lists also checks the order in which the checks ran.
QStringList checkNames(const DoctorReport& report) {
    QStringList names;
    for (const DoctorCheck& c : report) {
        names << c.check;
    }
    return names;
}

} // namespace

class TestConnectionDoctor : public QObject {
    Q_OBJECT

private slots:
    // Runs before each slot, so words and fixes are compared against English text.
    void init() { setUiLanguage(Language::English); }

    void usbIdentityFromSysfs_data() {
        // Every chip row still passes; the code only tells a chip known to be copied apart from an
        // unknown one. An unknown chip is named in the words by its vendor:product pair.
        QTest::addColumn<QByteArray>("vendor");
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("chipInWords");
        QTest::newRow("CH340") << "1a86"_ba
                               << "7523"_ba << u"ok"_s << u"CH340"_s;
        QTest::newRow("CP210x") << "10c4"_ba
                                << "ea60"_ba << u"ok"_s << u"CP210x"_s;
        QTest::newRow("PL2303 copies") << "067b"_ba
                                       << "2303"_ba << u"counterfeit-sensitive"_s << u"PL2303"_s;
        QTest::newRow("FTDI upper case") << "0403"_ba
                                         << "6001"_ba << u"counterfeit-sensitive"_s << u"FT232R"_s;
        QTest::newRow("unknown chip") << "abcd"_ba
                                      << "0001"_ba << u"unknown-chip"_s << u"abcd:0001"_s;
    }
    // First reads the identity straight from the fake sysfs, then runs the full diagnosis as root
    // and checks the usb-identity entry.
    void usbIdentityFromSysfs() {
        QFETCH(QByteArray, vendor);
        QFETCH(QByteArray, product);
        QFETCH(QString, code);
        QFETCH(QString, chipInWords);
        FakeSystem system(vendor, product);
        const auto usb = usbIdentityOf(u"ttyUSB0"_s, system.roots);
        QVERIFY(usb);
        // The stored IDs and names carry no trailing newline, so the sysfs values are trimmed when
        // read.
        QCOMPARE(usb->vendorId, QString::fromLatin1(vendor));
        QCOMPARE(usb->serialNumber, u"A1B2"_s);
        QCOMPARE(usb->manufacturer, u"QinHeng"_s);
        QCOMPARE(usb->majorMinor, u"188:0"_s);
        const DoctorReport report = diagnosePort(system.device, {system.roots, rootUser(), 50});
        const DoctorCheck* check = findCheck(report, u"usb-identity"_s);
        QVERIFY(check);
        QCOMPARE(check->code, code);
        QVERIFY(check->ok);
        QVERIFY2(check->words.contains(chipInWords), qPrintable(check->words));
        QVERIFY(check->words.contains(u"A1B2"_s));
    }

    void notUsb() {
        // A tty with no USB device above it in sysfs (a built-in port, a pseudo-terminal).
        FakeSystem system;
        // ttyS0 has no class entry at all in the fake sysfs.
        QVERIFY(!usbIdentityOf(u"ttyS0"_s, system.roots));
        // A name that climbs out of class/tty yields no identity instead of being followed.
        QVERIFY(!usbIdentityOf(u"../../etc"_s, system.roots));
    }

    // Every check of the fake system, with one thing wrong at a time.
    void systemChecks_data() {
        // The setup column picks the one thing that is wrong. fixHas must appear in the fix, and
        // an empty fixHas is trivially contained; fixHasNot, when given, must not appear.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("fixHas");
        QTest::addColumn<QString>("fixHasNot");
        QTest::newRow("held by a program")
            << u"holder"_s << u"holder"_s << u"held-by-process"_s << u"kill 4711"_s << QString();
        // The device is diagnosed through a symlink while the process holds the real path; the
        // holder must still be found.
        QTest::newRow("held through a link")
            << u"holder-link"_s << u"holder"_s << u"held-by-process"_s << u"kill 4711"_s << QString();
        // With the rules file only under /usr/lib, the fix writes a commented-out copy into
        // /etc/udev/rules.d rather than removing the package.
        QTest::newRow("braille driver claims CH340")
            << u"brltty"_s << u"brltty"_s << u"brltty"_s
            << u"sed '/1a86\\/7523\\//s/^/#/' /usr/lib/udev/rules.d/85-brltty.rules > /etc/udev/rules.d/85-brltty.rules"_s
            << u"apt"_s;
        // When the /etc copy already exists, the fix comments the line out in place, and removing
        // the package is not suggested.
        QTest::newRow("braille driver, rules already copied")
            << u"brltty-etc"_s << u"brltty"_s << u"brltty"_s
            << u"sudo sed -i '/1a86\\/7523\\//s/^/#/' /etc/udev/rules.d/85-brltty.rules"_s << u"purge"_s;
        QTest::newRow("braille driver, line commented out")
            << u"brltty-commented"_s << u"brltty"_s << u"ok"_s << QString() << QString();
        // One rule names another adapter and one a longer product ID, 75230; neither may be taken
        // as a match for 7523.
        QTest::newRow("braille driver, other adapters")
            << u"brltty-other"_s << u"brltty"_s << u"ok"_s << QString() << QString();
        // The fix is a udev rule telling the modem manager to ignore this adapter; stopping the
        // service is not suggested.
        QTest::newRow("modem manager running")
            << u"mm"_s << u"modem-manager"_s << u"modem-manager"_s
            << u"ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\", ENV{ID_MM_DEVICE_IGNORE}=\"1\""_s
            << u"systemctl"_s;
        // The udev data for the device already carries the ignore flag.
        QTest::newRow("modem manager told to ignore")
            << u"mm-ignored"_s << u"modem-manager"_s << u"ok"_s << QString() << QString();
        // The program is installed, but no process of that name runs.
        QTest::newRow("modem manager installed, not running")
            << u"mm-stopped"_s << u"modem-manager"_s << u"ok"_s << QString() << QString();
    }
    void systemChecks() {
        QFETCH(QString, setup);
        QFETCH(QString, check);
        QFETCH(QString, code);
        QFETCH(QString, fixHas);
        QFETCH(QString, fixHasNot);
        FakeSystem system;
        // Process 1 exists in every setup, so the process scan always has at least one process to
        // look through.
        system.addProcess(1, "systemd");
        const QString brlttyRules = u"ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\"\n"_s;
        if (setup == u"holder") {
            system.addProcess(4711, "minicom", system.device);
        } else if (setup == u"holder-link") {
            const QString link = system.dir.filePath(u"dev/serial-by-id-link"_s);
            QVERIFY(QFile::link(system.device, link));
            system.addProcess(4711, "minicom", system.device);
            // Diagnoses through the link inside the setup itself; the main diagnosis below still
            // uses the device path.
            const DoctorReport viaLink = diagnosePort(link, {system.roots, rootUser(), 50});
            QCOMPARE(findCheck(viaLink, u"holder"_s)->code, u"held-by-process"_s);
        } else if (setup.startsWith(u"brltty")) {
            system.addFile(u"/usr/bin/brltty"_s);
            if (setup == u"brltty") {
                system.addFile(u"/usr/lib/udev/rules.d/85-brltty.rules"_s, brlttyRules.toUtf8());
            } else if (setup == u"brltty-etc") {
                system.addFile(u"/usr/lib/udev/rules.d/85-brltty.rules"_s, brlttyRules.toUtf8());
                system.addFile(u"/etc/udev/rules.d/85-brltty.rules"_s, brlttyRules.toUtf8());
            } else if (setup == u"brltty-commented") {
                system.addFile(u"/usr/lib/udev/rules.d/85-brltty.rules"_s, "# " + brlttyRules.toUtf8());
                system.addFile(u"/etc/udev/rules.d/85-brltty.rules"_s, "# " + brlttyRules.toUtf8());
            } else {
                system.addFile(u"/usr/lib/udev/rules.d/85-brltty.rules"_s,
                               "ENV{PRODUCT}==\"403/6010/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\"\n"
                               "ENV{PRODUCT}==\"1a86/75230/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"xx\"\n");
            }
        } else if (setup.startsWith(u"mm")) {
            system.addFile(u"/usr/sbin/ModemManager"_s);
            if (setup != u"mm-stopped") {
                system.addProcess(880, "ModemManager");
            }
            if (setup == u"mm-ignored") {
                // The data file is named after the device's major:minor from the fake sysfs, and
                // the running modem manager is told to ignore it.
                writeFile(system.roots.udevData + u"/c188:0"_s,
                          "E:ID_VENDOR=1a86\nE:ID_MM_DEVICE_IGNORE=1\n");
            }
        }
        const DoctorReport report = diagnosePort(system.device, {system.roots, rootUser(), 50});
        // All seven checks appear in a fixed order, whichever one fails.
        QCOMPARE(checkNames(report),
                 (QStringList{u"device"_s, u"usb-identity"_s, u"permission"_s, u"holder"_s, u"brltty"_s,
                              u"modem-manager"_s, u"wake-up"_s}));
        const DoctorCheck* found = findCheck(report, check);
        QVERIFY(found);
        QCOMPARE(found->code, code);
        // A check counts as passed exactly when its code is "ok".
        QCOMPARE(found->ok, code == u"ok");
        QVERIFY2(found->fix.contains(fixHas), qPrintable(found->fix));
        if (!fixHasNot.isEmpty()) {
            QVERIFY2(!found->fix.contains(fixHasNot), qPrintable(found->fix));
        }
        if (code == u"held-by-process") {
            QVERIFY2(found->words.contains(u"minicom"_s) && found->words.contains(u"4711"_s),
                     qPrintable(found->words));
        }
        // A problem on the line stops before the radio is woken; with none the
        // fake device (a plain file) cannot be opened as a serial port.
        const DoctorCheck* wakeUp = findCheck(report, u"wake-up"_s);
        QCOMPARE(wakeUp->code, code == u"ok" ? u"cannot-open"_s : u"skipped"_s);
        QVERIFY(!wakeUp->ok);
    }

    void permission_data() {
        // The group and mode are applied to the device file before diagnosing. The test user is
        // neither root nor the owner, so only the group and other permission bits decide.
        QTest::addColumn<uint>("group");
        QTest::addColumn<uint>("mode");
        QTest::addColumn<QList<unsigned>>("sessionGroups");
        QTest::addColumn<QList<unsigned>>("configuredGroups");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("fixHas");
        QTest::newRow("not in dialout") << uint(dialoutGid) << 0660u << QList<unsigned>{} << QList<unsigned>{}
                                        << u"permission-denied"_s << u"sudo usermod -aG dialout alice"_s;
        // The group is in the account's configuration but not in the current session, so the
        // advice is to log in again.
        QTest::newRow("joined, not logged in again")
            << uint(dialoutGid) << 0660u << QList<unsigned>{} << QList<unsigned>{dialoutGid}
            << u"login-again"_s << u"log"_s;
        QTest::newRow("in dialout") << uint(dialoutGid) << 0660u << QList<unsigned>{dialoutGid}
                                    << QList<unsigned>{dialoutGid} << u"ok"_s << QString();
        // A device belonging to root's group is answered with an ACL for the user, never with
        // joining that group.
        QTest::newRow("root's group only") << 0u << 0660u << QList<unsigned>{} << QList<unsigned>{}
                                           << u"permission-denied"_s << u"setfacl -m u:alice:rw"_s;
        QTest::newRow("open to all") << 0u << 0666u << QList<unsigned>{} << QList<unsigned>{} << u"ok"_s
                                     << QString();
        // Joining a group that may only read would not help, so an ACL for the user is the advice
        // here too.
        QTest::newRow("group may only read")
            << uint(dialoutGid) << 0640u << QList<unsigned>{dialoutGid} << QList<unsigned>{dialoutGid}
            << u"permission-denied"_s << u"setfacl -m u:alice:rw"_s;
    }
    void permission() {
        QFETCH(uint, group);
        QFETCH(uint, mode);
        QFETCH(QList<unsigned>, sessionGroups);
        QFETCH(QList<unsigned>, configuredGroups);
        QFETCH(QString, code);
        QFETCH(QString, fixHas);
        FakeSystem system;
        // The path is turned into its native encoding for the POSIX chown and chmod calls.
        const QByteArray path = QFile::encodeName(system.device);
        QVERIFY(::chown(path.constData(), 0, group) == 0);
        QVERIFY(::chmod(path.constData(), mode) == 0);
        const DoctorReport report =
            diagnosePort(system.device, {system.roots, plainUser(sessionGroups, configuredGroups), 50});
        const DoctorCheck* found = findCheck(report, u"permission"_s);
        QVERIFY(found);
        QCOMPARE(found->code, code);
        QVERIFY2(found->fix.contains(fixHas), qPrintable(found->fix));
        // Joining root's group is never the advice.
        QVERIFY(!found->fix.contains(u"-aG root"_s));
    }

    // A missing device still yields all seven entries: the first explains what is missing and has
    // a fix, and every later entry is skipped.
    void missingDevice() {
        FakeSystem system;
        const DoctorReport report =
            diagnosePort(system.dir.filePath(u"dev/ttyUSB9"_s), {system.roots, rootUser(), 50});
        QCOMPARE(report.size(), 7);
        QCOMPARE(report.constFirst().code, u"device-missing"_s);
        QVERIFY(!report.constFirst().fix.isEmpty());
        for (qsizetype i = 1; i < report.size(); ++i) {
            QCOMPARE(report.at(i).code, u"skipped"_s);
        }
        QVERIFY(!DoctorReportFormat::allPassed(report));
        const QJsonArray json = QJsonDocument::fromJson(DoctorReportFormat::toJson(report)).array();
        QCOMPARE(json.size(), 7);
        const QJsonObject first = json.at(0).toObject();
        QCOMPARE(first.value(u"check"_s).toString(), u"device"_s);
        QCOMPARE(first.value(u"code"_s).toString(), u"device-missing"_s);
        // The fallback value of toBool is true, so an "ok" key missing from the JSON would fail
        // this comparison.
        QCOMPARE(first.value(u"ok"_s).toBool(true), false);
        QCOMPARE(first.value(u"fix"_s).toString(), report.constFirst().fix);
    }

    void badPortName() {
        // Called with its default options; a name that is not a device path yields a single entry
        // and no further checks.
        const DoctorReport report = diagnosePort(u"COM9"_s);
        QCOMPARE(report.size(), 1);
        QCOMPARE(report.constFirst().code, u"bad-port-name"_s);
    }

    // A real pseudo-terminal that another process has open.
    void heldPseudoTerminal() {
        test::SimProcess sim({});
        QVERIFY(sim.start());
        QProcess holder;
        // The device path is passed as $0. The shell opens it read-write on fd 3, prints "held",
        // then replaces itself with sleep, which inherits the open descriptor.
        holder.start(u"sh"_s, {u"-c"_s, u"exec 3<>\"$0\"; echo held; exec sleep 30"_s, sim.device});
        // Waits up to five seconds for "held", which shows that fd 3 is open.
        QVERIFY(holder.waitForReadyRead(5000));
        // The shell replaces itself with sleep just after it prints; diagnose once it has,
        // so the name the check reports is the one the user would see.
        const auto holderName = [&holder] {
            QFile comm(u"/proc/%1/comm"_s.arg(holder.processId()));
            return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed())
                                                  : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(holderName(), u"sleep"_s, 5000);
        // Uses the default options, and with them the real /proc.
        const DoctorReport report = diagnosePort(sim.device);
        const DoctorCheck* found = findCheck(report, u"holder"_s);
        QVERIFY(found);
        QCOMPARE(found->code, u"held-by-process"_s);
        QVERIFY2(found->words.contains(u"sleep"_s), qPrintable(found->words));
        QVERIFY2(found->words.contains(QString::number(holder.processId())), qPrintable(found->words));
        // A held port stops the checks before the radio is woken.
        QCOMPARE(findCheck(report, u"wake-up"_s)->code, u"skipped"_s);
        // Kills the holder and waits for it, so the pseudo-terminal is released before the virtual
        // radio is torn down.
        holder.kill();
        holder.waitForFinished();
    }

    void wakeUpWithVirtualRadio_data() {
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QString>("code");
        QTest::newRow("answers") << QStringList{} << u"ok"_s;
        // With --silent the virtual radio gives no answer, and with --no-model-word it answers as
        // another model.
        QTest::newRow("silent") << QStringList{u"--silent"_s} << u"no-answer"_s;
        QTest::newRow("another model") << QStringList{u"--no-model-word"_s} << u"not-this-model"_s;
    }
    void wakeUpWithVirtualRadio() {
        QFETCH(QStringList, simArguments);
        QFETCH(QString, code);
        test::SimProcess sim(simArguments);
        QVERIFY(sim.start());
        DoctorOptions options;
        // A short timeout keeps the silent case brief.
        options.wakeUpTimeoutMs = 500;
        const DoctorReport report = diagnosePort(sim.device, options);
        // A pseudo-terminal has no USB identity, yet allPassed is still expected for the answering
        // radio, so not-usb does not count as a failure.
        QCOMPARE(findCheck(report, u"usb-identity"_s)->code, u"not-usb"_s);
        QCOMPARE(findCheck(report, u"holder"_s)->code, u"ok"_s);
        const DoctorCheck* wakeUp = findCheck(report, u"wake-up"_s);
        QCOMPARE(wakeUp->code, code);
        QCOMPARE(DoctorReportFormat::allPassed(report), code == u"ok");
        if (code == u"no-answer") {
            QVERIFY(!wakeUp->fix.isEmpty());
        }
        // The radio was put back to sleep: its last frame is the end byte.
        if (code != u"no-answer") {
            // value() on an empty list gives an empty string, so a radio that sent no frame fails
            // this comparison rather than reading out of range.
            QTRY_COMPARE(sim.frames().value(sim.frames().size() - 1), u"end"_s);
        }
    }

    // The command line: exit status 0 when all passed, 1 when a check failed, 2
    // for a usage error; --json is the array of checks.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        // An empty lastCode marks the usage-error rows, which produce no JSON to inspect.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("lastCode");
        QTest::newRow("virtual radio") << QStringList{u"--port"_s, u"sim"_s, u"--json"_s} << 0 << u"ok"_s;
        QTest::newRow("missing device")
            << QStringList{u"--port"_s, u"/dev/mzc216-no-such-tty"_s, u"--json"_s} << 1 << u"skipped"_s;
        QTest::newRow("silent radio")
            << QStringList{u"--port"_s, u"SILENT"_s, u"--json"_s} << 1 << u"no-answer"_s;
        QTest::newRow("unknown option") << QStringList{u"--frobnicate"_s} << 2 << QString();
        QTest::newRow("two ports") << QStringList{u"--port"_s, u"sim"_s, u"--port"_s, u"sim"_s} << 2
                                   << QString();
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, lastCode);
        // The silent radio is built in every row but started only for the row that needs it; its
        // device path is then put into the arguments.
        test::SimProcess silent({u"--silent"_s});
        if (arguments.contains(u"SILENT"_s)) {
            QVERIFY(silent.start());
            arguments.replace(arguments.indexOf(u"SILENT"_s), silent.device);
        }
        QProcess cli;
        // Runs the doctor subcommand of the command-line program and waits up to 20 seconds for it
        // to finish.
        cli.start(test::cliProgram(), QStringList{u"doctor"_s} + arguments);
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitCode(), exitCode);
        if (lastCode.isEmpty()) {
            // Usage errors print the usage line on standard error.
            QVERIFY(cli.readAllStandardError().contains("usage: mzc216-cli doctor"));
            return;
        }
        const QJsonArray checks = QJsonDocument::fromJson(cli.readAllStandardOutput()).array();
        QVERIFY(!checks.isEmpty());
        const QJsonObject last = checks.last().toObject();
        QCOMPARE(last.value(u"code"_s).toString(), lastCode);
        QCOMPARE(last.value(u"check"_s).toString(), u"wake-up"_s);
        // Every check carries non-empty words and a fix key, and ok is true exactly for "ok" and
        // "not-usb".
        for (const auto& value : checks) {
            const QJsonObject check = value.toObject();
            QVERIFY(!check.value(u"words"_s).toString().isEmpty());
            QCOMPARE(check.value(u"ok"_s).toBool(), check.value(u"code"_s).toString() == u"ok"_s ||
                                                        check.value(u"code"_s).toString() == u"not-usb"_s);
            QVERIFY(check.contains(u"fix"_s));
        }
    }

    void builtInVirtualRadio() {
        // The built-in virtual radio has no device file or USB line to inspect, so only the device
        // and wake-up checks run, and both pass.
        const DoctorReport report = diagnosePort(u"sim"_s);
        QCOMPARE(checkNames(report), (QStringList{u"device"_s, u"wake-up"_s}));
        QVERIFY(DoctorReportFormat::allPassed(report));
    }
};

// The tests build no widgets, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestConnectionDoctor)
#include "test_connection_doctor.moc"
