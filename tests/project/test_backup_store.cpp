// The backups of reads: names, listing, the limit, and what the listing skips.

#include "common/file_bytes.h"
#include "core/editor/editing_state.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/backup_store.h"
#include "core/project/project_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace mzc;
using mzc::test::readAll;
using namespace Qt::Literals::StringLiterals;

namespace {

// An image with the given number of channels in use.
CodeplugImage imageWithChannels(int count) {
    // Fills the first count rows with a receive frequency of 43d.12500, d being the row index
    // modulo 10, and an equal transmit frequency, then encodes the snapshot. The rows are indexed
    // without a bounds check, so count must stay within the table's rows. Tests compare files
    // against a second call with the same count, so equal counts must give equal image bytes.
    EditingState state;
    auto rows = state.channels.rows();
    for (int i = 0; i < count; ++i) {
        rows[static_cast<std::size_t>(i)].rxFrequency = QStringLiteral("43%1.12500").arg(i % 10);
        rows[static_cast<std::size_t>(i)].txFrequency = rows[static_cast<std::size_t>(i)].rxFrequency;
    }
    state.channels.setRows(rows);
    return encodeImage(state.snapshot());
}

// Every test saves relative to this UTC moment. Its 12:00:05 shows in backup names as 120005, and
// addSecs or addDays shifts it to order backups.
const QDateTime noon(QDate(2026, 12, 13), QTime(12, 0, 5), Qt::UTC);

} // namespace

// Each private slot is a Qt Test case. A slot ending in _data fills the rows that QFETCH reads in
// the slot of the same name without that suffix.
class TestBackupStore : public QObject {
    Q_OBJECT

private slots:
    void namesSortAndStayUnique();
    void listing();
    void listingSkips_data();
    void listingSkips();
    void keepsTheNewest();
    void folderCannotBeMade_data();
    void folderCannotBeMade();
    void interruptedSavesRemoved_data();
    void interruptedSavesRemoved();
    void laterNamesPushNothingOut_data();
    void laterNamesPushNothingOut();
    void unreadableNamesAreNotCounted();
};

// The first save has to create the backups subfolder, which does not exist yet.
void TestBackupStore::namesSortAndStayUnique() {
    QTemporaryDir dir;
    const BackupStore store(dir.filePath(QStringLiteral("backups")));
    // The names expected below show their parts: the UTC time, then a three-digit number that is
    // 000 for the first backup of a second and 001 for the next, then the range of the band passed
    // in. Band 0 gives 400-500MHz, band 5 gives 136-174MHz and band 6 gives 600-720MHz. The second
    // save at noon gets 001 although its band differs, and the save one second later is back at
    // 000.
    const auto first = store.save(imageWithChannels(1), 0, noon);
    const auto second = store.save(imageWithChannels(2), 5, noon);
    const auto later = store.save(imageWithChannels(3), 6, noon.addSecs(1));
    for (const auto& r : {first, second, later}) {
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
    }
    QCOMPARE(QFileInfo(first.path).fileName(), QStringLiteral("20261213-120005-000-400-500MHz.DAT"));
    QCOMPARE(QFileInfo(second.path).fileName(), QStringLiteral("20261213-120005-001-136-174MHz.DAT"));
    QCOMPARE(QFileInfo(later.path).fileName(), QStringLiteral("20261213-120006-000-600-720MHz.DAT"));
    // Read back as a project file, the backup must yield the very image that was saved.
    const auto file = ProjectFile::read(second.path);
    QCOMPARE(file.error, ProjectFile::ReadError::None);
    QCOMPARE(file.image.toByteArray(), imageWithChannels(2).toByteArray());
    // Local time is taken as the same moment in UTC.
    const auto local = store.save(imageWithChannels(0), 0, noon.addSecs(60).toLocalTime());
    // Sixty seconds later gives 120105, and the number is 000 because nothing else was kept in
    // that second.
    QCOMPARE(QFileInfo(local.path).fileName(), QStringLiteral("20261213-120105-000-400-500MHz.DAT"));
}

