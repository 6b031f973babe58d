// The shipped channel sets and File → New from channel set: each set holds the
// service's channels as its rules have them and imports with no row refused or
// changed into a plan the check finds sound; the program finds the sets where
// they are installed and in the build tree; the command makes a new plan with a
// band that holds the set, as one undo step, after the save question.
#include "common/window_fixture.h"
#include "core/editor/band_choice.h"
#include "core/i18n/interface_texts.h"
#include "core/project/channel_csv.h"
#include "core/records/band_limits.h"
#include "core/records/plan_check.h"
#include "gui/app/band_frame.h"
#include "gui/app/channel_set_catalogue.h"
#include "gui/app/channel_set_commands.h"
#include "gui/app/check_panel.h"
#include "gui/app/project_commands.h"
#include "gui/i18n/language_controller.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint16 narrow = 0;
constexpr qint16 lowPower = 0;
constexpr qint16 scanned = 1;

QString sourceSetPath(const char* fileName) {
    return QStringLiteral(MZC_SOURCE_DIR "/data/channel-sets/") + QLatin1String(fileName);
}

const ChannelSet& setNamed(const QString& key) {
    for (const ChannelSet& set : channelSets) {
        if (key == QLatin1String(set.key)) {
            return set;
        }
    }
    qFatal("no channel set %s", qPrintable(key));
}

// A frequency in MHz as the grid holds it.
QString mhz(double frequency) {
    return QString::number(frequency, 'f', 5);
}

} // namespace

class TestChannelSets : public QObject {
    Q_OBJECT

private slots:
    void init() { setUiLanguage(Language::English); }

