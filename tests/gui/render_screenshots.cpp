// Renders the main window and the optional functions dialog in each interface
// language to PNG files, for the documentation. With --all it also renders every
// other window and each menu of the main window, for reading all texts at once;
// with --dark only the main window in the dark appearance (main-window-dark-*),
// with --large only the main window on a 200 % screen (main-window-200-*);
// with --tools the dealer's windows in English and Simplified Chinese: the
// bench with a small job (bench-*), the programming log (programming-log-*),
// Update channels (update-channels-*) and Compare with radio against the
// virtual radio (compare-radio-*). The tools work in a fixed folder of their
// own (mzc216-guide under the system's temporary folder, emptied before and
// removed after), in UTC, with fixed records, so their pictures do not change
// from run to run.
// Usage: mzc216-screenshots <output folder> [--all | --dark | --large | --tools]
#include "core/bench/bench_job.h"
#include "core/bench/log_detail.h"
#include "core/log/log_database.h"
#include "core/log/programming_log.h"
#include "core/project/parameter_file.h"
#include "core/project/unit_list.h"
#include "gui/app/transfer_controller.h"
#include "gui/dialogs/bench_dialog.h"
#include "gui/dialogs/compare_radio_dialog.h"
#include "gui/dialogs/programming_log_dialog.h"
#include "gui/dialogs/radio_update_dialog.h"
#include "gui/app/about_box.h"
#include "gui/app/appearance.h"
#include "gui/dialogs/backups_dialog.h"
#include "gui/dialogs/fleet_write_dialog.h"
#include "gui/app/main_window.h"
#include "gui/dialogs/dialog_set.h"
#include "gui/dialogs/optional_functions_dialog.h"
#include "common/scripted_prompter.h"
#include "common/window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

namespace {

// Shows a window, waits until it is painted and saves it; false on failure.
bool saveShot(const QDir& out, QWidget& shown, const QString& name) {
    shown.show();
    if (!QTest::qWaitForWindowExposed(&shown)) {
        std::fprintf(stderr, "%s was not shown\n", qUtf8Printable(name));
        return false;
    }
    QTest::qWait(50);
    const QString path = out.filePath(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !shown.grab().save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
        return false;
    }
    std::printf("%s\n", qUtf8Printable(path));
    return true;
}

bool fail(const char* what) {
    std::fprintf(stderr, "screenshots: %s\n", what);
    return false;
}

// Four channels in use, none the plan check warns about.
void fillSampleChannels(mzc::ChannelTable& table) {
    const char* frequencies[] = {"435.12500", "436.00625", "438.50000", "446.00625"};
    for (int i = 0; i < 4; ++i) {
        mzc::ChannelRow row;
        row.rxFrequency = QString::fromLatin1(frequencies[i]);
        row.txFrequency = row.rxFrequency;
        row.rxQtDqt = i == 1 ? mzc::Signalling::fromCode(QStringLiteral("88.5")) : mzc::Signalling::off();
        row.txQtDqt = i == 1 ? mzc::Signalling::fromCode(QStringLiteral("88.5")) : mzc::Signalling::off();
        row.optionIndex = {static_cast<qint16>(i % 2), 1, 1, 1};
        table.setRow(i + 1, row);
    }
}

// The names of the sample job, in the language of the pictures.
struct SampleNames {
    QString customer;    // the job's customer
    QString farm;        // another customer, of an earlier write
    QString project;     // the project file's base name: the job's name
    QString infoPattern; // info line 1 of each unit
};

QDateTime at(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::UTC);
}

