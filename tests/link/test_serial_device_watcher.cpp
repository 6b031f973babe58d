// Cables plugged in and pulled out while the program runs: the folder watch
// against the virtual radio announcing itself in a real folder, and the
// reading of by-id style links.

#include "common/sim_process.h"
#include "core/link/linked_serial_ports.h"
#include "core/link/serial_device_watcher.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace mzc;
using mzc::test::SimProcess;

namespace {

// Upper bound in milliseconds for each wait below: the watcher reports through signals, so QTRY
// polls the event loop up to this long, and a refused radio must exit within it.
constexpr int waitMs = 5000;

// The watcher takes its system port lister as a constructor argument; this one lists nothing, so
// every port seen comes from links in the watched folder.
SerialPortLister noSystemPorts() {
    return [] { return QList<SerialPortEntry>{}; };
}

// Arguments that make the virtual radio put a by-id style link into folder; the serial number
// becomes part of the link's name, so "RADIO-7" gives usb-MZC216_Virtual_Radio_RADIO-7-if00-port0.
QStringList announcing(const QString& folder, const QString& serialNumber) {
    return {QStringLiteral("--announce"), folder, QStringLiteral("--serial"), serialNumber};
}

// Calls POSIX symlink directly; the target need not exist, which the tests use to leave dangling
// links. True only when symlink returns 0.
bool makeLink(const QString& target, const QString& link) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

} // namespace

class TestSerialDeviceWatcher : public QObject {
    Q_OBJECT

private slots:
    // QSignalSpy stores signal arguments as QVariant, so SerialPortEntry must be registered before
    // value<SerialPortEntry>() can read deviceAdded's argument back.
    void initTestCase() { qRegisterMetaType<SerialPortEntry>(); }

