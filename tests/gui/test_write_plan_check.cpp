// The plan check before every write from the window: Write, Write and verify
// and Write to several radios, against the virtual radio on a pseudo-terminal.
// An error stops the write with one message, warnings are asked once (No
// stops it), a sound plan is written without a word; the dialog of several
// radios asks once for its whole run, not for each radio.
#include "common/sim_process.h"
#include "common/window_fixture.h"
#include "core/i18n/message_buttons.h"
#include "gui/app/transfer_controller.h"
#include "gui/dialogs/fleet_write_dialog.h"
#include "link_texts/link_texts.h"

#include <QtTest>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

enum class Plan { Sound, OutOfBand, Duplicates };
enum class Run { Write, Verify };

const QString outOfBandError =
    u"The plan check found errors; the radio cannot be written:\n"
    "Error: Channel 2 has a frequency outside the band; the plan cannot be written.\n"
    "Correct these channels or settings first, then write again."_s;
const QString duplicatesWarning = u"The plan check found warnings:\n"
                                  "Warning: Channels 1 and 2 are identical.\n"
                                  "Write to the radio anyway?"_s;

// A window on the radio's port with channels 1 and 4 in use (band 400-500 MHz), then
// the plan's fault. A channel list may bring what the grid would not take.
MainWindow& startWindow(WindowFixture& f, const QString& port, Plan plan) {
    f.writeParameters(QByteArray("\0\0\1", 3) + port.toUtf8());
    MainWindow& w = f.start();
    enterFrequency(w.grid(), 1, 1, u"435.125"_s);
    enterFrequency(w.grid(), 4, 1, u"446.00625"_s);
    auto rows = w.editingState().channels.rows();
    if (plan == Plan::OutOfBand) {
        rows[1] = rows[0];
        rows[1].rxFrequency = u"520.00000"_s;
        rows[1].txFrequency = u"520.00000"_s;
    } else if (plan == Plan::Duplicates) {
        rows[1] = rows[0];
    }
    w.editingState().channels.setRows(rows);
    return w;
}

} // namespace

class TestWritePlanCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUiLanguage(Language::English); }
    void init() { setUiLanguage(Language::English); }

    void writeFromTheWindow_data() {
        QTest::addColumn<Run>("run");
        QTest::addColumn<Plan>("plan");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("planMessages");
        QTest::addColumn<bool>("written");
        for (const Run run : {Run::Write, Run::Verify}) {
            const QByteArray name = run == Run::Write ? "write: " : "write and verify: ";
            QTest::newRow(name + "sound plan") << run << Plan::Sound << QList<int>{} << QStringList{} << true;
            QTest::newRow(name + "error, the one message")
                << run << Plan::OutOfBand << QList<int>{} << QStringList{outOfBandError} << false;
            QTest::newRow(name + "warning, No") << run << Plan::Duplicates << QList<int>{ButtonId::No}
                                                << QStringList{duplicatesWarning} << false;
            QTest::newRow(name + "warning, Yes") << run << Plan::Duplicates << QList<int>{ButtonId::Yes}
                                                 << QStringList{duplicatesWarning} << true;
        }
    }
    void writeFromTheWindow() {
        QFETCH(Run, run);
        QFETCH(Plan, plan);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, planMessages);
        QFETCH(bool, written);
        SimProcess sim({});
        QVERIFY(sim.start());
        WindowFixture f;
        MainWindow& w = startWindow(f, sim.device, plan);
        QVERIFY(w.ports().isOpen());
        f.prompter.answers = answers;

        command(w, run == Run::Write ? "mnuwriteFre" : "mnuWriteVerify")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!w.transfers().busy(), 30000);

        const QStringList shown = f.prompter.texts();
        QCOMPARE(shown.mid(0, planMessages.size()), planMessages);
        if (written) {
            // After the plan's question, only the result of a write and verify.
            QCOMPARE(shown.size(), planMessages.size() + (run == Run::Verify ? 1 : 0));
            QCOMPARE(statusLine(w)->text().isEmpty(), false);
        } else {
            // Nothing else is said: the session's own refusal never comes.
            QCOMPARE(shown, planMessages);
        }
        QVERIFY(sim.stop());
        QCOMPARE(!sim.frames().filter(u"W 0"_s).isEmpty(), written);
    }

    // Write to several radios checks the plan once, before its dialog opens:
    // an error keeps the dialog shut, a warning declined too; accepted, every
    // radio of the run is written without another question.
    void severalRadiosAskOncePerRun_data() {
        QTest::addColumn<Plan>("plan");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("planMessages");
        QTest::addColumn<bool>("opened");
        QTest::newRow("sound plan") << Plan::Sound << QList<int>{} << QStringList{} << true;
        QTest::newRow("error") << Plan::OutOfBand << QList<int>{} << QStringList{outOfBandError} << false;
        QTest::newRow("warning, No") << Plan::Duplicates << QList<int>{ButtonId::No}
                                     << QStringList{duplicatesWarning} << false;
        QTest::newRow("warning, Yes")
            << Plan::Duplicates << QList<int>{ButtonId::Yes} << QStringList{duplicatesWarning} << true;
    }
    void severalRadiosAskOncePerRun() {
        QFETCH(Plan, plan);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, planMessages);
        QFETCH(bool, opened);
        SimProcess sim({});
        QVERIFY(sim.start());
        WindowFixture f;
        MainWindow& w = startWindow(f, sim.device, plan);
        // Several radios get the saved project.
        f.dialogs.saveAnswers = {f.path(u"plan.DAT"_s)};
        command(w, "mnuSaveAs")->trigger();
        f.prompter.shown.clear();
        f.prompter.answers = answers;

        command(w, "mnuWriteFleet")->trigger();

        QCOMPARE(f.prompter.texts(), planMessages);
        FleetWriteDialog* dialog = w.findChild<FleetWriteDialog*>();
        QCOMPARE(dialog && dialog->isVisible(), opened);
        if (opened) {
            // Three radios on the one cable, one Write each.
            QSignalSpy ended(dialog, &FleetWriteDialog::writesFinished);
            for (int radio = 1; radio <= 3; ++radio) {
                dialog->writeRadios();
                QVERIFY(ended.wait(20000));
            }
            QCOMPARE(dialog->writtenCount(), 3);
            QCOMPARE(f.prompter.texts(), planMessages);
            dialog->close();
        }
        QVERIFY(sim.stop());
        QCOMPARE(sim.frames().filter(u"W 0"_s).isEmpty(), !opened);
    }
};

QTEST_MAIN(TestWritePlanCheck)
#include "test_write_plan_check.moc"
