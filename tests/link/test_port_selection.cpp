// Port names, the port menu's check marks and the messages of a failed open.

#include "common/scripted_prompter.h"
#include "core/i18n/ui_language.h"
#include "core/link/port_texts.h"
#include "core/link/port_device.h"
#include "core/link/port_opener.h"
#include "core/link/port_selection.h"
#include "core/link/sim_transport.h"

#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <unistd.h>

using namespace mzc;
using namespace Qt::Literals::StringLiterals;
using namespace mzc::test;

namespace {

// Opens the ports named in `available` (as the virtual radio), fails the others.
struct FakePorts {
    // Display names such as "COM2" or "sim" that open at the moment; choices() adds or removes one
    // before each step.
    QSet<QString> available;
    // The error returned for every name missing from `available`.
    PortOpenError failure = PortOpenError::InUse;
    // When set, it replaces the device of every result, so failure messages name this file rather
    // than the port's own device.
    QString failingDevice;
    // Display names of every open attempt, in order, whether it failed or not.
    QStringList opened;

    PortSelection::Opener opener() {
        // The lambda captures this, so the FakePorts must outlive the PortSelection holding the
        // opener.
        return [this](const PortName& name) {
            opened.append(name.displayName());
            PortOpenResult result;
            result.device = failingDevice.isEmpty() ? name.device : failingDevice;
            if (available.contains(name.displayName())) {
                result.transport = std::make_unique<SimTransport>(nullptr);
            } else {
                result.error = failure;
            }
            return result;
        };
    }
};

} // namespace

class TestPortSelection : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so the language that permissionMessage() sets never carries
    // into later tests.
    void init() { setUiLanguage(Language::English); }
    void parse_data();
    void parse();
    void relativeDevicePath_data();
    void relativeDevicePath();
    void sameDevice_data();
    void sameDevice();
    void choices_data();
    void choices();
    void firstStartDoesNothing();
    void transportFollowsSelection();
    void permissionMessage_data();
    void permissionMessage();
    void permissionMessageNamesTheDeviceOwner();
    void missingDeviceMessage();
};

void TestPortSelection::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("device");

    // Only COM1 to COM8 are accepted, in any letter case; COM9 and COM0 are rejected.
    QTest::newRow("COM1") << u"COM1"_s << true << int(PortName::Kind::Numbered) << 1 << comPortDevice(1);
    QTest::newRow("com8") << u"com8"_s << true << int(PortName::Kind::Numbered) << 8 << comPortDevice(8);
    QTest::newRow("COM9") << u"COM9"_s << false << 0 << 0 << QString();
    QTest::newRow("COM0") << u"COM0"_s << false << 0 << 0 << QString();
    QTest::newRow("empty") << u""_s << false << 0 << 0 << QString();
    // Kinds other than Numbered carry number 0, and the virtual radio has no device.
    QTest::newRow("sim") << u"sim"_s << true << int(PortName::Kind::VirtualRadio) << 0 << QString();
    QTest::newRow("USB cable") << u"/dev/ttyUSB0"_s << true << int(PortName::Kind::Device) << 0
                               << u"/dev/ttyUSB0"_s;
    QTest::newRow("pseudo-terminal") << u"/dev/pts/3"_s << true << int(PortName::Kind::Device) << 0
                                     << u"/dev/pts/3"_s;
#ifndef Q_OS_WIN
    // Outside Windows, the device path of a numbered port is recognised as that port: /dev/ttyS2
    // gives COM3, and the path is kept as given.
    QTest::newRow("device of COM3") << u"/dev/ttyS2"_s << true << int(PortName::Kind::Numbered) << 3
                                    << u"/dev/ttyS2"_s;
#endif
}

void TestPortSelection::parse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, device);
    const auto name = PortName::parse(text);
    QCOMPARE(name.has_value(), valid);
    if (valid) {
        QCOMPARE(int(name->kind), kind);
        QCOMPARE(name->number, number);
        QCOMPARE(name->device, device);
    }
}

