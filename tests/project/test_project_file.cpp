// Project files: header check, exactly
// 853 bytes written through QSaveFile, short files refused, failing writes reported.

#include "common/file_bytes.h"
#include "common/image_fixtures.h"
#include "core/editor/editing_state.h"
#include "core/i18n/traditional.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/project/project_file.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace mzc;

namespace {

using mzc::test::readAll;
using mzc::test::writeAll;

// Joins the name to the MZC_TEST_DATA folder with a slash; nothing checks that the file exists,
// which the "missing file" row relies on.
QString fixture(const char* name) {
    return QStringLiteral(MZC_TEST_DATA "/") + QLatin1String(name);
}

} // namespace

// Qt Test runs each private slot as a test case, and each slot ending in _data supplies the rows
// that the slot of the same name without the suffix reads with QFETCH.
class TestProjectFile : public QObject {
    Q_OBJECT

private slots:
    // A default StateSnapshot encodes to the start-up image, and build puts the five header bytes
    // before it, so the 853 bytes are 5 header bytes plus an 848-byte image.
    void buildPutsTheHeaderInFront() {
        StateSnapshot state;
        const QByteArray bytes = ProjectFile::build(encodeImage(state));
        QCOMPARE(bytes.size(), 853);
        QCOMPARE(bytes.left(5), QByteArray("KPL48"));
        QCOMPARE(bytes.mid(5), mzc::test::startupImageBytes());
    }

