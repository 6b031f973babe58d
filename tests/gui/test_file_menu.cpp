// The File menu as a user meets it: Save and Save As, the title with its
// modified mark, Open Recent, a file named at start or dropped on the window,
// and channels imported from and exported to CSV files.

#include "common/channel_rows.h"
#include "common/file_bytes.h"
#include "common/window_fixture.h"
#include "core/i18n/traditional.h"
#include "core/image/image_codec.h"
#include "core/project/channel_csv.h"
#include "core/project/project_file.h"
#include "core/project/recent_file_list.h"
#include "gui/app/channel_file_commands.h"
#include "gui/app/project_commands.h"
#include "gui/app/recent_files_menu.h"
#include "gui/i18n/language_controller.h"
#include "mzc216_version.h"

#include <QAction>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace mzc;
using namespace mzc::test;

namespace {

QString programTitle() { return QStringLiteral("MZ-C216 对讲机编程软件 V") + QLatin1String(programVersion); }

// A project file with channel 1 at frequency.
QString writeProject(const WindowFixture& f, const QString& name, const QString& frequency) {
    EditingState state;
    state.channels.setRow(1, usedRow(frequency));
    const QString path = f.path(name);
    if (ProjectFile::write(path, encodeImage(state.snapshot()))) {
        qWarning("cannot write %s", qPrintable(path));
    }
    return path;
}

QString writeText(const WindowFixture& f, const QString& name, const QByteArray& bytes) {
    const QString path = f.path(name);
    writeAll(path, bytes);
    return path;
}

// Drops the files on the window as a file manager would.
void dropFiles(QWidget* window, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
    }
    data.setUrls(urls);
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) {
        return;
    }
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &drop);
    QCoreApplication::processEvents();
}

const QByteArray csvHeader = "Location,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Skip,Power\r\n";

// Makes a pipe at path that nobody writes to: a program that opened it for
// reading would wait there for good.
void makePipe(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

// Should the window wait in open() on a pipe, this opens the pipe for writing
// after a while, which lets it go on (and the test then fails on what it sees)
// instead of holding the test for good.
class PipeWatch {
public:
    explicit PipeWatch(const QString& pipe)
        : path_(QFile::encodeName(pipe))
        , watch_([this](std::stop_token stop) {
            for (int waited = 0; waited < 100 && !stop.stop_requested(); ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            if (!stop.stop_requested()) {
                released_ = true;
                const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    ::close(writer);
                }
            }
        }) {}
    // Whether the window waited on the pipe.
    bool released() const { return released_; }

private:
    QByteArray path_;
    std::atomic<bool> released_{false};
    std::jthread watch_;
};

} // namespace

class TestFileMenu : public QObject {
    Q_OBJECT

private slots:
    // The title names the file (or Untitled) before the program's title, and
    // carries the modified mark exactly while there are unsaved changes.
    void titleFollowsTheProject() {
        WindowFixture f;
        MainWindow& w = f.start();
        QCOMPARE(w.windowTitle(), QStringLiteral("未命名[*] - ") + programTitle());
        QVERIFY(!w.isWindowModified());
        enterFrequency(w.grid(), 2, 1, QStringLiteral("450"));
        QVERIFY(w.isWindowModified());
        // Undo back to the saved step: nothing unsaved.
        command(w, "mnuUndo")->trigger();
        QVERIFY(!w.isWindowModified());
        enterFrequency(w.grid(), 2, 1, QStringLiteral("450"));

        const QString file = f.path(QStringLiteral("plan.DAT"));
        f.dialogs.saveAnswers = {file};
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.windowTitle(), QStringLiteral("plan.DAT[*] - ") + programTitle());
        QVERIFY(!w.isWindowModified());
        w.languages().chooseEnglish();
        QCOMPARE(w.windowTitle(), QStringLiteral("plan.DAT[*] - MZ-C216 Radio Programming Software V") +
                                      QLatin1String(programVersion));
        w.languages().chooseSimplified();

        // New: a project without a file, nothing unsaved.
        f.prompter.answers = {ButtonId::Ok};
        pressKey(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.windowTitle(), QStringLiteral("未命名[*] - ") + programTitle());
        QVERIFY(!w.isWindowModified());
        // Undoing New goes back to the saved table, which is no longer what the project holds.
        command(w, "mnuUndo")->trigger();
        QVERIFY(w.isWindowModified());