// The records a dealer's log holds after a morning at the bench: units 01 to
// 03 of the sample job (03 failed once on a radio that did not answer), an
// earlier write for another customer whose read-back differed, and a read.
QList<mzc::LogEntry> sampleRecords(const QString& projectPath, const SampleNames& names) {
    using namespace mzc;
    const auto bench = [&](const QDateTime& when, const QString& unit, const QString& port) {
        LogEntry entry;
        entry.at = when;
        entry.programVersion = QStringLiteral("1.0.0");
        entry.action = LogAction::Bench;
        entry.port = port;
        entry.band = 0;
        entry.unitValues.unit = unit;
        entry.unitValues.idCode = QString::number(100 + unit.toInt());
        entry.unitValues.infoLine1 = QString(names.infoPattern).replace(QStringLiteral("{n:02}"), unit);
        entry.outcome = LogOutcome::Success;
        entry.verified = true;
        entry.projectFile = projectPath;
        entry.customer = names.customer;
        entry.job = names.project;
        return entry;
    };
    QList<LogEntry> records;
    LogEntry read;
    read.at = at(11, 15, 2);
    read.programVersion = QStringLiteral("1.0.0");
    read.action = LogAction::Read;
    read.port = QStringLiteral("/dev/ttyUSB0");
    read.band = 0;
    read.unitValues.idCode = QStringLiteral("88");
    records << read;
    LogEntry differed;
    differed.at = at(11, 15, 20);
    differed.programVersion = QStringLiteral("1.0.0");
    differed.action = LogAction::Write;
    differed.port = QStringLiteral("/dev/ttyUSB0");
    differed.band = 0;
    differed.unitValues.idCode = QStringLiteral("88");
    differed.outcome = LogOutcome::Failed;
    differed.verified = false;
    differed.customer = names.farm;
    WriteVerifyResult mismatch;
    mismatch.outcome = WriteVerifyResult::Outcome::Mismatch;
    VerifyDifference difference;
    // Named as a write's read-back names a field.
    difference.field = QStringLiteral("channel 3 rx frequency");
    difference.sent = QStringLiteral("\"438.50000\"");
    difference.held = QStringLiteral("\"438.52500\"");
    mismatch.differences << difference;
    differed.detailCode = logDetailCode(mismatch);
    records << differed;
    records << bench(at(14, 8, 0), QStringLiteral("01"), QStringLiteral("/dev/ttyUSB0"));
    records << bench(at(14, 8, 1), QStringLiteral("02"), QStringLiteral("/dev/ttyUSB1"));
    LogEntry silent = bench(at(14, 8, 3), QStringLiteral("03"), QStringLiteral("/dev/ttyUSB0"));
    silent.outcome = LogOutcome::Failed;
    silent.verified.reset();
    SessionFailure timedOut;
    timedOut.kind = SessionFailure::Kind::TimedOut;
    timedOut.command = SessionCommand::Write;
    timedOut.timeOut.command = SessionCommand::Write;
    timedOut.timeOut.step = SessionStep::WakeUp;
    silent.detailCode = logDetailCode(timedOut);
    records << silent;
    records << bench(at(14, 8, 4), QStringLiteral("03"), QStringLiteral("/dev/ttyUSB1"));
    return records;
}

// Two USB cables, as the port lists show them.
QList<mzc::SerialPortEntry> sampleCables() {
    return {{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("USB Serial, 1a86:7523"), QStringLiteral("QinHeng"), {}, {}},
            {QStringLiteral("/dev/ttyUSB1"), QStringLiteral("USB Serial, 1a86:7523"), QStringLiteral("QinHeng"), {}, {}}};
}