void TestBackupStore::listing() {
    QTemporaryDir dir;
    // Here the store uses the temporary folder itself, which already exists.
    const BackupStore store(dir.path());
    // A folder with no backups lists as empty, not as an error.
    QVERIFY(store.list().isEmpty());
    store.save(imageWithChannels(4), 2, noon);
    store.save(imageWithChannels(16), 1, noon);
    // The day-old backup is saved last, so the listing's order cannot come from the order of saves
    // alone.
    store.save(imageWithChannels(0), 3, noon.addDays(-1));
    const QList<BackupEntry> entries = store.list();
    QCOMPARE(entries.size(), 3);
    // Newest first; two of one second in the order they were kept.
    QCOMPARE(entries[0].band, 1);
    QCOMPARE(entries[0].channelsInUse, 16);
    QCOMPARE(entries[0].time, noon);
    QCOMPARE(entries[1].band, 2);
    QCOMPARE(entries[1].channelsInUse, 4);
    QCOMPARE(entries[2].band, 3);
    QCOMPARE(entries[2].channelsInUse, 0);
    QCOMPARE(entries[2].time, noon.addDays(-1));
    // Entries carry a full path into the store's folder, not just the file name.
    QVERIFY(entries[2].path.startsWith(dir.path()));
}

void TestBackupStore::listingSkips_data() {
    // Each row places one unusable entry beside a single real backup, and the listing must show
    // only the real one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // empty: a folder of that name
    // A valid project file with one channel in use, so that the rows skipped for their name alone
    // have correct content.
    const QByteArray project = ProjectFile::build(imageWithChannels(1));
    QTest::newRow("not a project file")
        << u"20261213-120000-000-400-500MHz.DAT"_s << QByteArray("not a project");
    QTest::newRow("too short") << u"20261213-120000-000-400-500MHz.DAT"_s << project.first(852);
    // Appending one MiB of filler to a valid file must push it past the size the listing accepts.
    QTest::newRow("too large") << u"20261213-120000-000-400-500MHz.DAT"_s
                               << project + QByteArray(1 << 20, 'x');
    QTest::newRow("a folder") << u"20261213-120000-000-400-500MHz.DAT"_s << QByteArray();
    // The name has the backup form, but its range matches no band.
    QTest::newRow("unknown band") << u"20261213-120000-000-100-200MHz.DAT"_s << project;
    QTest::newRow("another name") << u"radio.DAT"_s << project;
    // The time part has the right length and digits but is no valid calendar value.
    QTest::newRow("no such date") << u"20261399-120000-000-400-500MHz.DAT"_s << project;
}

void TestBackupStore::listingSkips() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const BackupStore store(dir.path());
    // The real backup is dated a day earlier, so it never shares a name with the planted entry.
    store.save(imageWithChannels(2), 0, noon.addDays(-1));
    if (content.isEmpty()) {
        // An empty content column stands for a folder, created under the backup's name.
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    const QList<BackupEntry> entries = store.list();
    QCOMPARE(entries.size(), 1);
    // Two channels in use identifies the survivor as the real backup rather than the planted
    // entry.
    QCOMPARE(entries[0].channelsInUse, 2);
}

void TestBackupStore::keepsTheNewest() {
    QTemporaryDir dir;
    const BackupStore store(dir.path());
    // A file that is not a backup, created empty, must survive pruning.
    QFile other(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    // Three more saves than the limit, each one second after the last, so exactly the three oldest
    // have to go.
    const int total = BackupStore::keepLimit + 3;
    for (int i = 0; i < total; ++i) {
        const auto r = store.save(imageWithChannels(i % 3), 0, noon.addSecs(i));
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
    }
    const QList<BackupEntry> entries = store.list();
    QCOMPARE(entries.size(), BackupStore::keepLimit);
    // The newest is at total minus one seconds. The oldest left is at 3 seconds, because the
    // backups at 0, 1 and 2 seconds were removed.
    QCOMPARE(entries.constFirst().time, noon.addSecs(total - 1));
    QCOMPARE(entries.constLast().time, noon.addSecs(3));
    // Files that are not backups are left alone.
    QVERIFY(other.exists());
    // The plus one is notes.txt. The pruned backups left no files behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), BackupStore::keepLimit + 1);
}

void TestBackupStore::folderCannotBeMade_data() {
    // Each row gives a UI language and the start of the error that language must produce.
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("start");
    QTest::newRow("English") << Language::English << QStringLiteral("cannot create the folder ");
    QTest::newRow("Simplified") << Language::Simplified << QStringLiteral("无法创建文件夹“");
    QTest::newRow("Traditional") << Language::Traditional << QStringLiteral("無法創建文件夾“");
}

void TestBackupStore::folderCannotBeMade() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, start);
    setUiLanguage(language);
    QTemporaryDir dir;
    // A plain file named file blocks the store's path file/backups, because no folder can be made
    // inside a file.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const BackupStore store(dir.filePath(QStringLiteral("file/backups")));
    const auto r = store.save(imageWithChannels(1), 0, noon);
    // A failed save reports no path, only an error.
    QVERIFY(r.path.isEmpty());
    // The language goes back to Simplified before the checks, so a failing check cannot leave the
    // chosen language set for later tests.
    setUiLanguage(Language::Simplified);
    QVERIFY2(r.error.startsWith(start), qPrintable(r.error));
    // The error names the folder with the platform's native separators.
    QVERIFY(r.error.contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("file/backups")))));
    // Listing a folder that could not be made yields no entries.
    QVERIFY(store.list().isEmpty());
}

