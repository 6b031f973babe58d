// Cables plugged in and pulled out while the window is open: virtual radios
// announce themselves in a watched folder, as a USB cable shows under
// /dev/serial/by-id, and end as a cable pulled out.
#include "common/sim_process.h"
#include "common/window_fixture.h"
#include "core/link/remembered_cable.h"
#include "core/link/transport.h"
#include "gui/app/port_menu.h"
#include "gui/dialogs/bench_dialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int waitMs = 5000;

QStringList announcing(const QString& folder, const QString& serialNumber) {
    return {u"--announce"_s, folder, u"--serial"_s, serialNumber};
}

QString linkFor(const QString& folder, const QString& serialNumber) {
    return QDir(folder).filePath(u"usb-MZC216_Virtual_Radio_%1-if00-port0"_s.arg(serialNumber));
}

QString canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

bool menuLists(MainWindow& w, const QString& device) {
    w.portMenu().refreshPresentPorts(); // as the menu does when it opens; the list must not depend on it
    const auto actions = w.portMenu().presentPortActions();
    return std::any_of(actions.cbegin(), actions.cend(),
                       [&](QAction* a) { return a->property("portName").toString() == device; });
}

bool menuListsNow(MainWindow& w, const QString& device) {
    const auto actions = w.portMenu().presentPortActions();
    return std::any_of(actions.cbegin(), actions.cend(),
                       [&](QAction* a) { return a->property("portName").toString() == device; });
}

// The port chosen in the bench dialog, and whether its list holds and ticks a device.
QString benchChosen(BenchDialog* bench) {
    const QString chosen = bench->findChild<QComboBox*>(u"cboPort"_s)->currentData().toString();
    return chosen.startsWith(u'/') ? canonical(chosen) : chosen;
}
int benchListed(BenchDialog* bench, const QString& device) {
    auto* list = bench->findChild<QListWidget*>(u"lstPorts"_s);
    for (int i = 0; i < list->count(); ++i) {
        const QString listed = list->item(i)->data(Qt::UserRole).toString();
        if (listed == device || canonical(listed) == device) {
            return list->item(i)->checkState() == Qt::Checked ? 2 : 1;
        }
    }
    return 0;
}

QString openDevice(MainWindow& w) {
    const auto open = w.ports().checkedPort();
    return w.ports().isOpen() && open && open->kind == PortName::Kind::Device ? canonical(open->device)
                                                                              : QString();
}

} // namespace

class TestWindowHotplug : public QObject {
    Q_OBJECT

private slots:
    // The menu lists a radio as soon as it is plugged in and drops it as soon as it
    // is pulled out, without being opened in between.
    void menuFollowsPlugging() {
        WindowFixture f;
        const QString folder = f.path(u"by-id"_s);
        QVERIFY(QDir().mkpath(folder));
        f.watchFolders = {folder};
        MainWindow& w = f.start();
        SimProcess sim(announcing(folder, u"MENU1"_s));
        QVERIFY(sim.start());
        const QString device = canonical(sim.device);
        QTRY_VERIFY_WITH_TIMEOUT(menuListsNow(w, device), waitMs);
        QVERIFY(menuLists(w, device));
        // Not the remembered cable: listed, not chosen.
        QVERIFY(!w.ports().isOpen());
        QVERIFY(sim.stop());
        QTRY_VERIFY_WITH_TIMEOUT(!menuListsNow(w, device), waitMs);
        QVERIFY(f.prompter.texts().isEmpty());
    }

