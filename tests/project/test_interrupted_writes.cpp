// Saves cut short: a program killed while it writes project files, the parameter
// file, the recent list, an export and backups leaves each of them whole (the old or the
// new content, never a mix), and what an interrupted write leaves beside a file
// is recognisable and removed by the next write of that file.

#include "common/file_bytes.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/project_file.h"
#include "interrupted_writes.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <array>

using namespace mzc;
using namespace mzc::test;
namespace Writes = mzc::test::InterruptedWrites;

namespace {

constexpr int killRounds = 200;
// The writer is killed this long after it began writing at most: a round of
// saving every file takes some tens of milliseconds (each file is synchronised
// to the disk), so kills land in the first round or two.
constexpr int longestRunMicroseconds = 60'000;

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// True when name is one of the temporary files of a file the writer saves.
bool isTemporaryOfAWrittenFile(const QString& name) {
    for (const QString& file : Writes::fileNames()) {
        const QString prefix = AtomicFileWriter::temporaryPrefix(file);
        if (name == prefix || name.startsWith(prefix + u'.')) {
            return true;
        }
    }
    return false;
}

// True when name is one of the temporary files of a backup.
bool isTemporaryOfABackup(const QString& name) {
    return BackupStore::isTemporaryName(name);
}

void runWriterOnce(const QString& folder) {
    QProcess writer;
    writer.start(QStringLiteral(INTERRUPTED_WRITER), {folder, QStringLiteral("--once")});
    QVERIFY2(writer.waitForFinished(), qPrintable(writer.errorString()));
    QVERIFY2(writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0,
             writer.readAllStandardError().constData());
}

} // namespace

class TestInterruptedWrites : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLeavesWholeFilesAndNoStrayFiles() {
        // The bytes of both versions of every file, as the library's writers make them.
        QTemporaryDir reference;
        std::array<QHash<QString, QByteArray>, 2> expected;
        for (int version = 0; version < 2; ++version) {
            const QDir folder(reference.filePath(QString::number(version)));
            QVERIFY(QDir().mkpath(folder.path()));
            QCOMPARE(Writes::writeAll(folder, version, Writes::backupTime(0)), std::optional<QString>());
            for (const QString& name : Writes::fileNames()) {
                expected[version][name] = readAll(folder.filePath(name));
            }
        }
        for (const QString& name : Writes::fileNames()) {
            QVERIFY2(expected[0][name] != expected[1][name], qPrintable(name));
        }

        const QString project = Writes::fileNames().constFirst();
        QTemporaryDir dir;
        runWriterOnce(dir.path());
        QHash<QString, QByteArray> previous;
        for (const QString& name : Writes::fileNames()) {
            previous[name] = readAll(dir.filePath(name));
        }
        QRandomGenerator random(20261213);
        int replaced = 0;
        qsizetype keptBefore = 0;
        for (int round = 0; round < killRounds; ++round) {
            QProcess writer;
            // Each writer's backups are dated after the last one's (it cannot save a
            // thousand rounds before it is killed).
            writer.start(QStringLiteral(INTERRUPTED_WRITER), {dir.path(), QString::number(round * 1000L)});
            QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
            while (!writer.canReadLine()) {
                QVERIFY2(writer.waitForReadyRead(), writer.readAllStandardError().constData());
            }
            QThread::usleep(random.bounded(longestRunMicroseconds));
            writer.kill();
            QVERIFY(writer.waitForFinished());
            // Killed, not ended by a failure of its own.
            QVERIFY2(writer.exitStatus() == QProcess::CrashExit, writer.readAllStandardError().constData());

            for (const QString& name : Writes::fileNames()) {
                const QByteArray bytes = readAll(dir.filePath(name));
                QVERIFY2(bytes == expected[0][name] || bytes == expected[1][name],
                         qPrintable(QStringLiteral("%1 torn in round %2 (%3 bytes)")
                                        .arg(name)
                                        .arg(round)
                                        .arg(bytes.size())));
                replaced += bytes != previous[name] ? 1 : 0;
                previous[name] = bytes;
            }
            for (const QString& name : entriesOf(dir.path())) {
                QVERIFY2(Writes::fileNames().contains(name) || name == Writes::backupFolderName() ||
                             isTemporaryOfAWrittenFile(name),
                         qPrintable(QStringLiteral("stray file %1 in round %2").arg(name).arg(round)));
            }
            // Every backup is whole; beside them only what a save cut short left.
            const QDir backups(dir.filePath(Writes::backupFolderName()));
            const QStringList kept = backups.entryList(QDir::Files);
            // The first save's backup is dated after every round's, so no round
            // counts it; beyond it and the limit, a writer killed between keeping a
            // backup and pruning leaves one more for the next save to remove, and
            // no writer leaves more than that.
            QVERIFY2(kept.size() <= std::max<qsizetype>(keptBefore, BackupStore::keepLimit + 1) + 1,
                     qPrintable(QStringLiteral("%1 after %2").arg(kept.size()).arg(keptBefore)));
            keptBefore = kept.size();
            for (const QString& name : entriesOf(backups.path())) {
                if (!name.startsWith(u'.')) {
                    const QByteArray bytes = readAll(backups.filePath(name));
                    QVERIFY2(bytes == expected[0][project] || bytes == expected[1][project],
                             qPrintable(QStringLiteral("backup %1 torn in round %2").arg(name).arg(round)));
                    continue;
                }
                QVERIFY2(
                    isTemporaryOfABackup(name),
                    qPrintable(QStringLiteral("stray file %1 in backups, round %2").arg(name).arg(round)));
            }
        }
        // The kills came while files were being replaced, not only before the first save.
        QVERIFY2(replaced > killRounds / 4, qPrintable(QString::number(replaced)));