// The temporary files of saves cut short are removed by the next save, whatever
// their second; those of a save still running (its program is alive) are not.
void TestBackupStore::interruptedSavesRemoved_data() {
    // The placeholders PID and SELF are replaced with real process ids in the test. removed says
    // whether the save must delete the planted file.
    QTest::addColumn<QString>("name"); // PID: a process that has ended; SELF: this one
    QTest::addColumn<bool>("removed");
    // earlier is AtomicFileWriter's temporary name for a backup one second before noon. current is
    // the temporary name for a plain file name, and the rows below append suffixes to it.
    const QString earlier = AtomicFileWriter::temporaryPrefix(u"20261213-120004-000-400-500MHz.DAT"_s);
    const QString current = AtomicFileWriter::temporaryPrefix(u"new-backup.DAT"_s);
    QTest::newRow("an ended save's") << current + u".PID.0"_s << true;
    QTest::newRow("a running save's") << current + u".SELF.7"_s << false;
    // Names that earlier versions gave their temporary files, after the backup.
    QTest::newRow("earlier form, partial file") << earlier << true;
    QTest::newRow("earlier form, its temporary") << earlier + u".aBcDeF"_s << true;
    // A temporary of another backup in the very second of the save, number 001, is removed all the
    // same.
    QTest::newRow("earlier form, the same second")
        << AtomicFileWriter::temporaryPrefix(u"20261213-120005-001-400-500MHz.DAT"_s) << true;
    // Temporaries whose name is not a backup's, or that carry extra text, are left alone.
    QTest::newRow("not a backup's") << AtomicFileWriter::temporaryPrefix(u"notes.DAT"_s) << false;
    QTest::newRow("longer name") << earlier + u"copy"_s << false;
    QTest::newRow("hidden backup name") << u".20261213-120004-000-400-500MHz.DAT"_s << false;
}

void TestBackupStore::interruptedSavesRemoved() {
    QFETCH(QString, name);
    QFETCH(bool, removed);
    // Starting the true program and waiting for it to finish yields the id of a process that has
    // ended. This needs a true executable on the search path.
    QProcess ended;
    ended.start(u"true"_s, {});
    QVERIFY(ended.waitForStarted());
    const qint64 endedId = ended.processId();
    QVERIFY(ended.waitForFinished());
    name.replace(u"PID"_s, QString::number(endedId));
    // The test's own id stands for a save whose program is still running.
    name.replace(u"SELF"_s, QString::number(QCoreApplication::applicationPid()));
    QTemporaryDir dir;
    QFile left(dir.filePath(name));
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.write("torn");
    left.close();

    // A fresh store on the folder does the cleanup as part of its save.
    const auto r = BackupStore(dir.path()).save(imageWithChannels(1), 0, noon);
    QVERIFY2(r.error.isEmpty(), qPrintable(r.error));

    QCOMPARE(QFileInfo::exists(dir.filePath(name)), !removed);
    // When the planted file stays, it must be missing from this list. The list lacks QDir::Hidden
    // and so omits hidden names, such as the dot-prefixed one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(r.path).fileName()});
}

// Names of backups dated after the save (a clock once wrong), whether empty junk
// or readable: they are neither counted nor removed, and the backup just kept and
// the real ones stay.
void TestBackupStore::laterNamesPushNothingOut_data() {
    // Each row says whether the later-dated files hold a valid project, and how many real backups
    // exist before the save.
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("earlier"); // real backups before the save
    QTest::newRow("empty files, few real backups") << false << 5;
    QTest::newRow("readable backups, few real backups") << true << 5;
    QTest::newRow("empty files, the limit of real backups") << false << BackupStore::keepLimit;
}

