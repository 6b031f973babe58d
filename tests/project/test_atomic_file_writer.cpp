// Every file the programs write goes through AtomicFileWriter: written atomically,
// and never in place of a device, folder, pipe or socket (an atomic rename would
// put a regular file where the node was).

#include "common/file_bytes.h"
#include "core/editor/editing_state.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/parameter_file.h"
#include "core/project/project_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace mzc;
using mzc::test::readAll;
using mzc::test::writeAll;

namespace {

// The kinds of node a target can be, made in dir under the name "target".
enum class Node { Fifo, Folder, CharacterDevice, LinkToFifo, LinkToFolder };

// Makes the node; false when this process may not (a device needs root).
bool makeNode(const QString& path, Node node) {
    // The POSIX calls below take the path as bytes, so it is encoded once here; aside names the
    // ".real" entry that both link kinds point at, which the tests leave out of their listings of
    // leftovers.
    const QByteArray native = QFile::encodeName(path);
    const QByteArray aside = QFile::encodeName(path + QStringLiteral(".real"));
    switch (node) {
    case Node::Fifo:
        // The pipe is made with mode 0600; mkfifo fails when the name already exists, so the test
        // starts from a fresh temporary folder each time.
        return ::mkfifo(native.constData(), 0600) == 0;
    case Node::Folder:
        return QDir().mkdir(path);
    case Node::CharacterDevice:
        return ::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; // the null device
    case Node::LinkToFifo:
        // The pipe is made before the link, so the link leads to an existing pipe rather than to
        // nothing; && stops at the first call that fails.
        return ::mkfifo(aside.constData(), 0600) == 0 &&
               ::symlink(aside.constData(), native.constData()) == 0;
    case Node::LinkToFolder:
        // mkdir takes the QString form of the ".real" name and symlink takes the byte form in
        // aside; both name the same entry.
        return QDir().mkdir(path + QStringLiteral(".real")) &&
               ::symlink(aside.constData(), native.constData()) == 0;
    }
    // Reached only when node holds a value outside the five enumerators, since the switch returns
    // for each of them.
    return false;
}

// lstat rather than stat: for a symbolic link it describes the link itself, so comparing mode and
// inode shows whether the link, not its target, was replaced. The struct is zero-initialised
// before the call.
struct stat nodeStat(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// The three writers of the library: the plain one, project files, the parameter file.
enum class Writer { Plain, ProjectFile, ParameterFile };

// Gives the writer's error text, or nullopt when the write succeeded; each writer is given a small
// fixed content, because only whether the target is refused or replaced matters here.
std::optional<QString> writeWith(Writer writer, const QString& path) {
    switch (writer) {
    case Writer::Plain:
        return writeFileAtomically(path, QByteArray("new"));
    case Writer::ProjectFile:
        return ProjectFile::write(path, encodeImage(StateSnapshot{}));
    case Writer::ParameterFile:
        return ParameterFile::write(path, Parameters{1, 2, 1, {}});
    }
    return std::nullopt;
}

} // namespace

class TestAtomicFileWriter : public QObject {
    Q_OBJECT

private slots:
    // Before each test the interface language is set to English, because the checks below match
    // English message text; cleanup sets Simplified after each test.
    void init() { setUiLanguage(Language::English); }
    void cleanup() { setUiLanguage(Language::Simplified); }

    // Crosses the 3 writers with the 5 node kinds into 15 rows, for example "plain over a pipe".
    // The enums are stored as int columns and cast back in the test.
    void targetThatIsNotARegularFileIsKept_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("node");
        const std::pair<const char*, Writer> writers[] = {{"plain", Writer::Plain},
                                                          {"project file", Writer::ProjectFile},
                                                          {"parameter file", Writer::ParameterFile}};
        const std::pair<const char*, Node> nodes[] = {{"pipe", Node::Fifo},
                                                      {"folder", Node::Folder},
                                                      {"device", Node::CharacterDevice},
                                                      {"link to a pipe", Node::LinkToFifo},
                                                      {"link to a folder", Node::LinkToFolder}};
        for (const auto& [writerName, writer] : writers) {
            for (const auto& [nodeName, node] : nodes) {
                QTest::addRow("%s over a %s", writerName, nodeName) << int(writer) << int(node);
            }
        }
    }
    void targetThatIsNotARegularFileIsKept() {
        QFETCH(int, writer);
        QFETCH(int, node);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target"));
        // QSKIP fires when the node cannot be made here, for example the character device for a
        // process without root.
        if (!makeNode(target, Node(node))) {
            QSKIP("this process may not make such a node");
        }
        const struct stat before = nodeStat(target);

        const auto error = writeWith(Writer(writer), target);

        QVERIFY(error.has_value());
        QVERIFY2(error->contains(QStringLiteral("it exists and is not a regular file")), qPrintable(*error));
        const struct stat after = nodeStat(target);
        // An equal mode and inode mean the node was neither renamed over nor made again: a rename
        // would leave a regular file with another inode.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        // No temporary file is left beside it.
        QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        // With the node and its ".real" target removed, any entry left over is a temporary file
        // from the writer; QDir::System is needed so that pipes and devices are listed too.
        left.removeAll(QStringLiteral("target"));
        left.removeAll(QStringLiteral("target.real"));
        QCOMPARE(left, QStringList());
    }