        f.prompter.answers = {ButtonId::No};
        f.dialogs.openAnswers = {file};
        pressKey(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(w.windowTitle(), QStringLiteral("plan.DAT[*] - ") + programTitle());
        QVERIFY(!w.isWindowModified());
    }

    // Save asks for a name once; after that it writes to the project's file.
    // Save As always asks, with the overwrite question.
    void saveAndSaveAs() {
        WindowFixture f;
        MainWindow& w = f.start();
        EditingState& state = w.editingState();
        enterFrequency(w.grid(), 1, 1, QStringLiteral("435.125"));
        const QString first = f.path(QStringLiteral("first.DAT"));
        f.dialogs.saveAnswers = {first};
        command(w, "mnuAssave")->trigger();
        QCOMPARE(f.dialogs.saveCalls, 1);
        QCOMPARE(readAll(first).mid(ProjectFile::headerSize), encodeImage(state.snapshot()).toByteArray());

        enterFrequency(w.grid(), 2, 1, QStringLiteral("446.00625"));
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.dialogs.saveCalls, 1);
        QVERIFY(f.prompter.shown.isEmpty());
        QCOMPARE(readAll(first).mid(ProjectFile::headerSize), encodeImage(state.snapshot()).toByteArray());
        QVERIFY(!w.hasUnsavedChanges());