// A device path relative to the current folder is made absolute, as the
// serial port would look for it under /dev otherwise.
void TestPortSelection::relativeDevicePath_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("device"); // "{dir}" is the current folder
#ifndef Q_OS_WIN
    QTest::newRow("./name") << u"./pty-link"_s << u"{dir}/pty-link"_s;
    QTest::newRow("folder/name") << u"sub/pty-link"_s << u"{dir}/sub/pty-link"_s;
    QTest::newRow("through ..") << u"sub/../pty-link"_s << u"{dir}/pty-link"_s;
    QTest::newRow("../folder/name") << u"../{base}/pty-link"_s << u"{dir}/pty-link"_s;
    QTest::newRow("bare name only the current folder has") << u"pty-link"_s << u"{dir}/pty-link"_s;
    // "null" exists in /dev as well as in the current folder, so it is left as it is; only a bare
    // name that just the current folder has is made absolute.
    QTest::newRow("bare name of /dev, also in the current folder") << u"null"_s << u"null"_s;
    QTest::newRow("bare name found nowhere") << u"ttyUSB97"_s << u"ttyUSB97"_s;
    // A name with a folder in it is made absolute even when the file does not exist.
    QTest::newRow("missing file in a folder") << u"sub/missing"_s << u"{dir}/sub/missing"_s;
    QTest::newRow("absolute") << u"/dev/pts/3"_s << u"/dev/pts/3"_s;
#endif
}