    // The whole message is checked, with %1 replaced by the full path of the pipe.
    void projectFileMessageNamesTheTarget() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("pipe.DAT"));
        QVERIFY(makeNode(target, Node::Fifo));
        const auto error = ProjectFile::write(target, encodeImage(StateSnapshot{}));
        QVERIFY(error.has_value());
        QCOMPARE(*error,
                 QStringLiteral("cannot write %1: it exists and is not a regular file (it is a device, "
                                "folder, pipe or the like), so it is not replaced; choose another file "
                                "name")
                     .arg(target));
    }

    // The same refusal must come out in each interface language. Traditional may share the
    // Simplified wording, but the two whole messages must still differ.
    void refusalIsInTheInterfaceLanguage() {
        QTemporaryDir dir;
        setUiLanguage(Language::Simplified);
        const auto simplified = refusedWriteTarget(dir.path());
        setUiLanguage(Language::Traditional);
        const auto traditional = refusedWriteTarget(dir.path());
        QVERIFY(simplified && traditional);
        QVERIFY2(simplified->contains(QStringLiteral("不是普通文件")), qPrintable(*simplified));
        QVERIFY2(traditional->contains(QStringLiteral("不是普通檔案")) ||
                     traditional->contains(QStringLiteral("不是普通文件")),
                 qPrintable(*traditional));
        QVERIFY(*traditional != *simplified);
    }

    void regularTargetsAreWritten_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("new file") << false << false;
        QTest::newRow("old regular file") << true << false;
        QTest::newRow("link to a regular file") << true << true;
    }
    void regularTargetsAreWritten() {
        QFETCH(bool, exists);
        QFETCH(bool, throughLink);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("file"));
        // file is always the real file, and target is the link in the link row, so that
        // readAll(file) shows what the link led to.
        const QString target = throughLink ? dir.filePath(QStringLiteral("link")) : file;
        if (exists) {
            // The old content is 5000 bytes, far longer than "new", so reading exactly "new"
            // afterwards shows that no tail of the old bytes remains.
            writeAll(file, QByteArray(5000, 'o'));
        }
        if (throughLink) {
            QVERIFY(QFile::link(file, target));
        }
        // A new file, an old regular file and a link to one are not refused.
        QCOMPARE(refusedWriteTarget(target), std::optional<QString>());
        QCOMPARE(writeFileAtomically(target, QByteArray("new")), std::optional<QString>());
        QCOMPARE(readAll(file), QByteArray("new"));
        // A link stays a link: the file it points at was replaced.
        QCOMPARE(QFileInfo(target).isSymLink(), throughLink);
    }

    // A file its user made read-only (mode 444) is not replaced, also not by the
    // superuser, whom the system lets write it: only when the caller asked and got
    // a Yes. The replaced file stays read-only.
    void readOnlyTargetIsKept_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("plain") << int(Writer::Plain) << false;
        QTest::newRow("project file") << int(Writer::ProjectFile) << false;
        QTest::newRow("parameter file") << int(Writer::ParameterFile) << false;
        // Only the plain writer is also tried through a link.
        QTest::newRow("plain, through a link") << int(Writer::Plain) << true;
    }
    void readOnlyTargetIsKept() {
        QFETCH(int, writer);
        QFETCH(bool, throughLink);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("kept"));
        const QString target = throughLink ? dir.filePath(QStringLiteral("link")) : file;
        writeAll(file, QByteArray("old"));
        // The link is made only in the link row; in the other rows the || stops the check at once.
        QVERIFY(!throughLink || QFile::link(file, target));
        // chmod is applied to the real file; isReadOnlyFile is then asked about the target, so in
        // the link row it has to look through the link.
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0444), 0);
        QVERIFY(isReadOnlyFile(target));

        const auto error = writeWith(Writer(writer), target);

        QVERIFY(error.has_value());
        QVERIFY2(error->contains(QStringLiteral("the file is read-only, so it is not replaced")),
                 qPrintable(*error));
        QCOMPARE(readAll(file), QByteArray("old"));
        // Only the file, or the file and its link, may be present: QDir::Hidden also lists
        // dot-named entries, so a leftover temporary file would raise the count.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
                 throughLink ? 2 : 1);

        // ReadOnlyTarget::Replace is the caller's Yes: with it the same write succeeds.
        QCOMPARE(writeFileAtomically(target, QByteArray("new"), ReadOnlyTarget::Replace),
                 std::optional<QString>());
        QCOMPARE(readAll(file), QByteArray("new"));
        // Masking with 07777 drops the file-type bits, leaving the permissions, which must still
        // be 0444 after the replace.
        QCOMPARE(nodeStat(file).st_mode & 07777, mode_t(0444));
        QCOMPARE(QFileInfo(target).isSymLink(), throughLink);
    }

    // Only the writable rows keep the owner's write bit (644, 600); the rows expected to be
    // read-only (444, 400, 000) lack it.
    void writableFileIsNotReadOnly_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("644") << 0644 << false;
        QTest::newRow("600") << 0600 << false;
        QTest::newRow("444") << 0444 << true;
        QTest::newRow("400") << 0400 << true;
        QTest::newRow("000") << 0000 << true;
    }
    void writableFileIsNotReadOnly() {
        QFETCH(int, mode);
        QFETCH(bool, readOnly);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("file"));
        writeAll(file, QByteArray("x"));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
        QCOMPARE(isReadOnlyFile(file), readOnly);
        // A missing file and a folder are both reported as not read-only.
        QVERIFY(!isReadOnlyFile(dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!isReadOnlyFile(dir.path()));
    }

    // A loop of symbolic links leads to no file: the write would replace the link.
    void linkLoopIsKept() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a"));
        const QString b = dir.filePath(QStringLiteral("b"));
        // The two links point at each other, so following either one never reaches a file.
        QVERIFY(QFile::link(b, a));
        QVERIFY(QFile::link(a, b));
        const auto error = writeWith(Writer::ProjectFile, a);
        QVERIFY(error.has_value());
        QVERIFY2(error->contains(QStringLiteral("it is a loop of symbolic links")), qPrintable(*error));
        // Both links still point where they did, so neither was replaced.
        QCOMPARE(QFileInfo(a).symLinkTarget(), b);
        QCOMPARE(QFileInfo(b).symLinkTarget(), a);
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }

    // A name taken is never replaced: the content waits for another name.
    void newFileNeverReplacesOne() {
        QTemporaryDir dir;
        const QString taken = dir.filePath(QStringLiteral("taken"));
        const QString free = dir.filePath(QStringLiteral("free"));
        writeAll(taken, QByteArray("first"));
        // The writer is opened for "new", but its content is committed under the other names, so
        // "new" never appears in the folder.
        AtomicFileWriter writer(dir.filePath(QStringLiteral("new")));
        QCOMPARE(writer.open(), std::optional<QString>());
        QCOMPARE(writer.write(QByteArray("second")), std::optional<QString>());
        // A taken name gives nameTaken without an error, and the written content is kept so that a
        // later commitAsNew can still place it.
        const AtomicFileWriter::NewFile first = writer.commitAsNew(taken);
        QVERIFY(first.nameTaken);
        QVERIFY(!first.error);
        QCOMPARE(readAll(taken), QByteArray("first"));
        QVERIFY(writer.commitAsNew(free).kept());
        QCOMPARE(readAll(free), QByteArray("second"));
        // Only "free" and "taken" remain: no temporary file and no "new".
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("free"), QStringLiteral("taken")}));
    }

    void targetReplacedBeforeCommitIsKept() {
        // The check is made again just before the rename: a pipe that appears while
        // the bytes are written (a read from the radio takes minutes) is not replaced.
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target"));
        AtomicFileWriter writer(target);
        QCOMPARE(writer.open(), std::optional<QString>());
        QCOMPARE(writer.write(QByteArray("bytes")), std::optional<QString>());
        // The pipe appears after the bytes are written but before the commit, which is when the
        // second check must catch it.
        QVERIFY(makeNode(target, Node::Fifo));
        const auto error = writer.commit();
        QVERIFY(error.has_value());
        QVERIFY(S_ISFIFO(nodeStat(target).st_mode));
        // Only the pipe remains: the temporary file was removed when the commit was refused.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{QStringLiteral("target")});
    }

    void writerDestroyedBeforeCommitLeavesTheOldFile() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("old"));
        writeAll(target, QByteArray("old"));
        {
            // The writer leaves this scope without a commit, so its destructor alone decides what
            // stays on disk.
            AtomicFileWriter writer(target);
            QCOMPARE(writer.open(), std::optional<QString>());
            QCOMPARE(writer.write(QByteArray("new")), std::optional<QString>());
        }
        // The old content is unchanged and no temporary file is left beside it.
        QCOMPARE(readAll(target), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("old")});
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestAtomicFileWriter)
#include "test_atomic_file_writer.moc"
