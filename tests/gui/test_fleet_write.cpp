// Write to several radios: the dialog writes the window's image to virtual
// radios on pseudo-terminals through the real serial port code, to every
// ticked port at once or to the chosen port at each Enter, counts and lists
// the results, ends every write on Escape and refuses what cannot be written.
#include "common/sim_process.h"
#include "common/window_fixture.h"
#include "core/records/band_list.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "link_texts/link_texts.h"
#include "core/link/serial_transport.h"
#include "core/project/project_file.h"
#include "gui/dialogs/fleet_write_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <memory>
#include <vector>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

template <typename T> T* child(QWidget* dialog, const QString& name) {
    T* found = dialog->findChild<T*>(name);
    if (!found) {
        qWarning("no %s", qPrintable(name));
    }
    return found;
}

// Clicks a radio button or a check box on its indicator (a click beside its text misses it).
void choose(QWidget* dialog, const QString& name) {
    auto* option = child<QAbstractButton>(dialog, name);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Types a device into the dialog's port name and adds it, as a user does.
void addPortByName(FleetWriteDialog* dialog, const QString& device) {
    auto* name = child<QLineEdit>(dialog, u"txtPortName"_s);
    name->setFocus();
    QTest::keyClicks(name, device);
    QTest::mouseClick(child<QPushButton>(dialog, u"cmdAddPort"_s), Qt::LeftButton);
}

// One result line: the time, the port and what happened.
bool isResultLine(const QString& line, const QString& port, const QString& result) {
    static const QRegularExpression time(u"^\\d\\d:\\d\\d:\\d\\d  "_s);
    return time.match(line).hasMatch() && line.mid(10) == port + u"  "_s + result;
}

// A window with a channel to write; English.
// Saves the window's project as fleet.DAT: several radios get the saved file.
void saveProject(WindowFixture& f, MainWindow& w) {
    f.dialogs.saveAnswers = {f.path(u"fleet.DAT"_s)};
    command(w, "mnuSaveAs")->trigger();
    QVERIFY(!w.hasUnsavedChanges());
}

MainWindow& startWindow(WindowFixture& f, const QString& port = {}) {
    f.writeParameters(QByteArray("\0\0\1", 3) + port.toUtf8());
    MainWindow& w = f.start();
    enterFrequency(w.grid(), 1, 1, u"435.125"_s);
    enterFrequency(w.grid(), 4, 1, u"446.00625"_s);
    saveProject(f, w);
    return w;
}

// Through the menu item, or (past the window's plan check) the dialog itself.
FleetWriteDialog* openDialog(MainWindow& w, bool throughMenu = true) {
    if (throughMenu) {
        command(w, "mnuWriteFleet")->trigger();
    } else {
        w.fleetWriteDialog()->present();
    }
    FleetWriteDialog* dialog = w.fleetWriteDialog();
    // The offscreen platform leaves the main window active until asked.
    dialog->activateWindow();
    if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
        qWarning("the dialog did not become active");
    }
    return dialog;
}

} // namespace

class TestFleetWrite : public QObject {
    Q_OBJECT

private slots:
    // The expected texts of the data tables are English, as the windows are.
    void initTestCase() { setUiLanguage(Language::English); }
    void init() { setUiLanguage(Language::English); }
    void tickedPortsAtOnce_data();
    void tickedPortsAtOnce();
    void chosenPortAtEachEnter();
    void escapeEndsEveryWriteThenCloses();
    void bandQuestionGoesToTheWindow_data();
    void bandQuestionGoesToTheWindow();
    void refused_data();
    void refused();
    void samePortUnderTwoNames_data();
    void samePortUnderTwoNames();
};

void TestFleetWrite::tickedPortsAtOnce_data() {
    QTest::addColumn<bool>("verify");
    QTest::addColumn<QStringList>("secondFaults");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("secondResult");

    QTest::newRow("write both") << false << QStringList{} << 2 << LinkTexts::writeSuccess();
    QTest::newRow("write and verify both") << true << QStringList{} << 2 << LinkTexts::writeVerified();
    QTest::newRow("one radio silent")
        << false << QStringList{u"--silent"_s} << 1 << LinkTexts::communicationError();
    QTest::newRow("one radio changes a byte")
        << true << QStringList{u"--corrupt-byte"_s, u"0010"_s} << 1 << LinkTexts::verifyMismatch(1);
}