    // The error column holds the ReadError as an int. The rows show that extra bytes are accepted,
    // that an 852-byte file with the header is Damaged while an empty file is WrongType, and that
    // a directory fails to open just as a missing file does.
    void fixturesOpen_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("error");
        QTest::newRow("start-up") << fixture("startup.DAT") << int(ProjectFile::ReadError::None);
        QTest::newRow("rich") << fixture("rich.DAT") << int(ProjectFile::ReadError::None);
        QTest::newRow("longer than 853 bytes") << fixture("long.DAT") << int(ProjectFile::ReadError::None);
        QTest::newRow("wrong header")
            << fixture("wrong_header.DAT") << int(ProjectFile::ReadError::WrongType);
        QTest::newRow("852 bytes") << fixture("short.DAT") << int(ProjectFile::ReadError::Damaged);
        QTest::newRow("empty file") << fixture("empty.DAT") << int(ProjectFile::ReadError::WrongType);
        QTest::newRow("missing file")
            << fixture("no_such_file.DAT") << int(ProjectFile::ReadError::CannotOpen);
        QTest::newRow("a directory") << QStringLiteral(MZC_TEST_DATA)
                                     << int(ProjectFile::ReadError::CannotOpen);
    }
    void fixturesOpen() {
        QFETCH(QString, path);
        QFETCH(int, error);
        // Values that no fixture holds, so that a decode over them shows.
        StateSnapshot before;
        // An idCode that no fixture holds, so a successful decode must change state and the
        // failure branch can show that nothing was written.
        before.optionalFunctions.idCode = QStringLiteral("777");
        // state starts as a copy of before, so both branches can compare against the untouched
        // original.
        StateSnapshot state = before;
        const ProjectFile::ReadResult result = ProjectFile::open(path, state);
        QCOMPARE(int(result.error), error);
        if (result.error == ProjectFile::ReadError::None) {
            // The expected result decodes the returned image over the same starting values, so any
            // field the image does not set keeps what before held.
            QCOMPARE(state, decodeImage(result.image, before));
            QVERIFY(state != before);
        } else {
            // The values are untouched.
            QCOMPARE(state, before);
            // Every failure also carries detail text.
            QVERIFY(!result.detail.isEmpty());
        }
    }

    void startupFixtureIsTheStartupImage() {
        // read returns the image without filling any state, unlike open.
        const ProjectFile::ReadResult result = ProjectFile::read(fixture("startup.DAT"));
        QCOMPARE(int(result.error), int(ProjectFile::ReadError::None));
        QCOMPARE(result.image.toByteArray(), mzc::test::startupImageBytes());
    }

    // Equal images show that read ignores what long.DAT holds past its 853rd byte, given that both
    // fixtures agree up to that byte.
    void bytesBeyond853AreIgnored() {
        const auto a = ProjectFile::read(fixture("rich.DAT"));
        const auto b = ProjectFile::read(fixture("long.DAT"));
        QCOMPARE(int(b.error), int(ProjectFile::ReadError::None));
        QCOMPARE(a.image, b.image);
    }

    // The header tells a project file from another kind of file; a project file
    // shorter than 853 bytes is a damaged one.
    void headerChecks_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        const QByteArray image = mzc::test::startupImageBytes();
        // Errors are compared as ints, as in fixturesOpen.
        const int none = int(ProjectFile::ReadError::None);
        const int wrongType = int(ProjectFile::ReadError::WrongType);
        const int damaged = int(ProjectFile::ReadError::Damaged);
        QTest::newRow("853 bytes") << QByteArray("KPL48") + image << none;
        QTest::newRow("855 bytes") << QByteArray("KPL48") + image + QByteArray(2, 'x') << none;
        // The header is checked before the length: 852 bytes with the header, or "KPL48" alone, is
        // Damaged, while "KPL" or an empty array cannot hold the header and is WrongType.
        QTest::newRow("852 bytes") << (QByteArray("KPL48") + image).left(852) << damaged;
        QTest::newRow("5 bytes") << QByteArray("KPL48") << damaged;
        QTest::newRow("empty") << QByteArray() << wrongType;
        QTest::newRow("3 bytes of the header") << QByteArray("KPL") << wrongType;
        QTest::newRow("lower case header") << QByteArray("kpl48") + image << wrongType;
        QTest::newRow("KPLR4") << QByteArray("KPLR4") + image << wrongType;
        QTest::newRow("image without header") << image + QByteArray(5, char(0x88)) << wrongType;
        QTest::newRow("100 random bytes")
            << QByteArray::fromHex("9f0c44e1d2b7a5") + QByteArray(93, '\x5a') << wrongType;
    }
    void headerChecks() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        const auto result = ProjectFile::parse(bytes);
        QCOMPARE(int(result.error), error);
        // The reported length is the number of bytes used, capped at fileSize: 855 bytes give 853,
        // 5 give 5 and an empty array gives 0.
        QCOMPARE(result.length, std::min<qsizetype>(bytes.size(), ProjectFile::fileSize));
    }

    // The window's message names the file and says which of the two it is, in
    // each interface language.
    void readFailureText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("expected"); // %1: the file
        // Five header bytes plus 395 make the 400 bytes that both damaged messages quote.
        const QByteArray damaged = QByteArray("KPL48") + QByteArray(395, '\xff');
        const QByteArray other("PK\x03\x04 an archive, not a project");
        QTest::newRow("damaged, Simplified")
            << damaged << Language::Simplified
            << QStringLiteral("文件“%1”是本程序的工程文件，但已损坏：它只有 400 字节，完整的工程文件有 853 "
                              "字节（文件被截断）。请打开完整的副本或读频备份。");
        QTest::newRow("damaged, English")
            << damaged << Language::English
            << QStringLiteral(
                   "The file \"%1\" is a project file of this program, but it is damaged: it holds 400 "
                   "bytes where a whole one has 853 (it was cut short). Open a whole copy or a backup "
                   "of a read.");
        QTest::newRow("another kind, Simplified")
            << other << Language::Simplified
            << QStringLiteral("文件“%1”不是本程序的工程文件（开头不是 KPL48），无法打开。请选择本程序保存的 "
                              ".DAT 文件。");
        QTest::newRow("another kind, English")
            << other << Language::English
            << QStringLiteral("The file \"%1\" is not a project file of this program (it does not start with "
                              "KPL48) and cannot be opened. Choose a .DAT file saved by this program.");
        QTest::newRow("empty, English")
            << QByteArray() << Language::English
            << QStringLiteral("The file \"%1\" is empty: it is not a project file "
                              "of this program and cannot be opened.");
        QTest::newRow("empty, Simplified")
            << QByteArray() << Language::Simplified
            << QStringLiteral("文件“%1”是空的，不是本程序的工程文件，无法打开。");
    }
    void readFailureText() {
        QFETCH(QByteArray, bytes);
        QFETCH(UiLanguage, language);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.DAT"));
        writeAll(path, bytes);
        // The interface language is global state, so it is set for each row and set back to
        // Simplified at the end whichever row ran.
        setUiLanguage(language);
        const QString text = ProjectFile::readFailureText(path, ProjectFile::read(path));
        QCOMPARE(text, expected.arg(path));
        // Only the Simplified rows check Traditional, because the Traditional text is the
        // converted Simplified one; the inequality shows that the conversion changed something.
        if (language == Language::Simplified) {
            // Traditional Chinese is the Simplified text converted.
            setUiLanguage(Language::Traditional);
            const QString traditional = ProjectFile::readFailureText(path, ProjectFile::read(path));
            QCOMPARE(traditional, toTraditional(text));
            QVERIFY(traditional != text);
        }
        setUiLanguage(Language::Simplified);
    }

    void writeThenOpenGivesTheStateBack() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The fixed seed makes the 50 generated states the same on every run.
        mzc::test::StateGenerator gen(5);
        for (int i = 0; i < 50; ++i) {
            StateSnapshot source;
            gen.fill(source);
            const QString path = dir.filePath(QStringLiteral("p%1.DAT").arg(i));
            QCOMPARE(ProjectFile::write(path, encodeImage(source)), std::optional<QString>());
            // Every write is exactly 853 bytes, whatever the state holds.
            QCOMPARE(readAll(path).size(), 853);
            StateSnapshot back;
            QCOMPARE(int(ProjectFile::open(path, back).error), int(ProjectFile::ReadError::None));
            // An empty result means no field differs; otherwise the returned text appears in the
            // failure message.
            QCOMPARE(mzc::test::firstDifference(back, source), QString());
        }
    }

    void longerOldFileIsReplaced() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.DAT"));
        // The old file is longer than a project file, so an 853-byte result shows the write
        // replaced it instead of overwriting its start and leaving a tail.
        writeAll(path, QByteArray(4000, 'z'));
        StateSnapshot state;
        QCOMPARE(ProjectFile::write(path, encodeImage(state)), std::optional<QString>());
        const QByteArray bytes = readAll(path);
        QCOMPARE(bytes.size(), 853);
        QCOMPARE(bytes, QByteArray("KPL48") + mzc::test::startupImageBytes());
    }

    // Three paths where no file can be created: an existing directory, a path under folders that
    // do not exist, and a path under a regular file.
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
        StateSnapshot state;
        const auto error = ProjectFile::write(path, encodeImage(state));
        QVERIFY(error.has_value());
        QVERIFY2(error->contains(path), qPrintable(*error));
        QVERIFY2(error->size() > path.size() + 16, qPrintable(*error)); // a cause follows the name
        // The failed write leaves no file at the path.
        QVERIFY(!QFileInfo(path).isFile());
    }

    void randomFilesDoNotCrash() {
        // Files of random lengths 0..1100, most with the right header: opened through
        // the file system, decoded when they pass the checks (meaningful under asan).
        QTemporaryDir dir;
        // The fixed seed repeats the same 1000 files; below(1101) gives lengths 0 to 1100.
        mzc::test::StateGenerator gen(8086);
        StateSnapshot state;
        for (int i = 0; i < 1000; ++i) {
            const int length = gen.below(1101);
            QByteArray bytes = gen.imageLike(length);
            // About 80 out of 100 files of at least 5 bytes get the header; shorter ones cannot
            // hold it.
            if (gen.chance(80) && length >= 5) {
                bytes.replace(0, 5, "KPL48");
            }
            // i % 10 reuses ten names, so most writes replace an earlier file of another length.
            const QString path = dir.filePath(QStringLiteral("r%1.DAT").arg(i % 10));
            writeAll(path, bytes);
            const auto result = ProjectFile::open(path, state);
            // Success must match the bytes themselves and not the chance above, since random bytes
            // may start with the header anyway: 900 bytes with the header give None, and 852 bytes
            // with it do not.
            QCOMPARE(result.error == ProjectFile::ReadError::None,
                     length >= 853 && bytes.startsWith("KPL48"));
        }
    }

    void failingWriteLeavesTheOldFile() {
        // Root can create files in a folder without write permission, so the check could not fail
        // there; the skip applies only where /proc/self exists.
        if (QFileInfo(QStringLiteral("/proc/self")).exists() && ::geteuid() == 0) {
            QSKIP("root can write into a read-only folder");
        }
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/kept.DAT");
        writeAll(path, QByteArray("old content"));
        // Read and search permission only: the old file stays readable, but no new file can be
        // created beside it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        StateSnapshot state;
        const auto error = ProjectFile::write(path, encodeImage(state));
        // Write permission comes back before any check, so QTemporaryDir can remove the folder
        // even when a check fails.
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(error.has_value());
        QVERIFY2(error->contains(path), qPrintable(*error));
        QCOMPARE(readAll(path), QByteArray("old content"));
    }
};

// Builds main with a non-GUI application object and runs every slot.
QTEST_GUILESS_MAIN(TestProjectFile)
#include "test_project_file.moc"