    // The cable remembered from the last run is chosen when it is plugged in, the
    // status line says so; pulled out, the status line says that; plugged in
    // again (a new device name behind the same serial number), it is chosen again.
    void rememberedCableIsChosen_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("pluggedText"); // %1: the device
        QTest::addColumn<QString>("unpluggedText");
        QTest::newRow("Simplified")
            << 0 << u"已插入写频线，已选用串口 %1。"_s
            << u"写频线已拔出（串口 %1）。重新插入同一根写频线后，程序会自动选用它。"_s;
        QTest::newRow("English") << 1 << u"Programming cable plugged in: port %1 is now in use."_s
                                 << u"The programming cable was unplugged (port %1). Plug the same cable in "
                                    u"again and the program will use it."_s;
    }
    void rememberedCableIsChosen() {
        QFETCH(int, language);
        QFETCH(QString, pluggedText);
        QFETCH(QString, unpluggedText);
        WindowFixture f;
        const QString folder = f.path(u"by-id"_s);
        QVERIFY(QDir().mkpath(folder));
        f.watchFolders = {folder};
        f.writeParameters(QByteArray("\0\0", 2) + char(language));
        QVERIFY(!RememberedCable::write(RememberedCable::pathBeside(f.parameterPath()),
                                        {u"HOT-1"_s, linkFor(folder, u"HOT-1"_s)}));
        MainWindow& w = f.start();
        QVERIFY(!w.ports().isOpen());

        for (int plug = 1; plug <= 2; ++plug) {
            SimProcess sim(announcing(folder, u"HOT-1"_s));
            QVERIFY(sim.start());
            const QString device = canonical(sim.device);
            QTRY_COMPARE_WITH_TIMEOUT(openDevice(w), device, waitMs);
            QCOMPARE(statusLine(w)->text(), pluggedText.arg(device));
            QVERIFY(w.ports().transport()->isOpen());

            QVERIFY(sim.stop());
            QTRY_COMPARE_WITH_TIMEOUT(statusLine(w)->text(), unpluggedText.arg(device), waitMs);
        }
        QVERIFY2(f.prompter.texts().isEmpty(), qPrintable(f.prompter.texts().join(u'\n')));
    }

    // Another cable plugged in beside the open one takes nothing from it.
    void otherCableLeavesOpenPortAlone() {
        WindowFixture f;
        const QString folder = f.path(u"by-id"_s);
        QVERIFY(QDir().mkpath(folder));
        f.watchFolders = {folder};
        QVERIFY(!RememberedCable::write(RememberedCable::pathBeside(f.parameterPath()),
                                        {u"MINE"_s, linkFor(folder, u"MINE"_s)}));
        MainWindow& w = f.start();
        SimProcess mine(announcing(folder, u"MINE"_s));
        QVERIFY(mine.start());
        QTRY_COMPARE_WITH_TIMEOUT(openDevice(w), canonical(mine.device), waitMs);
        const QString kept = statusLine(w)->text();

        SimProcess other(announcing(folder, u"OTHER"_s));
        QVERIFY(other.start());
        QTRY_VERIFY_WITH_TIMEOUT(menuListsNow(w, canonical(other.device)), waitMs);
        QCOMPARE(openDevice(w), canonical(mine.device));
        // Pulled out, a cable that is not open says nothing either.
        QVERIFY(other.stop());
        QTRY_VERIFY_WITH_TIMEOUT(!menuListsNow(w, canonical(other.device)), waitMs);
        QCOMPARE(statusLine(w)->text(), kept);
        QCOMPARE(openDevice(w), canonical(mine.device));
    }

    // The bench takes a cable plugged in while it is open: listed, ticked and
    // chosen, and it says so; pulled out, the cable leaves its lists.
    void benchTakesArrivingCable_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("pluggedText"); // %1: the device
        QTest::addColumn<QString>("unpluggedText");
        QTest::newRow("Simplified") << 0 << u"已插入写频线 %1：已选用。"_s << u"写频线 %1 已拔出。"_s;
        QTest::newRow("English") << 1 << u"Cable %1 plugged in: chosen."_s << u"Cable %1 was unplugged."_s;
    }
    void benchTakesArrivingCable() {
        QFETCH(int, language);
        QFETCH(QString, pluggedText);
        QFETCH(QString, unpluggedText);
        WindowFixture f;
        const QString folder = f.path(u"by-id"_s);
        QVERIFY(QDir().mkpath(folder));
        f.watchFolders = {folder};
        f.writeParameters(QByteArray("\0\0", 2) + char(language) + "sim");
        MainWindow& w = f.start();
        enterFrequency(w.grid(), 1, 1, u"435.125"_s);
        f.dialogs.saveAnswers = {f.path(u"fleet.DAT"_s)};
        command(w, "mnuSaveAs")->trigger();
        command(w, "mnuBench")->trigger();
        BenchDialog* bench = w.benchDialog();
        QVERIFY(bench->isVisible());
        QCOMPARE(benchChosen(bench), u"sim"_s); // the window's port at first

        SimProcess sim(announcing(folder, u"BENCH1"_s));
        QVERIFY(sim.start());
        const QString device = canonical(sim.device);
        QTRY_COMPARE_WITH_TIMEOUT(benchChosen(bench), device, waitMs);
        QCOMPARE(benchListed(bench, device), 2);
        const QString listedName = bench->findChild<QComboBox*>(u"cboPort"_s)->currentData().toString();
        QCOMPARE(bench->cableNote(), pluggedText.arg(listedName));
        // The window keeps its own port.
        QCOMPARE(w.ports().checkedPort()->displayName(), u"sim"_s);

        QVERIFY(sim.stop());
        // The device is gone now: the list is searched by the name it listed.
        QTRY_COMPARE_WITH_TIMEOUT(benchListed(bench, listedName), 0, waitMs);
        QCOMPARE(bench->cableNote(), unpluggedText.arg(listedName));
        QCOMPARE(benchChosen(bench), u"sim"_s);
        QVERIFY2(f.prompter.texts().isEmpty(), qPrintable(f.prompter.texts().join(u'\n')));
    }
};

QTEST_MAIN(TestWindowHotplug)
#include "test_window_hotplug.moc"