void TestBackupStore::laterNamesPushNothingOut() {
    QFETCH(bool, readable);
    QFETCH(int, earlier);
    QTemporaryDir dir;
    const BackupStore store(dir.path());
    // The real backups start 1000 seconds before noon, one second apart, so all of them are older
    // than the save at noon.
    for (int i = 0; i < earlier; ++i) {
        QVERIFY(store.save(imageWithChannels(1), 0, noon.addSecs(-1000 + i)).error.isEmpty());
    }
    // Twenty more than the limit: if these files counted toward it, they would push out every real
    // backup, including the new one.
    const int later = BackupStore::keepLimit + 20;
    const QByteArray content = readable ? ProjectFile::build(imageWithChannels(2)) : QByteArray();
    for (int i = 0; i < later; ++i) {
        // Names thirty days after noon, one second apart, with 000 and band 0's range. Each QFile
        // closes when it leaves the loop body.
        QFile junk(dir.filePath(
            u"%1-000-400-500MHz.DAT"_s.arg(noon.addDays(30).addSecs(i).toString(u"yyyyMMdd-HHmmss"_s))));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(content);
    }

    // noon is earlier than every planted name, so the new backup would be the oldest if those
    // names counted.
    const auto kept = store.save(imageWithChannels(3), 0, noon);
    QVERIFY2(kept.error.isEmpty(), qPrintable(kept.error));
    QVERIFY(QFileInfo::exists(kept.path));
    // The new backup holds the saved image as a full project file.
    QCOMPARE(readAll(kept.path), ProjectFile::build(imageWithChannels(3)));
    // The later names are all there; of the real backups, the newest keepLimit
    // with the one just kept.
    const QStringList names = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    // With fewer than keepLimit earlier backups, all of them and the new one remain, earlier plus
    // one. With keepLimit earlier backups, the new one makes one too many, which leaves keepLimit.
    QCOMPARE(names.size(), later + std::min(earlier + 1, int(BackupStore::keepLimit)));
    const QString laterDay = noon.addDays(30).toString(u"yyyyMMdd"_s);
    // Every planted name survives, counted by its day prefix.
    QCOMPARE(
        std::count_if(names.cbegin(), names.cend(), [&](const QString& n) { return n.startsWith(laterDay); }),
        later);
    QVERIFY(names.contains(QFileInfo(kept.path).fileName()));
    if (earlier < BackupStore::keepLimit) {
        // Names begin with the timestamp, so sorting by name sorts by time, and the first name is
        // the oldest real backup.
        QVERIFY(names.first().startsWith(noon.addSecs(-1000).toString(u"yyyyMMdd-HHmmss"_s)));
    } else {
        // The oldest real one went to make room; the rest stayed.
        QVERIFY(names.first().startsWith(noon.addSecs(-999).toString(u"yyyyMMdd-HHmmss"_s)));
    }
}

// A file by a backup's name that is no project file (empty, cut short) does not
// count towards the limit, and is not removed.
void TestBackupStore::unreadableNamesAreNotCounted() {
    QTemporaryDir dir;
    const BackupStore store(dir.path());
    // keepLimit files with backup names, dated from 5000 seconds before noon, alternating empty
    // content and a short text that is no complete project file.
    for (int i = 0; i < BackupStore::keepLimit; ++i) {
        QFile junk(dir.filePath(
            u"%1-000-400-500MHz.DAT"_s.arg(noon.addSecs(-5000 + i).toString(u"yyyyMMdd-HHmmss"_s))));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(i % 2 == 0 ? QByteArray() : QByteArray("KPL48 cut short"));
    }
    for (int i = 0; i < 3; ++i) {
        // Three real saves: at noon and in the two seconds after it.
        QVERIFY(store.save(imageWithChannels(i), 0, noon.addSecs(i)).error.isEmpty());
    }
    // Nothing was pruned. Had the unreadable files counted, the limit would have been exceeded by
    // three.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), BackupStore::keepLimit + 3);
    // The listing skips the unreadable files and shows only the three saves.
    QCOMPARE(store.list().size(), 3);
}

// Builds main with a QCoreApplication and no GUI to run the slots.
QTEST_GUILESS_MAIN(TestBackupStore)
#include "test_backup_store.moc"