        // One more save of every file leaves nothing of the interrupted ones.
        runWriterOnce(dir.path());
        QStringList names = Writes::fileNames();
        names << Writes::backupFolderName();
        names.sort();
        QCOMPARE(entriesOf(dir.path()), names);
        const QDir backups(dir.filePath(Writes::backupFolderName()));
        QCOMPARE(entriesOf(backups.path()), backups.entryList(QDir::Files));
        QVERIFY(backups.entryList(QDir::Files).size() <= BackupStore::keepLimit);
    }

    void nextWriteRemovesLeftoversOfItsTargetOnly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asLink");
        QTest::addColumn<bool>("removed");
        const QString partial = AtomicFileWriter::temporaryPrefix(QStringLiteral("radio.DAT"));
        // PID: a process that has ended; SELF: this one, still writing.
        QTest::newRow("an ended writer's temporary") << partial + QStringLiteral(".PID.3") << false << true;
        QTest::newRow("a running writer's temporary")
            << partial + QStringLiteral(".SELF.3") << false << false;
        QTest::newRow("a link by an ended writer's name")
            << partial + QStringLiteral(".PID.4") << true << true;
        // The forms of earlier versions, whose writers named no process.
        QTest::newRow("partial file") << partial << false << true;
        QTest::newRow("temporary of the partial file")
            << partial + QStringLiteral(".aBcDeF") << false << true;
        QTest::newRow("link by the partial name") << partial << true << true;
        QTest::newRow("the user's backup") << QStringLiteral("radio.DAT.backup") << false << false;
        QTest::newRow("longer name") << partial + QStringLiteral("copy") << false << false;
        QTest::newRow("another file's partial")
            << AtomicFileWriter::temporaryPrefix(QStringLiteral("other.DAT")) << false << false;
        QTest::newRow("named like a temporary of the target")
            << QStringLiteral("radio.DAT.aBcDeF") << false << false;
    }
    void nextWriteRemovesLeftoversOfItsTargetOnly() {
        QFETCH(QString, name);
        QFETCH(bool, asLink);
        QFETCH(bool, removed);
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        QVERIFY(ended.waitForStarted());
        const qint64 endedId = ended.processId();
        QVERIFY(ended.waitForFinished());
        name.replace(QStringLiteral("PID"), QString::number(endedId));
        name.replace(QStringLiteral("SELF"), QString::number(QCoreApplication::applicationPid()));
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("radio.DAT"));
        const QString outside = dir.filePath(QStringLiteral("outside"));
        writeAll(target, QByteArray("old"));
        writeAll(outside, QByteArray("kept"));
        if (asLink) {
            QVERIFY(QFile::link(outside, dir.filePath(name)));
        } else {
            writeAll(dir.filePath(name), QByteArray("left"));
        }

        QCOMPARE(ProjectFile::write(target, Writes::image(1)), std::optional<QString>());

        QCOMPARE(readAll(target), ProjectFile::build(Writes::image(1)));
        QCOMPARE(QFileInfo::exists(dir.filePath(name)) || QFileInfo(dir.filePath(name)).isSymLink(),
                 !removed);
        QCOMPARE(readAll(outside), QByteArray("kept"));
        QStringList left = entriesOf(dir.path());
        left.removeAll(name);
        QCOMPARE(left, (QStringList{QStringLiteral("outside"), QStringLiteral("radio.DAT")}));
    }

    // A running writer's temporary file a day old is a leftover all the same: the
    // number of its writer has been given to another program since.
    void dayOldTemporaryIsRemoved() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("radio.DAT"));
        const QString left = dir.filePath(AtomicFileWriter::temporaryPrefix(QStringLiteral("radio.DAT")) +
                                          QStringLiteral(".%1.9").arg(QCoreApplication::applicationPid()));
        writeAll(left, QByteArray("left"));
        QFile file(left);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(
            file.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(ProjectFile::write(target, Writes::image(0)), std::optional<QString>());
        QVERIFY(!QFileInfo::exists(left));
    }

    void replacedFileKeepsItsPermissions() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("parameter"));
        writeAll(target, QByteArray("old"));
        const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
        QVERIFY(QFile::setPermissions(target, ownerOnly));
        QCOMPARE(ParameterFile::write(target, Writes::parameters(0)), std::optional<QString>());
        QCOMPARE(QFile::permissions(target) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
        QCOMPARE(ParameterFile::read(target), Writes::parameters(0));
    }
};

QTEST_GUILESS_MAIN(TestInterruptedWrites)
#include "test_interrupted_writes.moc"