    // The rows show that a name lacking the "usb-" start or the "-if" part comes back whole as the
    // device text, with no serial number.
    void stableNameParts_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("deviceText");
        QTest::addColumn<QString>("serialNumber");
        QTest::newRow("maker, model and serial")
            << "usb-Prolific_Technology_Inc._USB-Serial_Controller_AB12-if00-port0"
            << "Prolific Technology Inc. USB-Serial Controller"
            << "AB12";
        QTest::newRow("maker and model only (no serial)") << "usb-1a86_USB2.0-Serial-if00-port0"
                                                          << "1a86 USB2.0-Serial"
                                                          << "";
        QTest::newRow("no port part") << "usb-FTDI_FT232R_USB_UART_A50285BI-if00"
                                      << "FTDI FT232R USB UART"
                                      << "A50285BI";
        QTest::newRow("the virtual radio") << "usb-MZC216_Virtual_Radio_SIM42-if00-port0"
                                           << "MZC216 Virtual Radio"
                                           << "SIM42";
        QTest::newRow("not a by-id name") << "ttyUSB0"
                                          << "ttyUSB0"
                                          << "";
        QTest::newRow("no interface part") << "usb-Maker_Model_123"
                                           << "usb-Maker_Model_123"
                                           << "";
    }
    void stableNameParts() {
        QFETCH(QString, fileName);
        QFETCH(QString, deviceText);
        QFETCH(QString, serialNumber);
        // Worked with the first row: "usb-" and "-if00-port0" are dropped, underscores become
        // spaces, and the last part "AB12" is the serial number rather than device text.
        QCOMPARE(deviceTextInStableName(fileName), deviceText);
        QCOMPARE(serialNumberInStableName(fileName), serialNumber);
    }

    // Only a link that leads to a device is a port: a link left by a device that
    // is gone, a link to a plain file and a plain file are not.
    void linkedPortsAreLinksToDevices() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A plain file named like a by-id entry, so that only the kind of file, not its name, can
        // keep it out of the list.
        const QString plain = dir.filePath(QStringLiteral("usb-Plain_File_1-if00-port0"));
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // /dev/null is a character device, so this link is the one entry expected: serial "77" and
        // description "Maker Cable" both come from its name.
        QVERIFY(makeLink(QStringLiteral("/dev/null"),
                         dir.filePath(QStringLiteral("usb-Maker_Cable_77-if00-port0"))));
        // A dangling link: its target "gone" is never created.
        QVERIFY(makeLink(dir.filePath(QStringLiteral("gone")),
                         dir.filePath(QStringLiteral("usb-Gone_Cable_1-if00"))));
        QVERIFY(makeLink(plain, dir.filePath(QStringLiteral("usb-To_File_2-if00"))));

        const QList<SerialPortEntry> ports = linkedSerialPorts(dir.path());
        QCOMPARE(ports.size(), 1);
        // The entry's name is the device the link leads to, while stablePath keeps the link
        // itself.
        QCOMPARE(ports.front().name, QStringLiteral("/dev/null"));
        QCOMPARE(ports.front().serialNumber, QStringLiteral("77"));
        QCOMPARE(ports.front().stablePath, dir.filePath(QStringLiteral("usb-Maker_Cable_77-if00-port0")));
        QCOMPARE(ports.front().description, QStringLiteral("Maker Cable"));
    }

    // A virtual radio started with --announce is a cable plugged in; ended, a
    // cable pulled out; the link goes with it. The folder may be made only
    // after the watch began.
    void virtualRadioPlugsAndUnplugs_data() {
        QTest::addColumn<bool>("folderMadeLater");
        QTest::newRow("folder there from the start") << false;
        QTest::newRow("folder made after the watch began") << true;
    }
    void virtualRadioPlugsAndUnplugs() {
        QFETCH(bool, folderMadeLater);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // With folderMadeLater the watcher starts on a subfolder that does not exist yet; it is
        // created only after the watcher and spies are in place.
        const QString folder = folderMadeLater ? dir.filePath(QStringLiteral("by-id")) : dir.path();
        SerialDeviceWatcher watcher(noSystemPorts(), {folder});
        QSignalSpy added(&watcher, &SerialDeviceWatcher::deviceAdded);
        QSignalSpy removed(&watcher, &SerialDeviceWatcher::deviceRemoved);
        QVERIFY(watcher.presentPorts().isEmpty());
        if (folderMadeLater) {
            QVERIFY(QDir().mkpath(folder));
        }

        // The link is checked right after start returns, so the radio must have made it by then;
        // the watcher's signal may still come later.
        SimProcess sim(announcing(folder, QStringLiteral("RADIO-7")));
        QVERIFY(sim.start());
        const QString link =
            QDir(folder).filePath(QStringLiteral("usb-MZC216_Virtual_Radio_RADIO-7-if00-port0"));
        QVERIFY(QFileInfo(link).isSymLink());
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, waitMs);
        // First recorded emission, first argument: the added port as a SerialPortEntry.
        const auto port = added.front().front().value<SerialPortEntry>();
        // Compared against the canonical path of the radio's device, not against the link that
        // announced it.
        QCOMPARE(port.name, QFileInfo(sim.device).canonicalFilePath());
        QCOMPARE(port.serialNumber, QStringLiteral("RADIO-7"));
        QCOMPARE(port.stablePath, link);
        QCOMPARE(watcher.presentPorts().size(), 1);
        QCOMPARE(removed.size(), 0);

        // Ending the radio must take its link away; deviceRemoved carries only the port name, read
        // as a string below.
        QVERIFY(sim.stop());
        QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, waitMs);
        QCOMPARE(removed.front().front().toString(), port.name);
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(watcher.presentPorts().isEmpty());
        // Still one: removal does not make the watcher report the port as added again.
        QCOMPARE(added.size(), 1);
    }

    // Two radios, one after the other in one folder: each is told on its own.
    void secondRadioIsToldOnItsOwn() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SerialDeviceWatcher watcher(noSystemPorts(), {dir.path()});
        QSignalSpy added(&watcher, &SerialDeviceWatcher::deviceAdded);
        SimProcess first(announcing(dir.path(), QStringLiteral("ONE")));
        QVERIFY(first.start());
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, waitMs);
        // The first radio keeps running, so the folder changes while a port is already present;
        // the second signal must carry "TWO", not a repeat of "ONE".
        SimProcess second(announcing(dir.path(), QStringLiteral("TWO")));
        QVERIFY(second.start());
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 2, waitMs);
        QCOMPARE(added.at(1).front().value<SerialPortEntry>().serialNumber, QStringLiteral("TWO"));
        QCOMPARE(watcher.presentPorts().size(), 2);
    }

    // A port the system lists and a link to it are one port, the system's.
    void systemPortIsNotListedTwice() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Both the link and the system lister below lead to /dev/null, so the two sources describe
        // one device.
        QVERIFY(
            makeLink(QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("usb-Maker_Cable_9-if00"))));
        SerialPortEntry system;
        system.name = QStringLiteral("/dev/null");
        system.description = QStringLiteral("the system's");
        SerialDeviceWatcher watcher([system] { return QList<SerialPortEntry>{system}; }, {dir.path()});
        const QList<SerialPortEntry> ports = watcher.presentPorts();
        QCOMPARE(ports.size(), 1);
        // The description set on the system's entry shows that the system's entry wins over the
        // one read from the link.
        QCOMPARE(ports.front().description, QStringLiteral("the system's"));
    }

    // What the virtual radio refuses to announce, and the file it never replaces.
    void announceRefusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("serial number with an underscore")
            << QStringList{QStringLiteral("--announce"), QStringLiteral("DIR"), QStringLiteral("--serial"),
                           QStringLiteral("A_B")}
            << "--serial: 'A_B'";
        QTest::newRow("serial number without a folder")
            << QStringList{QStringLiteral("--serial"), QStringLiteral("AB")} << "give --announce DIR too";
        QTest::newRow("no such folder")
            << QStringList{QStringLiteral("--announce"), QStringLiteral("DIR/none")} << "is not a folder";
        QTest::newRow("a plain file with the link's name")
            << QStringList{QStringLiteral("--announce"), QStringLiteral("DIR"), QStringLiteral("--serial"),
                           QStringLiteral("TAKEN")}
            << "exists and is not a link";
    }
    void announceRefusals() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A plain file already holding the name the radio would give serial number TAKEN; every
        // row must leave it a plain file, not a link.
        const QString taken = dir.filePath(QStringLiteral("usb-MZC216_Virtual_Radio_TAKEN-if00-port0"));
        QFile file(taken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
        file.close();
        arguments.replaceInStrings(QStringLiteral("DIR"), dir.path());
        QProcess sim;
        sim.start(mzc::test::simProgram(), arguments);
        QVERIFY(sim.waitForFinished(waitMs));
        // Every refusal exits with code 2, prints the message on standard error and nothing on
        // standard output.
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY2(QString::fromLocal8Bit(sim.readAllStandardError()).contains(message), qPrintable(message));
        QVERIFY(sim.readAllStandardOutput().isEmpty());
        QVERIFY(QFile::exists(taken) && !QFileInfo(taken).isSymLink());
    }

    // A link left by a radio that was killed is replaced by the next one of that serial number.
    void staleLinkIsReplaced() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString link = dir.filePath(QStringLiteral("usb-MZC216_Virtual_Radio_OLD-if00-port0"));
        // A dangling link with the very name a radio with serial number OLD announces under.
        QVERIFY(makeLink(dir.filePath(QStringLiteral("gone")), link));
        SimProcess sim(announcing(dir.path(), QStringLiteral("OLD")));
        QVERIFY(sim.start());
        // After start the old link leads to the new radio's device instead of to "gone".
        QCOMPARE(QFileInfo(link).canonicalFilePath(), QFileInfo(sim.device).canonicalFilePath());
        QVERIFY(sim.stop());
        QVERIFY(!QFileInfo(link).isSymLink());
    }
};

// A main without a GUI: QSignalSpy and the QTRY waits still need the event loop of a core
// application.
QTEST_GUILESS_MAIN(TestSerialDeviceWatcher)
#include "test_serial_device_watcher.moc"
