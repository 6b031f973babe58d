// Programs that write the same files at the same moment (two windows, the window
// and the command-line tool): none loses what another wrote, and none fails for
// another's sake. Each case starts several copies of shared_files_writer that
// wait for one start file, so that their writes meet; the same is done with
// threads of one program.

#include "common/file_bytes.h"
#include "concurrent_writes.h"
#include "core/project/project_file.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <thread>
#include <vector>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;
namespace Writes = mzc::test::ConcurrentWrites;

namespace {

struct WriterRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts one writer per argument list, lets them all begin at once and waits for
// every one of them.
QList<WriterRun> runTogether(const QString& folder, const QList<QStringList>& arguments) {
    const QString start = QDir(folder).filePath(u"start"_s);
    QFile::remove(start);
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QStringList& args : arguments) {
        auto writer = std::make_unique<QProcess>();
        writer->start(QStringLiteral(SHARED_FILES_WRITER), QStringList{start} + args);
        writers.push_back(std::move(writer));
    }
    for (const auto& writer : writers) {
        writer->waitForStarted(10000);
    }
    writeAll(start, QByteArray());
    QList<WriterRun> runs;
    for (const auto& writer : writers) {
        WriterRun run;
        if (writer->waitForFinished(60000) && writer->exitStatus() == QProcess::NormalExit) {
            run.exitCode = writer->exitCode();
        } else {
            writer->kill();
            writer->waitForFinished();
        }
        run.out = writer->readAllStandardOutput();
        run.err = writer->readAllStandardError();
        runs.append(run);
    }
    QFile::remove(start);
    return runs;
}

QStringList hiddenAndPlainEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestConcurrentWrites : public QObject {
    Q_OBJECT

private slots:
    // As many programs as the list holds entries each put one file on it at the
    // same moment: every entry is there afterwards.
    void recentListKeepsEveryProgramsEntry() {
        constexpr int rounds = 12;
        const int writers = static_cast<int>(RecentFileList::maxEntries);
        QTemporaryDir dir;
        const QString list = dir.filePath(u"config/recent-files"_s);
        for (int round = 0; round < rounds; ++round) {
            QFile::remove(list);
            QList<QStringList> arguments;
            QSet<QString> expected;
            for (int w = 0; w < writers; ++w) {
                const QString entry = u"/radios/round%1/site%2.DAT"_s.arg(round).arg(w);
                arguments.append({u"recent"_s, list, entry});
                expected.insert(entry);
            }
            for (const WriterRun& run : runTogether(dir.path(), arguments)) {
                QVERIFY2(run.exitCode == 0, run.err.constData());
            }
            const QStringList entries = RecentFileList::read(list).entries();
            QVERIFY2(QSet<QString>(entries.begin(), entries.end()) == expected,
                     qPrintable(u"round %1 kept %2 of %3"_s.arg(round).arg(entries.size()).arg(writers)));
        }
        // Only the list and its lock file's place are left: no temporary file.
        QCOMPARE(hiddenAndPlainEntries(dir.filePath(u"config"_s)), QStringList{u"recent-files"_s});
    }

    // Several programs keep reads that end in the same second: every backup gets
    // a name of its own and keeps its own content.
    void backupsOfOneSecondFromSeveralPrograms() {
        constexpr int programs = 6;
        constexpr int backupsEach = 12;
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"backups"_s);
        QList<QStringList> arguments;
        for (int id = 0; id < programs; ++id) {
            arguments.append({u"backup"_s, folder, QString::number(id), QString::number(backupsEach)});
        }
        const QList<WriterRun> runs = runTogether(dir.path(), arguments);
        QSet<QString> paths;
        for (int id = 0; id < programs; ++id) {
            QVERIFY2(runs[id].exitCode == 0, runs[id].err.constData());
            const QList<QByteArray> kept = runs[id].out.trimmed().split('\n');
            QCOMPARE(kept.size(), backupsEach);
            for (int n = 0; n < backupsEach; ++n) {
                const QString path = QString::fromLocal8Bit(kept[n]);
                paths.insert(path);
                QCOMPARE(readAll(path), ProjectFile::build(Writes::backupImage(id, n)));
            }
        }
        QCOMPARE(paths.size(), programs * backupsEach);
        QCOMPARE(hiddenAndPlainEntries(folder).size(), programs * backupsEach);
        QCOMPARE(BackupStore(folder).list().size(), programs * backupsEach);
    }

    // The same within one program: threads keeping backups of one second.
    void backupsOfOneSecondFromSeveralThreads() {
        constexpr int threads = 8;
        constexpr int backupsEach = 10;
        QTemporaryDir dir;
        const BackupStore store(dir.filePath(u"backups"_s));
        std::vector<QStringList> kept(threads);
        std::vector<QStringList> errors(threads);
        {
            std::vector<std::jthread> running;
            for (int id = 0; id < threads; ++id) {
                running.emplace_back([&, id] {
                    for (int n = 0; n < backupsEach; ++n) {
                        const auto r = store.save(Writes::backupImage(id, n), 0, Writes::backupTime());
                        kept[id] << r.path;
                        errors[id] << r.error;
                    }
                });
            }
        }
        QSet<QString> paths;
        for (int id = 0; id < threads; ++id) {
            for (int n = 0; n < backupsEach; ++n) {
                QVERIFY2(errors[id][n].isEmpty(), qPrintable(errors[id][n]));
                paths.insert(kept[id][n]);
                QCOMPARE(readAll(kept[id][n]), ProjectFile::build(Writes::backupImage(id, n)));
            }
        }
        QCOMPARE(paths.size(), threads * backupsEach);
        QCOMPARE(hiddenAndPlainEntries(store.folder()).size(), threads * backupsEach);
    }

    // Several programs write one file over and over: every write succeeds, the
    // file is whole (one writer's content) and no temporary file stays.
    void writersOfOneFileEachSucceed() {
        constexpr int programs = 8;
        constexpr int writesEach = 25;
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"out"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString target = QDir(folder).filePath(u"plan.DAT"_s);
        QList<QStringList> arguments;
        for (int id = 0; id < programs; ++id) {
            arguments.append({u"write"_s, target, QString::number(id), QString::number(writesEach)});
        }
        for (const WriterRun& run : runTogether(dir.path(), arguments)) {
            QVERIFY2(run.exitCode == 0, run.err.constData());
        }
        const QByteArray last = readAll(target);
        bool whole = false;
        for (int id = 0; id < programs; ++id) {
            whole = whole || last == Writes::fileContent(id);
        }
        QVERIFY(whole);
        QCOMPARE(hiddenAndPlainEntries(folder), QStringList{u"plan.DAT"_s});
    }

    void writersOfOneFileInThreadsEachSucceed() {
        constexpr int threads = 8;
        constexpr int writesEach = 25;
        QTemporaryDir dir;
        const QString target = dir.filePath(u"plan.DAT"_s);
        std::vector<QStringList> errors(threads);
        {
            std::vector<std::jthread> running;
            for (int id = 0; id < threads; ++id) {
                running.emplace_back([&, id] {
                    for (int n = 0; n < writesEach; ++n) {
                        if (const auto error = writeFileAtomically(target, Writes::fileContent(id))) {
                            errors[id] << *error;
                        }
                    }
                });
            }
        }
        for (const QStringList& failures : errors) {
            QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
        }
        QCOMPARE(hiddenAndPlainEntries(dir.path()), QStringList{u"plan.DAT"_s});
    }
};

QTEST_GUILESS_MAIN(TestConcurrentWrites)
#include "test_concurrent_writes.moc"