void TestFleetWrite::tickedPortsAtOnce() {
    QFETCH(bool, verify);
    QFETCH(QStringList, secondFaults);
    QFETCH(int, written);
    QFETCH(QString, secondResult);

    QTemporaryDir dumps;
    std::vector<std::unique_ptr<SimProcess>> radios;
    for (int i = 0; i < 2; ++i) {
        radios.push_back(
            std::make_unique<SimProcess>((i == 1 ? secondFaults : QStringList{}) +
                                         QStringList{u"--dump"_s, dumps.filePath(u"radio%1.DAT"_s.arg(i))}));
        QVERIFY(radios.back()->start());
    }
    WindowFixture f;
    MainWindow& w = startWindow(f);
    const QByteArray image = encodeImage(w.editingState().snapshot()).toByteArray();
    FleetWriteDialog* dialog = openDialog(w);
    QVERIFY(dialog->isModal());
    for (const auto& radio : radios) {
        addPortByName(dialog, radio->device);
    }
    choose(dialog, u"optTickedPorts"_s);
    if (verify) {
        choose(dialog, u"chkVerify"_s);
    }
    QSignalSpy ended(dialog, &FleetWriteDialog::writesFinished);
    QTest::keyClick(dialog, Qt::Key_Return);
    // Both at once: both run before either ends.
    QVERIFY(dialog->writing());
    QVERIFY(!child<QPushButton>(dialog, u"cmdWrite"_s)->isEnabled());
    QVERIFY(ended.wait(20000));

    QCOMPARE(dialog->writtenCount(), written);
    QCOMPARE(dialog->failedCount(), 2 - written);
    const QStringList lines = dialog->resultLines();
    QCOMPARE(lines.size(), 2);
    const QString first = verify ? LinkTexts::writeVerified() : LinkTexts::writeSuccess();
    QVERIFY2(std::any_of(lines.begin(), lines.end(),
                         [&](const QString& l) { return isResultLine(l, radios[0]->device, first); }),
             qPrintable(lines.join(u'\n')));
    QVERIFY2(std::any_of(lines.begin(), lines.end(),
                         [&](const QString& l) { return isResultLine(l, radios[1]->device, secondResult); }),
             qPrintable(lines.join(u'\n')));
    QVERIFY(child<QLabel>(dialog, u"lblCounts"_s)
                ->text()
                .startsWith(u"Written: %1    Failed: %2"_s.arg(written).arg(2 - written)));
    // Every message went into the result lines; the window stays unchanged.
    QVERIFY(f.prompter.shown.isEmpty());
    QVERIFY(!w.ports().isOpen());

    // The ports were closed after their writes: they open again.
    for (const auto& radio : radios) {
        QVERIFY(SerialTransport::open(radio->device, radio->device).transport);
    }
    for (int i = 0; i < 2; ++i) {
        QVERIFY(radios[i]->stop());
        QCOMPARE(radios[i]->frames().constLast(), u"end"_s);
    }
    // The first radio holds the window's image in the blocks a write sends.
    const auto held = ProjectFile::read(dumps.filePath(u"radio0.DAT"_s));
    QCOMPARE(held.error, ProjectFile::ReadError::None);
    QCOMPARE(held.image.toByteArray().first(0x170).toHex(), image.first(0x170).toHex());
}

void TestFleetWrite::chosenPortAtEachEnter() {
    // One cable, radio after radio: each Enter writes to the window's own port,
    // over the window's own line, which stays open and in use afterwards.
    SimProcess sim({});
    QVERIFY(sim.start());
    WindowFixture f;
    MainWindow& w = startWindow(f, sim.device);
    QVERIFY(w.ports().isOpen());
    const Transport* windowLine = w.ports().transport();
    FleetWriteDialog* dialog = openDialog(w);
    auto* chosen = child<QComboBox>(dialog, u"cboPort"_s);
    QCOMPARE(chosen->currentData().toString(), sim.device);
    QVERIFY(child<QRadioButton>(dialog, u"optChosenPort"_s)->isChecked());

    QSignalSpy ended(dialog, &FleetWriteDialog::writesFinished);
    for (int radio = 1; radio <= 3; ++radio) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(dialog->writing());
        QVERIFY(ended.wait(20000));
        QCOMPARE(dialog->writtenCount(), radio);
        QCOMPARE(dialog->resultLines().size(), radio);
        QVERIFY2(isResultLine(dialog->resultLines().constLast(), sim.device, LinkTexts::writeSuccess()),
                 qPrintable(dialog->resultLines().constLast()));
    }
    QCOMPARE(dialog->failedCount(), 0);
    QCOMPARE(w.ports().transport(), windowLine);
    QVERIFY(w.ports().isOpen());

    // Escape when nothing is written closes; the window reads over the same line.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    const auto rows = w.editingState().channels.rows();
    command(w, "mnureadFre")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(statusLine(w)->text(), LinkTexts::readSuccess(), 15000);
    QCOMPARE(w.editingState().channels.rows(), rows);
    QVERIFY(sim.stop());
    QCOMPARE(sim.frames().count(u"wake-up"_s), 4);
}