        // Save As onto an existing file: No asks again, Yes replaces it.
        const QString second = writeText(f, QStringLiteral("second.DAT"), "old");
        enterFrequency(w.grid(), 3, 1, QStringLiteral("440"));
        f.dialogs.saveAnswers = {second, second};
        f.prompter.answers = {ButtonId::No, ButtonId::Yes};
        pressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.dialogs.saveCalls, 3);
        QCOMPARE(f.prompter.texts(), QStringList(2, QStringLiteral("该文件已存在，是否覆盖？")));
        QCOMPARE(readAll(second).mid(ProjectFile::headerSize), encodeImage(state.snapshot()).toByteArray());
        QCOMPARE(w.projectCommands().filePath(), QFileInfo(second).absoluteFilePath());
        // The first file keeps what was saved there.
        QVERIFY(readAll(first).mid(ProjectFile::headerSize) != encodeImage(state.snapshot()).toByteArray());

        // A cancelled Save As changes nothing.
        enterFrequency(w.grid(), 4, 1, QStringLiteral("441"));
        command(w, "mnuSaveAs")->trigger();
        QCOMPARE(w.projectCommands().filePath(), QFileInfo(second).absoluteFilePath());
        QVERIFY(w.hasUnsavedChanges());
        f.prompter.answers = {ButtonId::No};
    }

    // The project's file that has become a folder: the save says why and keeps the changes unsaved.
    void saveOntoWhatIsNoLongerAFile() {
        WindowFixture f;
        MainWindow& w = f.start();
        const QString file = f.path(QStringLiteral("plan.DAT"));
        enterFrequency(w.grid(), 1, 1, QStringLiteral("435.125"));
        f.dialogs.saveAnswers = {file};
        command(w, "mnuAssave")->trigger();
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
        enterFrequency(w.grid(), 2, 1, QStringLiteral("436"));
        command(w, "mnuAssave")->trigger();
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY2(f.prompter.shown.at(0).text.startsWith(QStringLiteral("无法保存文件")),
                 qPrintable(f.prompter.shown.at(0).text));
        QVERIFY(QFileInfo(file).isDir());
        QVERIFY(w.isWindowModified());
        f.prompter.answers = {ButtonId::No};
    }

    // Opening and saving put files on the recent list (newest first, at most
    // eight, kept beside the parameter file for the next start); a file that
    // is gone is said and dropped; Clear list empties it.
    void recentFiles() {
        WindowFixture f;
        QStringList files;
        {
            MainWindow& w = f.start();
            for (int n = 1; n <= 9; ++n) {
                files << writeProject(f, QStringLiteral("p%1.DAT").arg(n), QStringLiteral("43%1.00000").arg(n));
                f.dialogs.openAnswers = {files.back()};
                command(w, "mnuOpen")->trigger();
            }
            QCOMPARE(w.recentFilesMenu().fileActions().size(), RecentFileList::maxEntries);
            QVERIFY(w.recentFilesMenu().fileActions().front()->text().endsWith(QStringLiteral("p9.DAT")));
            QVERIFY(w.recentFilesMenu().fileActions().back()->text().endsWith(QStringLiteral("p2.DAT")));
            w.close();
        }
        // The next start shows the same list; choosing an item opens it.
        MainWindow& w = f.start();
        QCOMPARE(RecentFileList::read(RecentFileList::pathBeside(f.parameterPath())).entries().size(), 8);
        const QList<QAction*> items = w.recentFilesMenu().fileActions();
        QCOMPARE(items.size(), 8);
        QCOMPARE(items.at(0)->toolTip(), QDir::toNativeSeparators(files.at(8)));
        items.at(3)->trigger(); // p6
        QCOMPARE(w.editingState().channels.row(1).rxFrequency, QStringLiteral("436.00000"));
        QCOMPARE(QFileInfo(w.projectCommands().filePath()).fileName(), QStringLiteral("p6.DAT"));
        QVERIFY(w.recentFilesMenu().fileActions().front()->text().endsWith(QStringLiteral("p6.DAT")));

        // A file that is gone: said, dropped, the table stays.
        QVERIFY(QFile::remove(files.at(4)));
        const QList<QAction*> listed = w.recentFilesMenu().fileActions();
        const auto p5 = std::find_if(listed.begin(), listed.end(),
                                     [](QAction* a) { return a->text().endsWith(QStringLiteral("p5.DAT")); });
        QVERIFY(p5 != listed.end());
        (*p5)->trigger();
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY(f.prompter.shown.at(0).text.contains(QDir::toNativeSeparators(files.at(4))));
        QCOMPARE(w.recentFilesMenu().fileActions().size(), 7);
        QCOMPARE(w.editingState().channels.row(1).rxFrequency, QStringLiteral("436.00000"));

        QVERIFY(command(w, "mnuRecentClear")->isEnabled());
        command(w, "mnuRecentClear")->trigger();
        QVERIFY(w.recentFilesMenu().fileActions().isEmpty());
        QVERIFY(!command(w, "mnuRecentClear")->isEnabled());
        QVERIFY(RecentFileList::read(RecentFileList::pathBeside(f.parameterPath())).isEmpty());
    }

    // Another copy of the program puts a file on the list while this window is
    // open: the window's next change keeps that entry.
    void recentListOfAnotherCopyIsKept() {
        WindowFixture f;
        MainWindow& w = f.start();
        const QString mine = writeProject(f, QStringLiteral("mine.DAT"), QStringLiteral("431.00000"));
        const QString next = writeProject(f, QStringLiteral("next.DAT"), QStringLiteral("432.00000"));
        const QString theirs = f.path(QStringLiteral("theirs.DAT"));
        f.dialogs.openAnswers = {mine};
        command(w, "mnuOpen")->trigger();
        const QString list = RecentFileList::pathBeside(f.parameterPath());
        QVERIFY(!RecentFileList::update(list, [&](RecentFileList& l) { l.add(theirs); }).error);
        f.dialogs.openAnswers = {next};
        command(w, "mnuOpen")->trigger();
        QCOMPARE(RecentFileList::read(list).entries(), (QStringList{next, theirs, mine}));
        QCOMPARE(w.recentFilesMenu().fileActions().size(), 3);
    }

    // A file handed to the window (named at start or dropped): a project file
    // opens, a channel list goes into a new project, anything else is said and
    // changes nothing; unsaved changes are asked about first.
    void openFileHandedToTheWindow_data() {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("named") << false;
        QTest::newRow("dropped") << true;
    }
    void openFileHandedToTheWindow() {
        QFETCH(bool, dropped);
        WindowFixture f;
        MainWindow& w = f.start();
        EditingState& state = w.editingState();
        const auto hand = [&](const QString& path) {
            if (dropped) {
                dropFiles(&w, {path});
            } else {
                w.openFile(path);
            }
        };
        const QString project = writeProject(f, QStringLiteral("radio.DAT"), QStringLiteral("438.00000"));
        hand(project);
        QCOMPARE(state.channels.row(1).rxFrequency, QStringLiteral("438.00000"));
        QCOMPARE(w.windowTitle(), QStringLiteral("radio.DAT[*] - ") + programTitle());

        // Not a project file: said, naming it, the window stays as it was.
        const QString wrong = writeText(f, QStringLiteral("notes.DAT"), "hello");
        hand(wrong);
        QCOMPARE(
            f.prompter.texts(),
            QStringList{
                QStringLiteral("文件“%1”不是本程序的工程文件（开头不是 KPL48），无法打开。请选择本程序保存的 "
                               ".DAT 文件。")
                    .arg(wrong)});
        QCOMPARE(state.channels.row(1).rxFrequency, QStringLiteral("438.00000"));
        QCOMPARE(w.windowTitle(), QStringLiteral("radio.DAT[*] - ") + programTitle());
        f.prompter.shown.clear();

        // A channel list, over unsaved changes: Cancel keeps them, Discard imports.
        enterFrequency(w.grid(), 5, 1, QStringLiteral("440"));
        const QString list = writeText(f, QStringLiteral("plan.csv"), csvHeader + "3,446.006250,,0.000000,,88.5,NFM,,5.0W\r\n");
        f.prompter.answers = {ButtonId::Cancel};
        hand(list);
        QVERIFY(state.channels.row(5).isProgrammed());
        QVERIFY(!state.channels.row(3).isProgrammed());
        f.prompter.answers = {ButtonId::No};
        hand(list);
        QCOMPARE(state.channels.row(3).rxFrequency, QStringLiteral("446.00625"));
        // A new project: the channels that were in use are free.
        QVERIFY(!state.channels.row(1).isProgrammed());
        QVERIFY(!state.channels.row(5).isProgrammed());
        QCOMPARE(w.windowTitle(), QStringLiteral("未命名[*] - ") + programTitle());
        QVERIFY(w.isWindowModified());
        // One step: Undo brings the previous table back.
        command(w, "mnuUndo")->trigger();
        QCOMPARE(state.channels.row(5).rxFrequency, QStringLiteral("440.00000"));
        f.prompter.answers = {ButtonId::No};
    }

    // A drop of something that is not one project file or channel list is not taken.
    void dropTakesOneKnownFile() {
        WindowFixture f;
        MainWindow& w = f.start();
        const QString a = writeProject(f, QStringLiteral("a.DAT"), QStringLiteral("431.00000"));
        const QString b = writeProject(f, QStringLiteral("b.DAT"), QStringLiteral("432.00000"));
        const QString text = writeText(f, QStringLiteral("a.txt"), "431");
        dropFiles(&w, {a, b});
        dropFiles(&w, {text});
        QVERIFY(!w.editingState().channels.row(1).isProgrammed());
        QVERIFY(f.prompter.shown.isEmpty());
    }

    // Import channels… shows what will be refused or adjusted before anything
    // changes; Cancel keeps the table, OK imports as one undo step.
    void importShowsTheReportFirst() {
        WindowFixture f;
        MainWindow& w = f.start();
        EditingState& state = w.editingState();
        enterFrequency(w.grid(), 2, 1, QStringLiteral("435"));
        const QString path = writeText(f, QStringLiteral("in.csv"),
                                       csvHeader + "1,446.006250,,0.000000,,88.5,FM,,5.0W\r\n"
                                                   "2,999.000000,,0.000000,,88.5,FM,,5.0W\r\n"
                                                   "4,446.012000,,0.000000,Tone,100.0,FM,S,1.0W\r\n");
        const auto before = state.channels.rows();
        f.dialogs.openAnswers = {path, path};
        f.prompter.answers = {ButtonId::Cancel};
        command(w, "mnuImportChannels")->trigger();
        QCOMPARE(f.prompter.shown.size(), 1);
        const QString report = f.prompter.shown.at(0).text;
        QCOMPARE(f.prompter.shown.at(0).type, MessageType::OkCancelQuestion);
        QVERIFY2(report.contains(QStringLiteral("3")) && report.contains(QStringLiteral("4")), qPrintable(report));
        QCOMPARE(state.channels.rows(), before);

        f.prompter.answers = {ButtonId::Ok};
        const int steps = w.history().stack().count();
        command(w, "mnuImportChannels")->trigger();
        QCOMPARE(w.history().stack().count(), steps + 1);
        QCOMPARE(state.channels.row(1).rxFrequency, QStringLiteral("446.00625"));
        QCOMPARE(state.channels.row(2).rxFrequency, QStringLiteral("435.00000")); // refused row: channel 2 stays
        QVERIFY(state.channels.row(4).isProgrammed());
        command(w, "mnuUndo")->trigger();
        QCOMPARE(state.channels.rows(), before);
    }

    // Every tone the import stores otherwise than given is in the report, with
    // its line and both values; a list entry written otherwise is not.
    void importReportsAdjustedTones() {
        WindowFixture f;
        MainWindow& w = f.start();
        const QString path = writeText(f, QStringLiteral("tones.csv"),
                                       csvHeader + "1,446.000000,,0.000000,Tone,88.50000001,FM,,5.0W\r\n"
                                                   "2,446.100000,,0.000000,Tone,67.04,FM,,5.0W\r\n"
                                                   "3,446.200000,,0.000000,Tone,88.55,FM,,5.0W\r\n"
                                                   "4,446.300000,,0.000000,Tone,88.50,FM,,5.0W\r\n");
        f.dialogs.openAnswers = {path};
        f.prompter.answers = {ButtonId::Ok};
        command(w, "mnuImportChannels")->trigger();
        QCOMPARE(f.prompter.shown.size(), 1);
        const QString report = f.prompter.shown.at(0).text;
        const QStringList expected{
            QStringLiteral("第 2 行：rToneFreq 中的亚音频已调整：88.50000001 → 88.5"),
            QStringLiteral("第 3 行：rToneFreq 中的亚音频已调整：67.04 → 67.0"),
            QStringLiteral(
                "第 4 行：rToneFreq 中的亚音频已调整：88.55 → 88.6，且 88.6 不在本机的亚音频列表中")};
        for (const QString& line : expected) {
            QVERIFY2(report.contains(line + QLatin1Char('\n')), qPrintable(report));
        }
        QVERIFY2(!report.contains(QStringLiteral("第 5 行")), qPrintable(report));
        QCOMPARE(w.editingState().channels.row(3).txQtDqt, Signalling::fromCode(QStringLiteral("88.6")));
        QCOMPARE(w.editingState().channels.row(4).txQtDqt, Signalling::fromCode(QStringLiteral("88.5")));
    }

    // An import that changes nothing, or that cannot be read, says why.
    void importFailures_data() {
        QTest::addColumn<QByteArray>("content"); // "-": a folder
        QTest::addColumn<QString>("cause");
        QTest::newRow("every row refused") << csvHeader + "1,999.000000,,0.000000,,88.5,FM,,5.0W\r\n" << "";
        QTest::newRow("no header") << QByteArray("just text\r\n") << "";
        QTest::newRow("too large") << QByteArray(channelCsvMaxBytes + 1, 'x') << "文件大于";
        QTest::newRow("a folder") << QByteArray("-") << "它是文件夹，不是普通文件";
    }
    void importFailures() {
        QFETCH(QByteArray, content);
        QFETCH(QString, cause);
        WindowFixture f;
        MainWindow& w = f.start();
        enterFrequency(w.grid(), 2, 1, QStringLiteral("435"));
        const auto before = w.editingState().channels.rows();
        const int steps = w.history().stack().count();
        QString path = f.path(QStringLiteral("in.csv"));
        if (content == "-") {
            QVERIFY(QDir().mkdir(path));
        } else {
            writeText(f, QStringLiteral("in.csv"), content);
        }
        f.dialogs.openAnswers = {path};
        command(w, "mnuImportChannels")->trigger();
        QCOMPARE(f.prompter.shown.size(), 1);
        const QString text = f.prompter.shown.at(0).text;
        QVERIFY2(text.startsWith(QStringLiteral("无法导入文件")) && text.contains(cause), qPrintable(text));
        QVERIFY(text.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(w.editingState().channels.rows(), before);
        QCOMPARE(w.history().stack().count(), steps);
        f.prompter.answers = {ButtonId::No};
    }

    // Export writes the channels in use; importing the file into a new project
    // gives the same channels back.
    void exportThenImportGivesTheChannelsBack() {
        WindowFixture f;
        MainWindow& w = f.start();
        EditingState& state = w.editingState();
        // Nothing in use: nothing to export, said.
        command(w, "mnuExportChannels")->trigger();
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.dialogs.saveCalls, 0);
        f.prompter.shown.clear();

        enterFrequency(w.grid(), 1, 1, QStringLiteral("435.125"));
        enterFrequency(w.grid(), 7, 1, QStringLiteral("446.00625"));
        enterFrequency(w.grid(), 16, 1, QStringLiteral("438.5"));
        const QString path = f.path(QStringLiteral("out.csv"));
        f.dialogs.saveAnswers = {path};
        command(w, "mnuExportChannels")->trigger();
        QCOMPARE(readAll(path), writeChannelsCsv(state.channels.rows()));
        QVERIFY(readAll(path).startsWith("Location,"));
        const auto exported = state.channels.rows();
        const QByteArray image = encodeImage(state.snapshot()).toByteArray();

        f.prompter.answers = {ButtonId::No};
        QVERIFY(w.openFile(path));
        QCOMPARE(state.channels.rows(), exported);
        QCOMPARE(encodeImage(state.snapshot()).toByteArray(), image);
        f.prompter.answers = {ButtonId::No};
    }

    // The editing lock keeps an import from changing the table.
    void lockedWindowImportsNothing() {
        WindowFixture f;
        MainWindow& w = f.start();
        w.setEditingLocked(true);
        QVERIFY(!command(w, "mnuImportChannels")->isEnabled());
        const QString list = writeText(f, QStringLiteral("plan.csv"), csvHeader + "3,446.006250,,0.000000,,88.5,NFM,,5.0W\r\n");
        QVERIFY(!w.openFile(list));
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY(!w.editingState().channels.row(3).isProgrammed());
        QVERIFY(command(w, "mnuExportChannels")->isEnabled());
    }

    // Export as PDF gives the channel plan page; a cancelled dialog writes nothing.
    void printedPlan() {
        WindowFixture f;
        MainWindow& w = f.start();
        enterFrequency(w.grid(), 1, 1, QStringLiteral("435.125"));

        command(w, "mnuExportPdf")->trigger(); // cancelled: no name
        QCOMPARE(f.dialogs.saveCalls, 1);
        const QString pdf = f.path(QStringLiteral("plan.pdf"));
        f.dialogs.saveAnswers = {pdf};
        command(w, "mnuExportPdf")->trigger();
        const QByteArray inUse = readAll(pdf);
        QVERIFY(inUse.startsWith("%PDF"));
        QCOMPARE(inUse.count("/Type /Page\n") + inUse.count("/Type /Page\r") + inUse.count("/Type /Page "), 1);
        // All channels: a longer table on the same one page.
        command(w, "mnuPlanAllChannels")->setChecked(true);
        f.dialogs.saveAnswers = {pdf};
        f.prompter.answers = {ButtonId::Yes}; // replace the first export
        command(w, "mnuExportPdf")->trigger();
        QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("该文件已存在，是否覆盖？")});
        const QByteArray all = readAll(pdf);
        QVERIFY(all.startsWith("%PDF"));
        QVERIFY(all != inUse);

        f.prompter.answers = {ButtonId::No};
    }

    // File → Print shows the page in Qt's print preview, titled in the interface
    // language, and prints nothing by itself: closing the preview prints nothing;
    // its print button asks for a printer (the system's print dialog) and prints
    // the page shown, which says that the window holds unsaved changes.
    void printShowsAPreviewFirst_data() {
        QTest::addColumn<int>("language"); // 0 Simplified, 1 English, 2 Traditional
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("unsavedMark");
        QTest::newRow("Simplified Chinese") << 0 << QStringLiteral("打印预览 - 信道计划")
                                            << QStringLiteral("（有未保存的更改）");
        QTest::newRow("English") << 1 << QStringLiteral("Print preview - channel plan")
                                 << QStringLiteral("(unsaved changes)");
        QTest::newRow("Traditional Chinese") << 2 << QStringLiteral("打印預覽 - 信道計劃")
                                             << QStringLiteral("（有未保存的更改）");
    }
    void printShowsAPreviewFirst() {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, unsavedMark);
        WindowFixture f;
        MainWindow& w = f.start();
        if (language == 1) {
            w.languages().chooseEnglish();
        } else if (language == 2) {
            w.languages().chooseTraditional();
        }
        enterFrequency(w.grid(), 1, 1, QStringLiteral("435.125"));
        const QString printed = f.path(QStringLiteral("printed.pdf"));

        // The preview as it comes up; pressPrint: its print button, with the print
        // dialog that follows accepted, or else the preview closed.
        QStringList previews;
        int pagesShown = 0;
        bool printDialogShown = false;
        const auto answerPreview = [&](bool pressPrint) {
            QTimer::singleShot(0, this, [&, pressPrint] {
                QWidget* modal = QApplication::activeModalWidget();
                auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
                if (!preview) {
                    if (modal) {
                        modal->close(); // something else came up: closed, and the test fails on it
                    }
                    return;
                }
                previews << preview->windowTitle();
                const auto* pages = preview->findChild<QPrintPreviewWidget*>();
                pagesShown = pages ? pages->pageCount() : 0;
                // Printing to a file stands in for the user's printer.
                preview->printer()->setOutputFileName(printed);
                if (!pressPrint) {
                    preview->reject();
                    return;
                }
                QTimer::singleShot(0, this, [&] {
                    QWidget* next = QApplication::activeModalWidget();
                    auto* dialog = qobject_cast<QPrintDialog*>(next);
                    printDialogShown = dialog != nullptr;
                    if (dialog) {
                        dialog->accept();
                    } else if (next) {
                        next->close();
                    }
                });
                const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
                for (QAction* action : preview->findChildren<QAction*>()) {
                    if (action->text() == printText) {
                        action->trigger();
                        return;
                    }
                }
                preview->reject(); // no print button: nothing is printed and the test fails
            });
        };

        answerPreview(false);
        command(w, "mnuPrint")->trigger();
        QCOMPARE(previews, QStringList{title});
        QCOMPARE(pagesShown, 1);
        QVERIFY(!QFileInfo::exists(printed));

        w.activateWindow(); // the closed preview handed the keyboard back
        QVERIFY(QTest::qWaitForWindowActive(&w));
        answerPreview(true);
        pressKey(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(previews, (QStringList{title, title}));
        QVERIFY(printDialogShown);
        const QByteArray pdf = readAll(printed);
        QVERIFY(pdf.startsWith("%PDF"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (!pdftotext.isEmpty()) { // the text of a page is read only where poppler is installed
            QProcess text;
            text.start(pdftotext, {printed, QStringLiteral("-")});
            QVERIFY(text.waitForFinished(30000));
            const QString onPage = QString::fromUtf8(text.readAllStandardOutput());
            QVERIFY2(onPage.contains(QStringLiteral("435.12500")), qPrintable(onPage));
            QVERIFY2(onPage.contains(unsavedMark), qPrintable(onPage));
        }
        w.projectCommands().markSaved();
    }

    // A pipe named like a project file, handed to the window, opened from the
    // File menu or from the recent list: refused at once, naming it; it stays on
    // the recent list (it is there, only not a file).
    void pipeNamedAsAProjectIsRefusedAtOnce_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("named at start") << QStringLiteral("named");
        QTest::newRow("File, Open") << QStringLiteral("open");
        QTest::newRow("recent list") << QStringLiteral("recent");
    }
    void pipeNamedAsAProjectIsRefusedAtOnce() {
        QFETCH(QString, way);
        WindowFixture f;
        const QString project = writeProject(f, QStringLiteral("x.DAT"), QStringLiteral("438.00000"));
        MainWindow& w = f.start();
        f.dialogs.openAnswers = {project};
        command(w, "mnuOpen")->trigger();
        QVERIFY(QFile::remove(project));
        makePipe(project);
        {
            const PipeWatch watch(project);
            if (way == u"named") {
                QVERIFY(!w.openFile(project));
            } else if (way == u"open") {
                f.dialogs.openAnswers = {project};
                command(w, "mnuOpen")->trigger();
            } else {
                QCOMPARE(w.recentFilesMenu().fileActions().size(), 1);
                w.recentFilesMenu().fileActions().constFirst()->trigger();
            }
            QVERIFY2(!watch.released(), "the window waited for the pipe");
        }
        QCOMPARE(
            f.prompter.texts(),
            QStringList{
                QStringLiteral("无法打开文件“%1”：它是管道（FIFO），不是普通文件，因此不读取").arg(project)});
        QCOMPARE(w.editingState().channels.row(1).rxFrequency, QStringLiteral("438.00000"));
        QCOMPARE(w.recentFilesMenu().fileActions().size(), 1);
    }

    // Settings files that are not regular files (a pipe, a folder) do not hold
    // the start: the window comes up with its defaults and says which they are.
    void settingsFilesThatAreNotFilesAreSaid() {
        WindowFixture f;
        makePipe(f.parameterPath());
        QVERIFY(QDir().mkpath(f.path(QStringLiteral("config/recent-files"))));
        {
            const PipeWatch watch(f.parameterPath());
            f.start();
            QVERIFY2(!watch.released(), "the start waited for the pipe");
        }
        QVERIFY(f.window->isVisible());
        QTRY_COMPARE(f.prompter.shown.size(), 1);
        const QString text = f.prompter.shown.at(0).text;
        QVERIFY2(text.startsWith(QStringLiteral("以下设置文件不是普通文件，未读取，程序使用默认设置：")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("“%1”：它是管道（FIFO）").arg(f.parameterPath())),
                 qPrintable(text));
        QVERIFY2(text.contains(
                     QStringLiteral("“%1”：它是文件夹").arg(f.path(QStringLiteral("config/recent-files")))),
                 qPrintable(text));
        QVERIFY(f.window->recentFilesMenu().fileActions().isEmpty());
    }

    // Saving over a file the user made read-only asks first, as editors do, in
    // the interface language: No keeps the file, Yes replaces it (it stays
    // read-only). Channel exports ask the same.
    void saveOverAReadOnlyFileAsksFirst_data() {
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<QString>("question"); // %1: the file
        QTest::addColumn<int>("answer");
        const QString simplified = QStringLiteral("文件“%1”是只读的。是否替换它？");
        QTest::newRow("Simplified, No") << QByteArray("\0\0\0", 3) << simplified << int(ButtonId::No);
        QTest::newRow("English, Yes")
            << QByteArray("\0\0\1", 3) << QStringLiteral("The file \"%1\" is read-only. Replace it?")
            << int(ButtonId::Yes);
        QTest::newRow("Traditional, Yes")
            << QByteArray("\0\0\2", 3) << toTraditional(simplified) << int(ButtonId::Yes);
    }
    void saveOverAReadOnlyFileAsksFirst() {
        QFETCH(QByteArray, parameters);
        QFETCH(QString, question);
        QFETCH(int, answer);
        WindowFixture f;
        f.writeParameters(parameters);
        MainWindow& w = f.start();
        const QString file = f.path(QStringLiteral("plan.DAT"));
        enterFrequency(w.grid(), 1, 1, QStringLiteral("435.125"));
        f.dialogs.saveAnswers = {file};
        QVERIFY(w.projectCommands().saveProject());
        const QByteArray saved = readAll(file);
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0444), 0);
        enterFrequency(w.grid(), 2, 1, QStringLiteral("436"));
        f.prompter.shown.clear();
        f.prompter.answers = {answer};

        QCOMPARE(w.projectCommands().saveProject(), answer == ButtonId::Yes);

        QCOMPARE(f.prompter.texts(), QStringList{question.arg(file)});
        QCOMPARE(f.prompter.shown.at(0).type, MessageType::YesNoQuestion);
        QCOMPARE(readAll(file) == saved, answer == ButtonId::No);
        QCOMPARE(w.isWindowModified(), answer == ButtonId::No);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0444));

        // An export of the channels over a read-only list asks the same.
        const QString list = writeText(f, QStringLiteral("list.csv"), "old");
        QCOMPARE(::chmod(QFile::encodeName(list).constData(), 0444), 0);
        f.prompter.shown.clear();
        f.prompter.answers = {ButtonId::Yes,
                              answer}; // replace the file that exists; replace it though read-only
        f.dialogs.saveAnswers = {list};
        command(w, "mnuExportChannels")->trigger();
        QCOMPARE(f.prompter.shown.size(), 2);
        QCOMPARE(f.prompter.texts().constLast(), question.arg(list));
        QCOMPARE(readAll(list) == "old", answer == ButtonId::No);
        f.prompter.answers = {ButtonId::No, ButtonId::No};
    }

    // The program answers --help and --version in a terminal, without a display.
    void commandLineHelpAndVersion() {
        const QString program = QStringLiteral(MZC_BINARY_DIR "/src/gui/mzc216");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        for (const char* option : {"--version", "--help"}) {
            QProcess run;
            run.setProcessEnvironment(env);
            run.start(program, {QString::fromLatin1(option)});
            QVERIFY(run.waitForFinished(30000));
            QCOMPARE(run.exitCode(), 0);
            const QByteArray out = run.readAllStandardOutput();
            if (QByteArray(option) == "--version") {
                QCOMPARE(out, QByteArray("mzc216 ") + programVersion + '\n');
            } else {
                QVERIFY2(out.contains("[FILE]") && out.contains("--version"), out.constData());
            }
        }
    }
};

QTEST_MAIN(TestFileMenu)
#include "test_file_menu.moc"
