// Project files: header check, exactly
// 853 bytes written through QSaveFile, short files refused, failing writes reported.

#include "common/file_bytes.h"
#include "core/editor/editing_state.h"
#include "core/image/image_codec.h"
#include "core/project/project_file.h"
#include "common/image_fixtures.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace mzc;

namespace {

using mzc::test::readAll;
using mzc::test::writeAll;

QString fixture(const char* name) {
    return QStringLiteral(MZC_TEST_DATA "/") + QLatin1String(name);
}

} // namespace

class TestProjectFile : public QObject {
    Q_OBJECT

private slots:
    void buildPutsTheHeaderInFront() {
        EditingState state;
        const QByteArray bytes = ProjectFile::build(encodeImage(state));
        QCOMPARE(bytes.size(), 853);
        QCOMPARE(bytes.left(5), QByteArray("KPL48"));
        QCOMPARE(bytes.mid(5), mzc::test::startupImageBytes());
    }

    void fixturesOpen_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("error");
        QTest::newRow("start-up") << fixture("startup.DAT") << int(ProjectFile::ReadError::None);
        QTest::newRow("rich") << fixture("rich.DAT") << int(ProjectFile::ReadError::None);
        QTest::newRow("longer than 853 bytes") << fixture("long.DAT") << int(ProjectFile::ReadError::None);
        QTest::newRow("wrong header")
            << fixture("wrong_header.DAT") << int(ProjectFile::ReadError::WrongType);
        QTest::newRow("852 bytes") << fixture("short.DAT") << int(ProjectFile::ReadError::WrongType);
        QTest::newRow("empty file") << fixture("empty.DAT") << int(ProjectFile::ReadError::WrongType);
        QTest::newRow("missing file")
            << fixture("no_such_file.DAT") << int(ProjectFile::ReadError::CannotOpen);
        QTest::newRow("a directory") << QStringLiteral(MZC_TEST_DATA)
                                     << int(ProjectFile::ReadError::CannotOpen);
    }
    void fixturesOpen() {
        QFETCH(QString, path);
        QFETCH(int, error);
        EditingState state;
        QSignalSpy records(&state, &EditingState::recordsChanged);
        const ProjectFile::ReadResult result = ProjectFile::open(path, state);
        QCOMPARE(int(result.error), error);
        if (result.error == ProjectFile::ReadError::None) {
            QCOMPARE(records.count(), 1);
        } else {
            // The state is untouched.
            QCOMPARE(records.count(), 0);
            QCOMPARE(mzc::test::firstDifference(state, EditingState()), QString());
            QVERIFY(!result.detail.isEmpty());
        }
    }

    void startupFixtureIsTheStartupImage() {
        const ProjectFile::ReadResult result = ProjectFile::read(fixture("startup.DAT"));
        QCOMPARE(int(result.error), int(ProjectFile::ReadError::None));
        QCOMPARE(result.image.toByteArray(), mzc::test::startupImageBytes());
    }

    void bytesBeyond853AreIgnored() {
        const auto a = ProjectFile::read(fixture("rich.DAT"));
        const auto b = ProjectFile::read(fixture("long.DAT"));
        QCOMPARE(int(b.error), int(ProjectFile::ReadError::None));
        QCOMPARE(a.image, b.image);
    }

    void headerChecks_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        const QByteArray image = mzc::test::startupImageBytes();
        QTest::newRow("853 bytes") << QByteArray("KPL48") + image << true;
        QTest::newRow("855 bytes") << QByteArray("KPL48") + image + QByteArray(2, 'x') << true;
        QTest::newRow("852 bytes") << (QByteArray("KPL48") + image).left(852) << false;
        QTest::newRow("5 bytes") << QByteArray("KPL48") << false;
        QTest::newRow("lower case header") << QByteArray("kpl48") + image << false;
        QTest::newRow("KPLR4") << QByteArray("KPLR4") + image << false;
        QTest::newRow("image without header") << image + QByteArray(5, char(0x88)) << false;
    }
    void headerChecks() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        const auto result = ProjectFile::parse(bytes);
        QCOMPARE(result.error == ProjectFile::ReadError::None, accepted);
        if (!accepted) {
            QCOMPARE(int(result.error), int(ProjectFile::ReadError::WrongType));
        }
    }

    void writeThenOpenGivesTheStateBack() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        mzc::test::StateGenerator gen(5);
        for (int i = 0; i < 50; ++i) {
            EditingState source;
            gen.fill(source);
            const QString path = dir.filePath(QStringLiteral("p%1.DAT").arg(i));
            QCOMPARE(ProjectFile::write(path, encodeImage(source)), std::optional<QString>());
            QCOMPARE(readAll(path).size(), 853);
            EditingState back;
            QCOMPARE(int(ProjectFile::open(path, back).error), int(ProjectFile::ReadError::None));
            QCOMPARE(mzc::test::firstDifference(back, source), QString());
        }
    }

    void longerOldFileIsReplaced() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.DAT"));
        writeAll(path, QByteArray(4000, 'z'));
        EditingState state;
        QCOMPARE(ProjectFile::write(path, encodeImage(state)), std::optional<QString>());
        const QByteArray bytes = readAll(path);
        QCOMPARE(bytes.size(), 853);
        QCOMPARE(bytes, QByteArray("KPL48") + mzc::test::startupImageBytes());
    }

    void failingWriteNamesTheFileAndTheCause_data() {
        QTest::addColumn<QString>("relative");
        QTest::newRow("a directory") << QStringLiteral("folder");
        QTest::newRow("a missing folder") << QStringLiteral("missing/folder/x.DAT");
        QTest::newRow("below a regular file") << QStringLiteral("file.txt/x.DAT");
    }
    void failingWriteNamesTheFileAndTheCause() {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        writeAll(dir.filePath(QStringLiteral("file.txt")), "text");
        const QString path = dir.filePath(relative);
        EditingState state;
        const auto error = ProjectFile::write(path, encodeImage(state));
        QVERIFY(error.has_value());
        QVERIFY2(error->contains(path), qPrintable(*error));
        QVERIFY2(error->size() > path.size() + 16, qPrintable(*error)); // a cause follows the name
        QVERIFY(!QFileInfo(path).isFile());
    }

    void randomFilesDoNotCrash() {
        // Files of random lengths 0..1100, most with the right header: opened through
        // the file system, decoded when they pass the checks (meaningful under asan).
        QTemporaryDir dir;
        mzc::test::StateGenerator gen(8086);
        EditingState state;
        for (int i = 0; i < 1000; ++i) {
            const int length = gen.below(1101);
            QByteArray bytes = gen.imageLike(length);
            if (gen.chance(80) && length >= 5) {
                bytes.replace(0, 5, "KPL48");
            }
            const QString path = dir.filePath(QStringLiteral("r%1.DAT").arg(i % 10));
            writeAll(path, bytes);
            const auto result = ProjectFile::open(path, state);
            QCOMPARE(result.error == ProjectFile::ReadError::None,
                     length >= 853 && bytes.startsWith("KPL48"));
        }
    }

    void failingWriteLeavesTheOldFile() {
        if (QFileInfo(QStringLiteral("/proc/self")).exists() && ::geteuid() == 0) {
            QSKIP("root can write into a read-only folder");
        }
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/kept.DAT");
        writeAll(path, QByteArray("old content"));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EditingState state;
        const auto error = ProjectFile::write(path, encodeImage(state));
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(error.has_value());
        QVERIFY2(error->contains(path), qPrintable(*error));
        QCOMPARE(readAll(path), QByteArray("old content"));
    }
};

QTEST_GUILESS_MAIN(TestProjectFile)
#include "test_project_file.moc"
