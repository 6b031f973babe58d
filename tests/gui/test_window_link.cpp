// The radio link as a user meets it in the window: a port remembered from the
// last run that is gone or held by another program, and the end of a read
// while the Optional functions dialog is open and asks something.
#include "common/sim_process.h"
#include "common/window_fixture.h"
#include "core/image/image_codec.h"
#include "core/link/link_session.h"
#include "core/link/serial_transport.h"
#include "core/link/virtual_radio.h"
#include "core/records/record_fields.h"
#include "gui/app/port_menu.h"
#include "gui/app/transfer_controller.h"

#include <QLabel>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

bool anyPortChecked(MainWindow& w) {
    for (int n = 1; n <= 8; ++n) {
        if (w.findChild<QAction*>(u"mnucom%1"_s.arg(n))->isChecked()) {
            return true;
        }
    }
    return w.ports().checkedPort().has_value();
}

} // namespace

class TestWindowLink : public QObject {
    Q_OBJECT

private slots:
    void rememberedPortGone_data();
    void rememberedPortGone();
    void rememberedPortHeld();
    void readEndsOnceWithOptionalFunctionsOpen();
};

void TestWindowLink::rememberedPortGone_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("pattern"); // %1: the device
    QTest::newRow("English") << 1
                             << u"The port used last time, %1, is not there; choose a port in the menu "
                                u"'Communication port'."_s;
    QTest::newRow("Simplified") << 0 << u"上次使用的串行端口%1不存在，请在菜单“通信端口”中选择串口。"_s;
}

void TestWindowLink::rememberedPortGone() {
    // The device of the last run is gone (a cable unplugged, an emulator ended).
    // A path that never existed stands for it: a freed pseudo-terminal number can be
    // taken again at once by another test running beside this one.
    QFETCH(int, language);
    QFETCH(QString, pattern);
    WindowFixture f;
    const QString device = f.path(u"ttyUSB-gone"_s);
    f.writeParameters(QByteArray("\0\0", 2) + char(language) + device.toUtf8());
    MainWindow& w = f.start();

    // No box before or after the window came up: the status line says it.
    QVERIFY(f.prompter.shown.isEmpty());
    QLabel* status = statusLine(w);
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), pattern.arg(device));
    QVERIFY(!w.ports().isOpen());
    QVERIFY(!anyPortChecked(w));

    // Choosing a port that opens clears it.
    w.portMenu().refreshPresentPorts();
    for (QAction* a : w.portMenu().presentPortActions()) {
        if (a->property("portName").toString() == u"sim"_s) {
            a->trigger();
        }
    }
    QVERIFY(w.ports().isOpen());
    QVERIFY(!status->isVisible());
    QVERIFY(f.prompter.shown.isEmpty());
}

void TestWindowLink::rememberedPortHeld() {
    // Another program holds the remembered port: its message comes once, over
    // the window that is already up, and names the device and the holder.
    SimProcess sim({});
    QVERIFY(sim.start());
    auto held = SerialTransport::open(sim.device, sim.device);
    QVERIFY(held.transport);
    WindowFixture f;
    f.writeParameters(QByteArray("\0\0\1", 3) + sim.device.toUtf8());
    bool windowUp = false;
    f.prompter.whileOpen = [&](const QString&) { windowUp = f.window && f.window->isVisible(); };
    MainWindow& w = f.start();
    QTRY_COMPARE(f.prompter.shown.size(), 1);
    QVERIFY(windowUp);
    QCOMPARE(
        f.prompter.texts().constFirst(),
        u"Serial port %1 is in use by another program (%2, PID %3). Close that program, or choose another "
        u"port."_s.arg(sim.device, QCoreApplication::applicationName(),
                       QString::number(QCoreApplication::applicationPid())));
    QCOMPARE(f.prompter.shown.constFirst().type, MessageType::Information);
    QVERIFY(!w.ports().isOpen());
    QVERIFY(!statusLine(w)->isVisible());
    QTest::qWait(0);
    QCOMPARE(f.prompter.shown.size(), 1);
}

void TestWindowLink::readEndsOnceWithOptionalFunctionsOpen() {
    // The radio holds the priority Fixed with no channel in use: the open
    // Optional functions dialog, refilled from the read, says so in a message.
    // While the user reads it the time-out would have expired many times over.
    WindowFixture f;
    f.writeParameters(QByteArray("\0\0\0sim", 6));
    MainWindow& w = f.start();
    QVERIFY(w.ports().isOpen());
    QByteArray memory = encodeImage(StateSnapshot{}).toByteArray();
    memory[recordField("priority").offset] = 1;
    w.ports().virtualRadio()->setMemory(memory);

    command(w, "mnudtmf")->trigger();
    auto* dialog = w.findChild<QWidget*>(u"Form5"_s);
    QTRY_VERIFY(dialog && dialog->isVisible());
    QVERIFY(f.prompter.shown.isEmpty());
    f.prompter.whileOpen = [&](const QString&) {
        for (int i = 0; i < 3 * LinkSession::timeoutTickLimit; ++i) {
            w.session().onTimeoutTick();
            w.transfers().onBlinkTick();
        }
    };

    command(w, "mnureadFre")->trigger();
    QLabel* status = statusLine(w);
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), u"读频成功！"_s, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(command(w, "mnureadFre")->isEnabled(), 10000);
    // One message, the dialog's, once; no communication error.
    QCOMPARE(f.prompter.texts(), QStringList{u"当设定为‘固定’时信道不可为空，请重设！"_s});
    QCOMPARE(w.editingState().optionalFunctions.priority, 1);
    QVERIFY(!w.hasUnsavedChanges());
}

QTEST_MAIN(TestWindowLink)
#include "test_window_link.moc"