void TestPortSelection::relativeDevicePath() {
    QFETCH(QString, text);
    QFETCH(QString, device);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Symbolic links in the temporary path are resolved, and that path serves both as the current
    // folder and in the expected device.
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    QVERIFY(QDir(root).mkdir(u"sub"_s));
    for (const QString& name : {u"pty-link"_s, u"sub/pty-link"_s, u"null"_s}) {
        QFile file(QDir(root).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString before = QDir::currentPath();
    // The current folder is changed only around parse() and restored before any check can end the
    // test early, so a failing row does not leave later tests in the deleted folder.
    QVERIFY(QDir::setCurrent(root));
    // {base} becomes the temporary folder's own name, so "../{base}/pty-link" leads back into it.
    const auto name = PortName::parse(text.replace(u"{base}"_s, QFileInfo(root).fileName()));
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(name);
    QCOMPARE(int(name->kind), int(PortName::Kind::Device));
    QCOMPARE(name->device, device.replace(u"{dir}"_s, root));
}

// Two names lead to one device when they are one file after every link.
void TestPortSelection::sameDevice_data() {
    QTest::addColumn<QStringList>("names"); // {dir}/... are files made by the test
    // first and second are the indices in `names` of the pair that firstSameDevice() should
    // report.
    QTest::addColumn<int>("first");         // -1: every name leads to its own device
    QTest::addColumn<int>("second");
#ifndef Q_OS_WIN
    QTest::newRow("two files") << QStringList{u"{dir}/a"_s, u"{dir}/b"_s} << -1 << -1;
    QTest::newRow("a file and a link to it")
        << QStringList{u"{dir}/b"_s, u"{dir}/a"_s, u"{dir}/link-a"_s} << 1 << 2;
    QTest::newRow("a link to a link") << QStringList{u"{dir}/link-link-a"_s, u"{dir}/a"_s} << 0 << 1;
    QTest::newRow("a hard link") << QStringList{u"{dir}/hard-a"_s, u"{dir}/a"_s} << 0 << 1;
    QTest::newRow("a device and a link to it") << QStringList{u"/dev/null"_s, u"{dir}/link-null"_s} << 0 << 1;
    QTest::newRow("two devices") << QStringList{u"/dev/null"_s, u"/dev/zero"_s} << -1 << -1;
    // Files that do not exist are never matched to each other.
    QTest::newRow("a missing file twice, by two names")
        << QStringList{u"{dir}/missing"_s, u"{dir}/other-missing"_s} << -1 << -1;
    // A numbered port and its device path count as one device.
    QTest::newRow("COM1 and its device") << QStringList{u"COM1"_s, comPortDevice(1)} << 0 << 1;
    // The virtual radio chosen twice does not count as one device.
    QTest::newRow("the virtual radio twice") << QStringList{u"sim"_s, u"sim"_s} << -1 << -1;
#endif
}

void TestPortSelection::sameDevice() {
    QFETCH(QStringList, names);
    QFETCH(int, first);
    QFETCH(int, second);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    for (const QString& name : {u"a"_s, u"b"_s}) {
        QFile file(root.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(root.filePath(u"a"_s), root.filePath(u"link-a"_s)));
    QVERIFY(QFile::link(root.filePath(u"link-a"_s), root.filePath(u"link-link-a"_s)));
    QVERIFY(QFile::link(u"/dev/null"_s, root.filePath(u"link-null"_s)));
    // QFile::link() only makes symbolic links, so the POSIX call makes the hard link; 0 means
    // success.
    QCOMPARE(::link(QFile::encodeName(root.filePath(u"a"_s)).constData(),
                    QFile::encodeName(root.filePath(u"hard-a"_s)).constData()),
             0);
    QList<PortName> ports;
    for (QString name : names) {
        const auto port = PortName::parse(name.replace(u"{dir}"_s, dir.path()));
        QVERIFY(port);
        ports.append(*port);
    }
    // Gives the indices of the first pair found, or nothing when every port leads to its own
    // device.
    const auto same = firstSameDevice(ports);
    QCOMPARE(same.has_value(), first >= 0);
    if (same) {
        QCOMPARE(same->first, qsizetype(first));
        QCOMPARE(same->second, qsizetype(second));
    }
}

void TestPortSelection::choices_data() {
    // Each step: the entry chosen ("3" for COM3, anything else a named entry),
    // with "!" in front when that port cannot be opened at that moment.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("checked"); // display name or empty
    QTest::addColumn<int>("selectedPort");
    QTest::addColumn<QString>("selectedName");
    QTest::addColumn<QStringList>("messages");

    // The expected text for a port that is in use; a numbered port is shown as "N (device)", a
    // device by its path.
    const auto inUse = [](const QString& port) {
        return QStringLiteral("Serial port %1 is in use by another program. Close that program, or choose "
                              "another port.")
            .arg(port);
    };
    QTest::newRow("open COM2") << QStringList{u"2"_s} << u"COM2"_s << 2 << QString() << QStringList{};
    QTest::newRow("reopen the checked port")
        << QStringList{u"2"_s, u"2"_s} << u"COM2"_s << 2 << QString() << QStringList{};
    QTest::newRow("switch ports") << QStringList{u"2"_s, u"7"_s} << u"COM7"_s << 7 << QString()
                                  << QStringList{};
    // After a failed open nothing is checked, but the selected port is still the last one that
    // opened.
    QTest::newRow("failed open keeps the saved port")
        << QStringList{u"2"_s, u"!5"_s} << QString() << 2 << QString()
        << QStringList{inUse(u"5 (%1)"_s.arg(comPortDevice(5)))};
    // Reopening the checked port drops its check when the open fails, yet 2 stays selected.
    QTest::newRow("checked port gone")
        << QStringList{u"2"_s, u"!2"_s} << QString() << 2 << QString()
        << QStringList{inUse(u"2 (%1)"_s.arg(comPortDevice(2)))};
    QTest::newRow("recover after a failure")
        << QStringList{u"!4"_s, u"4"_s} << u"COM4"_s << 4 << QString()
        << QStringList{inUse(u"4 (%1)"_s.arg(comPortDevice(4)))};
    // Choosing the virtual radio keeps the last numbered port (3) as selectedPort and sets
    // selectedPortName to "sim".
    QTest::newRow("virtual radio") << QStringList{u"3"_s, u"sim"_s} << u"sim"_s << 3 << u"sim"_s
                                   << QStringList{};
    // Choosing a numbered port clears the selected name.
    QTest::newRow("numbered port after a named one")
        << QStringList{u"sim"_s, u"1"_s} << u"COM1"_s << 1 << QString() << QStringList{};
    QTest::newRow("device that cannot be opened") << QStringList{u"1"_s, u"!/dev/ttyUSB9"_s} << QString() << 1
                                                  << QString() << QStringList{inUse(u"/dev/ttyUSB9"_s)};
    // COM12 does not parse as a port, so COM1 stays checked and open and the not-found text is
    // shown.
    QTest::newRow("name that is no port")
        << QStringList{u"1"_s, u"COM12"_s} << u"COM1"_s << 1 << QString()
        << QStringList{u"Serial port COM12 was not found: the device is not there (the cable is unplugged or "
                       u"the device was closed). Check the cable and choose the port again, or choose another "
                       u"port in the menu 'Communication port'."_s};
}

void TestPortSelection::choices() {
    QFETCH(QStringList, steps);
    QFETCH(QString, checked);
    QFETCH(int, selectedPort);
    QFETCH(QString, selectedName);
    QFETCH(QStringList, messages);

    ScriptedPrompter prompter;
    FakePorts ports;
    PortSelection selection(prompter);
    selection.setOpener(ports.opener());
    for (QString step : steps) {
        // A leading "!" takes the display name out of `available`, so the fake opener fails that
        // step; any other step makes the name available first.
        const bool fails = step.startsWith(QLatin1Char('!'));
        step.remove(QLatin1Char('!'));
        bool isNumber = false;
        const int n = step.toInt(&isNumber);
        // A step that is not a number, such as "sim" or a device path, is its own display name.
        const QString display = isNumber ? QStringLiteral("COM%1").arg(n) : step;
        if (fails) {
            ports.available.remove(display);
        } else {
            ports.available.insert(display);
        }
        if (isNumber) {
            selection.selectPort(n);
        } else {
            selection.selectNamedPort(step);
        }
    }
    QCOMPARE(selection.checkedPort() ? selection.checkedPort()->displayName() : QString(), checked);
    // Every numbered entry has to agree with the checked port, so at most one of COM1 to COM8
    // shows a check.
    for (int n = 1; n <= 8; ++n) {
        QCOMPARE(selection.isChecked(n), checked == QStringLiteral("COM%1").arg(n));
    }
    // The port counts as open exactly when something is checked.
    QCOMPARE(selection.isOpen(), !checked.isEmpty());
    QCOMPARE(selection.selectedPort(), selectedPort);
    QCOMPARE(selection.selectedPortName(), selectedName);
    QCOMPARE(prompter.texts(), messages);
    for (const auto& shown : prompter.shown) {
        QCOMPARE(shown.type, 64);
        QVERIFY(shown.title.isEmpty());
    }
}

void TestPortSelection::firstStartDoesNothing() {
    ScriptedPrompter prompter;
    FakePorts ports;
    PortSelection selection(prompter);
    selection.setOpener(ports.opener());
    // Zero means no saved port, so nothing is opened or shown.
    selection.openSavedPort(0);
    QVERIFY(ports.opened.isEmpty());
    QVERIFY(prompter.shown.isEmpty());
    QVERIFY(!selection.checkedPort());
    QCOMPARE(selection.selectedPort(), 0);

    // A saved port that cannot be opened: nothing checked and nothing shown
    // (the window is not up yet); the caller gets the cause and its text.
    const auto failure = selection.openSavedPort(6);
    QVERIFY(failure);
    QCOMPARE(failure->error, PortOpenError::InUse);
    // The failure text is the in-use message for port 6, with its device and an empty third
    // argument.
    QCOMPARE(failure->text, LinkTexts::portInUse(u"6"_s, comPortDevice(6), {}));
    QVERIFY(prompter.shown.isEmpty());
    QVERIFY(!selection.checkedPort());
    QCOMPARE(selection.selectedPort(), 0);

    // One that is gone gets the status line's text.
    ports.failure = PortOpenError::NotFound;
    const auto gone = selection.openSavedPort(6);
    QVERIFY(gone);
    QCOMPARE(gone->error, PortOpenError::NotFound);
    QCOMPARE(gone->text, u"The port used last time, 6 (%1), is not there; choose a port in the menu "
                         u"'Communication port'."_s.arg(comPortDevice(6)));
    QVERIFY(prompter.shown.isEmpty());

    // A saved other port goes before the number.
    ports.available.insert(QStringLiteral("sim"));
    // With a saved name, only that name is opened; `opened` holds the two earlier COM6 attempts
    // and then "sim".
    selection.openSavedPort(6, QStringLiteral("sim"));
    QVERIFY(selection.isChecked(QStringLiteral("sim")));
    QCOMPARE(ports.opened, (QStringList{u"COM6"_s, u"COM6"_s, u"sim"_s}));
    QVERIFY(prompter.shown.isEmpty());
}

void TestPortSelection::transportFollowsSelection() {
    ScriptedPrompter prompter;
    PortSelection selection(prompter);
    // The spy records each transportChanged signal along with its arguments.
    QSignalSpy changes(&selection, &PortSelection::transportChanged);
    QVERIFY(selection.selectNamedPort(QStringLiteral("sim")));
    QCOMPARE(changes.size(), 1);
    // QPointer turns null when the object is deleted, which the end of the test relies on.
    QPointer<SimTransport> first = qobject_cast<SimTransport*>(selection.transport());
    QVERIFY(first);
    // The virtual radio keeps its memory when the port is reopened.
    QCOMPARE(&first->radio(), selection.virtualRadio().get());
    QVERIFY(selection.selectNamedPort(QStringLiteral("sim")));
    QCOMPARE(changes.size(), 3); // closed, then opened again
    // The middle signal carries nullptr, for the moment when no line is open.
    QCOMPARE(changes.at(1).at(0).value<Transport*>(), nullptr);
    auto* second = qobject_cast<SimTransport*>(selection.transport());
    QVERIFY(second);
    QVERIFY(second != first);
    QCOMPARE(&second->radio(), selection.virtualRadio().get());
    // The old line is closed at once and deleted when the event loop turns.
    QVERIFY(first);
    QVERIFY(!first->isOpen());
    // Runs the pending deleteLater() deletions without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
}

void TestPortSelection::permissionMessage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("expected");

    // The language column is cast to UiLanguage: 1 for English, 0 for Simplified and 2 for
    // Traditional, as the row names show.
    QTest::newRow("English, group dialout")
        << 1 << u"dialout"_s << u"root"_s
        << u"No permission to open serial port 3 (/dev/ttyS2). The device belongs to the group 'dialout': "
           u"add your user to that group (for example: sudo usermod -aG dialout $USER), then log in again."_s;
    QTest::newRow("Simplified, group dialout")
        << 0 << u"dialout"_s << u"root"_s
        << u"没有权限打开串行端口3（/dev/ttyS2）。该设备属于用户组“dialout”，请把您的用户加入该组"
           u"（例如：sudo usermod -aG dialout $USER），然后重新登录。"_s;
    QTest::newRow("Traditional, group dialout")
        << 2 << u"dialout"_s << u"root"_s
        << u"沒有權限打開串行端口3（/dev/ttyS2）。該設備屬於用戶組“dialout”，請把您的用戶加入該組"
           u"（例如：sudo usermod -aG dialout $USER），然後重新登錄。"_s;
    // Joining root's group is no advice: the message says who owns the device.
    QTest::newRow("English, group root")
        << 1 << u"root"_s << u"root"_s
        << u"No permission to open serial port 3 (/dev/ttyS2). The device belongs to user 'root' (group "
           u"'root') and your user may not read and write it; ask the administrator for read and write "
           u"access to the device."_s;
    QTest::newRow("Simplified, group root")
        << 0 << u"root"_s << u"root"_s
        << u"没有权限打开串行端口3（/dev/ttyS2）。该设备属于用户“root”（用户组“root”），您的用户不能读写它。"
           u"请向系统管理员申请该设备的读写权限。"_s;
    QTest::newRow("Traditional, group root")
        << 2 << u"root"_s << u"root"_s
        << u"沒有權限打開串行端口3（/dev/ttyS2）。該設備屬於用戶“root”（用戶組“root”），您的用戶不能讀寫它。"
           u"請向系統管理員申請該設備的讀寫權限。"_s;
    // With no group or owner known, the message leaves out who owns the device and keeps only the
    // advice to ask the administrator.
    QTest::newRow("English, owner unknown")
        << 1 << QString() << QString()
        << u"No permission to open serial port 3 (/dev/ttyS2); ask the administrator for read and write "
           u"access to the device."_s;
}

void TestPortSelection::permissionMessage() {
    QFETCH(int, language);
    QFETCH(QString, group);
    QFETCH(QString, owner);
    QFETCH(QString, expected);
    // The language stays set until init() resets it to English before the next test.
    setUiLanguage(static_cast<UiLanguage>(language));
    QCOMPARE(LinkTexts::portPermissionDenied(u"3"_s, u"/dev/ttyS2"_s, group, owner), expected);
}

void TestPortSelection::permissionMessageNamesTheDeviceOwner() {
    // A real file stands for the device, so its owner and group are real too.
    QTemporaryFile device;
    QVERIFY(device.open());
    const QFileInfo info(device.fileName());
    // The file must have a named group, so the expected message has a real group to name.
    QVERIFY(!info.group().isEmpty());

    ScriptedPrompter prompter;
    FakePorts ports;
    ports.failure = PortOpenError::PermissionDenied;
    // The failing result points at the temporary file, so the message takes its owner and group
    // from that file.
    ports.failingDevice = device.fileName();
    PortSelection selection(prompter);
    selection.setOpener(ports.opener());
    selection.selectPort(3);
    QCOMPARE(prompter.texts(),
             QStringList{LinkTexts::portPermissionDenied(u"3"_s, device.fileName(), info.group(), info.owner())});
    QVERIFY(prompter.texts().constFirst().contains(info.group()));
    // A port that fails with a permission error is not kept as the selected port, so selectedPort
    // stays 0.
    QCOMPARE(selection.selectedPort(), 0);
    QVERIFY(!selection.checkedPort());
}

void TestPortSelection::missingDeviceMessage() {
    // The real serial port code on a device that does not exist.
    ScriptedPrompter prompter;
    PortSelection selection(prompter);
    // No opener is set, so the port's real open code runs and reports the failure through the
    // prompter.
    QVERIFY(!selection.selectNamedPort(QStringLiteral("/dev/mzc216-no-such-port")));
    QCOMPARE(prompter.texts(),
             QStringList{u"Serial port /dev/mzc216-no-such-port was not found: the device is not there (the cable "
                         u"is unplugged or the device was closed). Check the cable and choose the port again, or "
                         u"choose another port in the menu 'Communication port'."_s});
    // The same missing device opened directly gives no transport and NotFound; parse() accepts any
    // absolute path, so the dereference is sound.
    const auto result = openPort(*PortName::parse(QStringLiteral("/dev/mzc216-no-such-port")));
    QVERIFY(!result.transport);
    QCOMPARE(result.error, PortOpenError::NotFound);
}

QTEST_GUILESS_MAIN(TestPortSelection)
#include "test_port_selection.moc"