// The bench, the programming log, Update channels and Compare with radio of one
// interface language, in a work folder of their own.
bool renderToolsIn(const QDir& out, const QDir& work, quint8 language, const QString& suffix,
                   const SampleNames& names) {
    using namespace mzc;
    const QString projectPath = work.filePath(names.project + QStringLiteral(".DAT"));
    const QString parameters = work.filePath(QStringLiteral("config/parameter"));
    const QString logPath = work.filePath(QStringLiteral("programming-log.sqlite"));
    QDir().mkpath(work.filePath(QStringLiteral("config")));
    // The virtual radio is the window's port: Update and Compare talk to it.
    if (ParameterFile::write(parameters, {0, 0, language, virtualRadioPortName()})) {
        return fail("cannot write the parameter file");
    }
    {
        QSaveFile setting(work.filePath(QStringLiteral("config/programming-log.conf")));
        if (!setting.open(QIODevice::WriteOnly) || setting.write(logPath.toUtf8() + '\n') < 0 || !setting.commit()) {
            return fail("cannot write the log setting");
        }
        auto opened = ProgrammingLog::open(LogDatabase::sqlite(logPath));
        if (!std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened)) {
            return fail("cannot make the programming log");
        }
        QList<LogEntry> records = sampleRecords(projectPath, names);
        if (std::get<std::unique_ptr<ProgrammingLog>>(opened)->appendAll(records)) {
            return fail("cannot keep the sample records");
        }
    }
    // Six units numbered from ID code 101, kept as the job's list beside the project.
    UnitNumbering numbering;
    numbering.count = 6;
    numbering.infoLine1Pattern = names.infoPattern;
    if (saveUnitList(unitListPathFor(projectPath), numberedUnits(numbering).units)) {
        return fail("cannot write the unit list");
    }

    test::ScriptedPrompter prompter;
    test::ScriptedFileDialogs files;
    MainWindow window({&prompter, &files, parameters, {}, [] { return sampleCables(); },
                       work.filePath(QStringLiteral("backups")), {}});
    window.show();
    fillSampleChannels(window.editingState().channels);
    files.saveAnswers = {projectPath};
    window.commands().action(QStringLiteral("mnuSaveAs"))->trigger();
    if (window.hasUnsavedChanges()) {
        return fail("the sample project was not saved");
    }

    // The bench: units 01 to 03 programmed for the customer the job was last
    // programmed for, 04 next, two cables ticked.
    window.commands().action(QStringLiteral("mnuBench"))->trigger();
    BenchDialog* bench = window.benchDialog();
    if (!bench->isVisible()) {
        return fail("the bench did not open");
    }
    // The numbering rule the units were made by.
    bench->findChild<QSpinBox*>(QStringLiteral("spnCount"))->setValue(static_cast<int>(numbering.count));
    bench->findChild<QLineEdit*>(QStringLiteral("txtInfoPattern"))->setText(names.infoPattern);
    bench->findChild<QRadioButton*>(QStringLiteral("optTickedPorts"))->setChecked(true);
    auto* ports = bench->findChild<QListWidget*>(QStringLiteral("lstPorts"));
    for (int i = 0; i < ports->count(); ++i) {
        const bool cable = ports->item(i)->data(Qt::UserRole).toString().startsWith(QLatin1String("/dev/ttyUSB"));
        ports->item(i)->setCheckState(cable ? Qt::Checked : Qt::Unchecked);
    }
    if (!saveShot(out, *bench, QStringLiteral("bench-%1.png").arg(suffix))) {
        return false;
    }
    bench->close();

    // The log, with fixed dates in the (unticked) date filters.
    window.commands().action(QStringLiteral("mnuProgrammingLog"))->trigger();
    ProgrammingLogDialog* log = window.programmingLogDialog();
    log->findChild<QDateEdit*>(QStringLiteral("dtpFrom"))->setDate(QDate(2026, 11, 14));
    log->findChild<QDateEdit*>(QStringLiteral("dtpUntil"))->setDate(QDate(2026, 12, 14));
    // Wide enough for the cause of the failed radio.
    log->resize(1180, 400);
    if (!saveShot(out, *log, QStringLiteral("programming-log-%1.png").arg(suffix))) {
        return false;
    }
    log->close();

    // The virtual radio gets the project first, so that it has a band and values.
    window.transfers().writeRadio();
    if (!QTest::qWaitFor([&] { return !window.transfers().busy(); }, 30000)) {
        return fail("the write to the virtual radio did not end");
    }

    // Update channels, run against the virtual radio.
    window.commands().action(QStringLiteral("mnuUpdateChannels"))->trigger();
    RadioUpdateDialog* update = window.radioUpdateDialog();
    QSignalSpy updated(update, &RadioUpdateDialog::updateFinished);
    if (!update->startUpdate() || !updated.wait(30000)) {
        return fail("the update did not run");
    }
    if (!saveShot(out, *update, QStringLiteral("update-channels-%1.png").arg(suffix))) {
        return false;
    }
    update->close();

    // The editor changed after the write: channel 1 on the other power, channel 5 new.
    ChannelTable& table = window.editingState().channels;
    ChannelRow first = table.row(1);
    first.optionIndex[0] = first.optionIndex[0] == 0 ? 1 : 0;
    table.setRow(1, first);
    ChannelRow fifth = table.row(4);
    fifth.rxFrequency = QStringLiteral("446.01875");
    fifth.txFrequency = fifth.rxFrequency;
    table.setRow(5, fifth);
    window.commands().action(QStringLiteral("mnuCompareRadio"))->trigger();
    CompareRadioDialog* compare = window.compareRadioDialog();
    QSignalSpy compared(compare, &CompareRadioDialog::compared);
    if (!compared.wait(30000)) {
        return fail("the compare did not end");
    }
    if (!saveShot(out, *compare, QStringLiteral("compare-radio-%1.png").arg(suffix))) {
        return false;
    }
    compare->close();
    window.hide();
    return true;
}