void TestFleetWrite::escapeEndsEveryWriteThenCloses() {
    std::vector<std::unique_ptr<SimProcess>> radios;
    for (int i = 0; i < 2; ++i) {
        radios.push_back(std::make_unique<SimProcess>(QStringList{u"--paced"_s}));
        QVERIFY(radios.back()->start());
    }
    WindowFixture f;
    MainWindow& w = startWindow(f);
    FleetWriteDialog* dialog = openDialog(w);
    for (const auto& radio : radios) {
        addPortByName(dialog, radio->device);
    }
    choose(dialog, u"optTickedPorts"_s);
    QTest::mouseClick(child<QPushButton>(dialog, u"cmdWrite"_s), Qt::LeftButton);
    QVERIFY(dialog->writing());
    // Let the radios take a few blocks, then Escape.
    QTRY_VERIFY_WITH_TIMEOUT(radios[0]->frames().filter(u"W 0"_s).size() >= 2 &&
                                 radios[1]->frames().filter(u"W 0"_s).size() >= 2,
                             15000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    QVERIFY(!dialog->writing());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->writtenCount(), 0);
    QCOMPARE(dialog->failedCount(), 2);
    const QStringList lines = dialog->resultLines();
    for (const auto& radio : radios) {
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&](const QString& l) {
                                 return isResultLine(l, radio->device, LinkTexts::writeCancelledPartially());
                             }),
                 qPrintable(lines.join(u'\n')));
        QTRY_COMPARE_WITH_TIMEOUT(radio->frames().constLast(), u"end"_s, 5000);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
}

void TestFleetWrite::bandQuestionGoesToTheWindow_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Yes writes") << ButtonId::Yes << true;
    QTest::newRow("No leaves the radio as it was") << ButtonId::No << false;
}

void TestFleetWrite::bandQuestionGoesToTheWindow() {
    // A radio of another band whose band holds every frequency: the question
    // of a write is asked through the window's prompter, the answer decides.
    QFETCH(int, answer);
    QFETCH(bool, written);
    SimProcess sim({u"--band"_s, u"1"_s});
    QVERIFY(sim.start());
    WindowFixture f;
    f.writeParameters(QByteArray("\0\0\1", 3));
    MainWindow& w = f.start();
    enterFrequency(w.grid(), 1, 1, u"465.125"_s);
    saveProject(f, w);
    FleetWriteDialog* dialog = openDialog(w);
    addPortByName(dialog, sim.device);
    QCOMPARE(child<QComboBox>(dialog, u"cboPort"_s)->currentData().toString(), sim.device);
    f.prompter.answers = {answer};
    QSignalSpy ended(dialog, &FleetWriteDialog::writesFinished);
    QTest::mouseClick(child<QPushButton>(dialog, u"cmdWrite"_s), Qt::LeftButton);
    QVERIFY(ended.wait(20000));

    QCOMPARE(f.prompter.texts(), QStringList{LinkTexts::bandQuestion()});
    QCOMPARE(MessageType::buttonGroup(f.prompter.shown[0].type), MessageType::YesNoButtons);
    QCOMPARE(dialog->writtenCount(), written ? 1 : 0);
    QCOMPARE(dialog->failedCount(), written ? 0 : 1);
    QVERIFY2(isResultLine(dialog->resultLines().constFirst(), sim.device,
                          written ? LinkTexts::writeSuccess() : LinkTexts::bandQuestion()),
             qPrintable(dialog->resultLines().constFirst()));
    QVERIFY(sim.stop());
    QCOMPARE(sim.frames().filter(u"W 0"_s).isEmpty(), !written);
}