    // Every channel of each set as its service has it: the frequency, simplex,
    // narrow, low power, no signalling, scanned; and the whole set imports with
    // no row refused or adjusted into a plan without a finding.
    void setsHoldTheirServicesChannels_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("frequencies"); // channel 1, 2, ...
        QStringList pmr;
        for (int n = 0; n < 16; ++n) {
            pmr << mhz(446.00625 + n * 0.0125);
        }
        QTest::newRow("PMR446") << u"Pmr446"_s << pmr;
        QStringList frs;
        for (int n = 0; n < 7; ++n) {
            frs << mhz(462.5625 + n * 0.025); // channels 1-7
        }
        for (int n = 0; n < 7; ++n) {
            frs << mhz(467.5625 + n * 0.025); // channels 8-14, the interstitial channels
        }
        frs << u"462.55000"_s << u"462.57500"_s; // channels 15 and 16
        QTest::newRow("FRS") << u"Frs"_s << frs;
    }
    void setsHoldTheirServicesChannels() {
        QFETCH(QString, key);
        QFETCH(QStringList, frequencies);
        const ChannelSet& set = setNamed(key);
        const QByteArray bytes = readAll(sourceSetPath(set.fileName));
        const std::optional<int> band = bandForChannelList(bytes, 0);
        QCOMPARE(band, std::optional(0));
        const ChannelCsvReadResult result =
            readChannelsCsv(bytes, ChannelRows{}, bandLimits(*band), ChannelCsvNumbering::byLocation());
        QVERIFY2(!result.refused(), qPrintable(result.error));
        QCOMPARE(channelCsvReport(result), QStringList());
        QCOMPARE(int(result.accepted.size()), set.channels);
        QCOMPARE(frequencies.size(), set.channels);
        StateSnapshot plan;
        loadBand(plan, *band);
        plan.channels = applyChannelCsv(plan.channels, result);
        for (int channel = 1; channel <= channelCount; ++channel) {
            const ChannelRow& row = channelRow(plan.channels, channel);
            if (channel > set.channels) {
                QVERIFY(!row.isProgrammed());
                continue;
            }
            QCOMPARE(row.rxFrequency, frequencies[channel - 1]);
            QCOMPARE(row.txFrequency, row.rxFrequency);
            QCOMPARE(row.option(ChannelOption::Bandwidth), narrow);
            QCOMPARE(row.option(ChannelOption::Power), lowPower);
            QCOMPARE(row.option(ChannelOption::Scan), scanned);
            QVERIFY(row.rxQtDqt.isOff() && row.txQtDqt.isOff());
        }
        QCOMPARE(checkPlan(plan), QList<PlanFinding>());
        // The menu names as many channels as the set fills.
        const QString name = translatedText(Language::English, "mzc::MainWindow", set.name);
        QVERIFY2(name.contains(u"%1 channels"_s.arg(set.channels)), qPrintable(name));
    }

    // The table names every shipped file, and each of them once.
    void everyShippedFileIsOffered() {
        QStringList offered;
        for (const ChannelSet& set : channelSets) {
            offered << QLatin1String(set.fileName);
        }
        offered.sort();
        QStringList shipped = QDir(QStringLiteral(MZC_SOURCE_DIR "/data/channel-sets"))
                                  .entryList({u"*.csv"_s}, QDir::Files, QDir::Name);
        QCOMPARE(offered, shipped);
    }

    // The sets' folder is found relative to the program's: one folder up when
    // installed, two in the build tree; nothing where neither has it.
    void folderFromTheProgramsFolder_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("sets"); // empty: none
        QTest::newRow("installed") << u"usr/bin"_s << u"usr/share/mzc216/channel-sets"_s;
        QTest::newRow("build tree") << u"build/src/gui"_s << u"build/share/mzc216/channel-sets"_s;
        QTest::newRow("test in the build tree")
            << u"build/tests/gui"_s << u"build/share/mzc216/channel-sets"_s;
        QTest::newRow("three levels up is too far") << u"a/b/c/d"_s << QString();
        QTest::newRow("a file, not a folder") << u"opt/bin"_s << QString();
    }
    void folderFromTheProgramsFolder() {
        QFETCH(QString, program);
        QFETCH(QString, sets);
        QTemporaryDir root;
        QDir(root.path()).mkpath(program);
        if (!sets.isEmpty()) {
            QDir(root.path()).mkpath(sets);
        }
        // Decoys that must not be taken: a file in the folder's place, a folder too far up.
        QDir(root.path()).mkpath(u"opt/share/mzc216"_s);
        writeAll(root.filePath(u"opt/share/mzc216/channel-sets"_s), "not a folder");
        QDir(root.path()).mkpath(u"a/share/mzc216/channel-sets"_s);
        const QString found = channelSetFolder(root.filePath(program));
        QCOMPARE(found, sets.isEmpty() ? QString() : QDir::cleanPath(root.filePath(sets)));
    }

    // This test program is in the build tree: the build copied the sets there.
    void buildTreeHasTheSets() {
        const QString folder = channelSetFolder(QCoreApplication::applicationDirPath());
        QVERIFY(!folder.isEmpty());
        for (const ChannelSet& set : channelSets) {
            QCOMPARE(readAll(QDir(folder).filePath(QLatin1String(set.fileName))),
                     readAll(sourceSetPath(set.fileName)));
        }
    }

    // File → New from channel set in the window: the save question of unsaved
    // work first, then the set's channels with a band that holds them (the
    // plan's own when it does), one undo step that takes it all back.
    void newPlanFromASet_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("startBand");
        QTest::addColumn<int>("saveAnswer"); // the answer to the save question
        QTest::addColumn<int>("band");       // after the command
        QTest::addColumn<bool>("made");
        QTest::newRow("PMR446 from VHF") << u"Pmr446"_s << 5 << int(ButtonId::No) << 0 << true;
        QTest::newRow("FRS keeps 450-490") << u"Frs"_s << 1 << int(ButtonId::No) << 1 << true;
        QTest::newRow("PMR446 leaves 450-490") << u"Pmr446"_s << 1 << int(ButtonId::No) << 0 << true;
        QTest::newRow("save question cancelled") << u"Frs"_s << 5 << int(ButtonId::Cancel) << 5 << false;
    }
    void newPlanFromASet() {
        QFETCH(QString, key);
        QFETCH(int, startBand);
        QFETCH(int, saveAnswer);
        QFETCH(int, band);
        QFETCH(bool, made);
        const ChannelSet& set = setNamed(key);
        WindowFixture f;
        MainWindow& w = f.start();
        loadBand(w.editingState(), startBand);
        w.refreshSettings();
        const QString typed = startBand == 5 ? u"145.125"_s : u"455.125"_s;
        enterFrequency(w.grid(), 9, 1, typed);
        const StateSnapshot before = w.editingState().snapshot();
        const int steps = w.history().stack().count();
        f.prompter.answers = {saveAnswer};

        QAction* item = command(w, ("mnuChannelSet" + key.toLatin1()).constData());
        QVERIFY(menu(w, "mnuNewFromSet")->actions().contains(item));
        item->trigger();

        QCOMPARE(f.prompter.shown.size(), 1); // the save question, and nothing else
        QCOMPARE(w.editingState().functionSettings.model, band);
        QCOMPARE(w.bandFrame()->bandList()->currentIndex(), band);
        if (!made) {
            QCOMPARE(w.editingState().snapshot(), before);
            QCOMPARE(w.history().stack().count(), steps);
            return;
        }
        int inUse = 0;
        for (const ChannelRow& row : w.editingState().channels.rows()) {
            inUse += row.isProgrammed() ? 1 : 0;
        }
        QCOMPARE(inUse, set.channels);
        QVERIFY(!w.editingState().channels.row(1).rxFrequency.isEmpty());
        QCOMPARE(heaviestGrade(w.checkPanel()->findings()), std::nullopt);
        QVERIFY(w.projectCommands().filePath().isEmpty());
        QVERIFY(w.hasUnsavedChanges());
        QCOMPARE(w.history().stack().count(), steps + 1);
        command(w, "mnuUndo")->trigger();
        QCOMPARE(w.editingState().snapshot(), before);
    }

    // The items name their sets in the interface language.
    void itemsInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("pmr");
        QTest::addColumn<QString>("frs");
        QTest::newRow("English") << int(Language::English) << u"&PMR446 (446 MHz, 16 channels)"_s
                                 << u"&FRS (462/467 MHz, 16 channels)"_s;
        QTest::newRow("Simplified") << int(Language::Simplified) << u"&PMR446（446 MHz，16 个信道）"_s
                                    << u"&FRS（462/467 MHz，16 个信道）"_s;
        QTest::newRow("Traditional") << int(Language::Traditional) << u"&PMR446（446 MHz，16 個信道）"_s
                                     << u"&FRS（462/467 MHz，16 個信道）"_s;
    }
    void itemsInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QString, pmr);
        QFETCH(QString, frs);
        WindowFixture f;
        f.writeParameters(QByteArray("\0\0\0", 3));
        MainWindow& w = f.start();
        chooseFromLanguageMenu(w, language);
        QCOMPARE(command(w, "mnuChannelSetPmr446")->text(), pmr);
        QCOMPARE(command(w, "mnuChannelSetFrs")->text(), frs);
    }
};

QTEST_MAIN(TestChannelSets)
#include "test_channel_sets.moc"