// The dealer's windows in English and Simplified Chinese, dates written as in
// each language's own country.
bool renderTools(const QDir& out) {
    const QDir work(QDir::temp().filePath(QStringLiteral("mzc216-guide")));
    const struct {
        quint8 language;
        const char* suffix;
        QLocale locale;
        SampleNames names;
    } shots[] = {{0, "zh-hans", QLocale(QLocale::Chinese, QLocale::China),
                  {QStringLiteral("海港轮渡公司"), QStringLiteral("山庄农场"), QStringLiteral("渡轮"),
                   QStringLiteral("渡轮 {n:02}")}},
                 {1, "en", QLocale(QLocale::English, QLocale::UnitedStates),
                  {QStringLiteral("Harbour Ferries"), QStringLiteral("Hill Farm"), QStringLiteral("ferries"),
                   QStringLiteral("FERRY {n:02}")}}};
    // A link in its place could lead the clean-up into another folder.
    if (QFileInfo(work.path()).isSymLink()) {
        return fail("the work folder is a link; remove it first");
    }
    bool done = true;
    for (const auto& shot : shots) {
        QDir(work.path()).removeRecursively();
        if (!QDir().mkdir(work.path())) {
            return fail("cannot make the work folder");
        }
        QLocale::setDefault(shot.locale);
        done = renderToolsIn(out, work, shot.language, QString::fromLatin1(shot.suffix), shot.names) && done;
    }
    QDir(work.path()).removeRecursively();
    return done;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool large = argc == 3 && std::strcmp(argv[2], "--large") == 0;
    if (large) {
        // Every window twice its size, as on a 200 % desktop.
        qputenv("QT_SCALE_FACTOR", "2");
    }
    const bool tools = argc == 3 && std::strcmp(argv[2], "--tools") == 0;
    if (tools) {
        // The times of the records read the same wherever the pictures are made.
        qputenv("TZ", "UTC");
    }
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool all = args.size() == 3 && args.at(2) == QLatin1String("--all");
    const bool dark = args.size() == 3 && args.at(2) == QLatin1String("--dark");
    if (args.size() != 2 && !all && !dark && !large && !tools) {
        std::fprintf(stderr, "usage: mzc216-screenshots <output folder> [--all | --dark | --large | --tools]\n");
        return 2;
    }
    const QDir out(args.at(1));
    const auto save = [&out](QWidget& shown, const QString& name) { return saveShot(out, shown, name); };
    if (tools) {
        return renderTools(out) ? 0 : 1;
    }
    QTemporaryDir config;
    const struct {
        quint8 language;
        const char* suffix;
    } shots[] = {{0, "zh-hans"}, {1, "en"}, {2, "zh-hant"}};
    for (const auto& shot : shots) {
        const QString parameters = config.filePath(QStringLiteral("parameter"));
        mzc::ParameterFile::write(parameters, {0, 0, shot.language, {}});
        mzc::test::ScriptedPrompter prompter;
        mzc::MainWindow window({&prompter, nullptr, parameters, {}, {}, config.filePath(QStringLiteral("backups")), {}});
        // A few channels, so the screenshot shows what a programmed radio looks like.
        auto& table = window.editingState().channels;
        const char* frequencies[] = {"435.12500", "436.00625", "438.50000", "446.00625"};
        for (int i = 0; i < 4; ++i) {
            mzc::ChannelRow row;
            row.rxFrequency = QString::fromLatin1(frequencies[i]);
            row.txFrequency = row.rxFrequency;
            row.rxQtDqt = i == 1 ? mzc::Signalling::fromCode(QStringLiteral("88.5")) : mzc::Signalling::off();
            row.txQtDqt = i == 2 ? mzc::Signalling::fromCode(QStringLiteral("D023N")) : mzc::Signalling::off();
            row.optionIndex = {static_cast<qint16>(i % 2), 1, 1, static_cast<qint16>(i == 3 ? 0 : 1)};
            table.setRow(i + 1, row);
        }
        const QString suffix = QString::fromLatin1(shot.suffix);
        if (dark || large) {
            if (dark) {
                window.appearance().choose(mzc::Appearance::Dark);
                // The windows take the palette as the event loop turns.
                QCoreApplication::processEvents();
            }
            const QString look = QString::fromLatin1(dark ? "dark" : "200");
            if (!save(window, QStringLiteral("main-window-%1-%2.png").arg(look, suffix))) {
                return 1;
            }
            window.hide();
            continue;
        }
        if (!save(window, QStringLiteral("main-window-%1.png").arg(suffix))) {
            return 1;
        }
        window.dialogs().openOptionalFunctions();
        QWidget* optional = window.dialogs().optionalFunctions();
        if (!save(*optional, QStringLiteral("optional-functions-%1.png").arg(suffix))) {
            return 1;
        }
        optional->hide();
        if (all) {
            for (QWidget* dialog : window.dialogs().windows()) {
                if (dialog != optional &&
                    !save(*dialog, QStringLiteral("%1-%2.png").arg(dialog->objectName(), suffix))) {
                    return 1;
                }
                dialog->hide();
            }
            if (!save(*window.aboutBox(), QStringLiteral("about-%1.png").arg(suffix))) {
                return 1;
            }
            window.aboutBox()->hide();
            window.fleetWriteDialog()->present();
            if (!save(*window.fleetWriteDialog(), QStringLiteral("frmFleetWrite-%1.png").arg(suffix))) {
                return 1;
            }
            window.fleetWriteDialog()->hide();
            window.backupsDialog()->present();
            if (!save(*window.backupsDialog(), QStringLiteral("frmBackups-%1.png").arg(suffix))) {
                return 1;
            }
            window.backupsDialog()->hide();
            for (QAction* entry : window.menuBar()->actions()) {
                QMenu* menu = entry->menu();
                if (!menu) {
                    continue;
                }
                menu->popup(window.mapToGlobal(QPoint(0, 0)));
                if (!save(*menu, QStringLiteral("menu-%1-%2.png").arg(menu->objectName(), suffix))) {
                    return 1;
                }
                menu->hide();
            }
        }
        window.hide();
    }
    return 0;
}