void TestFleetWrite::refused_data() {
    QTest::addColumn<bool>("outsideBand");
    QTest::addColumn<QString>("message");
    QTest::newRow("a frequency outside the band")
        << true
        << LinkTexts::outOfBandWrite(bandText(0), {LinkTexts::channelReceiveEntry(2, u"520.00000"_s),
                                                   LinkTexts::channelTransmitEntry(2, u"520.00000"_s)});
    QTest::newRow("no port ticked") << false
                                    << u"No port is ticked. Tick the ports of the radios to write."_s;
}

void TestFleetWrite::refused() {
    QFETCH(bool, outsideBand);
    QFETCH(QString, message);
    SimProcess sim({});
    QVERIFY(sim.start());
    WindowFixture f;
    MainWindow& w = startWindow(f);
    if (outsideBand) {
        // A channel list may bring what the grid would not take.
        auto rows = w.editingState().channels.rows();
        rows[1].rxFrequency = u"520.00000"_s;
        rows[1].txFrequency = u"520.00000"_s;
        w.editingState().channels.setRows(rows);
    }
    // The menu item's plan check would refuse such a plan before the dialog
    // opens (test_write_plan_check); the dialog refuses it on its own too.
    FleetWriteDialog* dialog = openDialog(w, !outsideBand);
    choose(dialog, u"optTickedPorts"_s);
    if (outsideBand) {
        addPortByName(dialog, sim.device);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QVERIFY(!dialog->writing());
    QCOMPARE(f.prompter.texts(), QStringList{message});
    QVERIFY(dialog->resultLines().isEmpty());
    QVERIFY(dialog->isVisible());
    QVERIFY(sim.stop());
    QVERIFY(sim.frames().isEmpty());
}

// One radio under two names of its port is written once: a link added after
// its device ticks the entry already listed; a link that comes to lead to a
// listed device later is refused at the write, before anything is sent.
void TestFleetWrite::samePortUnderTwoNames_data() {
    QTest::addColumn<bool>("linkFirst"); // the link is added before it leads anywhere
    QTest::newRow("a link added after its device") << false;
    QTest::newRow("a link that comes to lead to a listed device") << true;
}

void TestFleetWrite::samePortUnderTwoNames() {
    QFETCH(bool, linkFirst);
    SimProcess sim({});
    QVERIFY(sim.start());
    WindowFixture f;
    MainWindow& w = startWindow(f);
    const QString link = f.path(u"cable-link"_s);
    FleetWriteDialog* dialog = openDialog(w);
    choose(dialog, u"optTickedPorts"_s);
    auto* ports = child<QListWidget>(dialog, u"lstPorts"_s);
    if (linkFirst) {
        addPortByName(dialog, link);
        addPortByName(dialog, sim.device);
        QVERIFY(QFile::link(sim.device, link));
    } else {
        addPortByName(dialog, sim.device);
        const int entries = ports->count();
        QVERIFY(QFile::link(sim.device, link));
        addPortByName(dialog, link);
        QCOMPARE(ports->count(), entries);
    }
    int ticked = 0;
    for (int i = 0; i < ports->count(); ++i) {
        ticked += ports->item(i)->checkState() == Qt::Checked ? 1 : 0;
    }
    QCOMPARE(ticked, linkFirst ? 2 : 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    if (linkFirst) {
        QVERIFY(!dialog->writing());
        QCOMPARE(f.prompter.texts(), QStringList{LinkTexts::samePortDevice(link, sim.device)});
        QVERIFY(dialog->resultLines().isEmpty());
        QVERIFY(sim.stop());
        QVERIFY(sim.frames().isEmpty());
        return;
    }
    QVERIFY(QTest::qWaitFor([dialog] { return !dialog->writing(); }, 20000));
    QCOMPARE(dialog->writtenCount(), 1);
    QCOMPARE(dialog->failedCount(), 0);
    QVERIFY(sim.stop());
    QCOMPARE(sim.frames().count(u"wake-up"_s), 1);
}

QTEST_MAIN(TestFleetWrite)
#include "test_fleet_write.moc"
