// mzc216-cli read, write and ports end to end against the virtual radio
// program on pseudo-terminals. Every case runs at the same time (the time-outs
// take three seconds each); the rows then check what each run left behind.

#include "common/link_test_support.h"
#include "common/sim_process.h"
#include "core/editor/editing_state.h"
#include "core/image/image_codec.h"
#include "core/project/project_file.h"
#include "core/project/state_document.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace mzc;
using namespace mzc::test;

namespace {

// The start of the line a time-out prints, followed by its cause.
#define COMMUNICATION_ERROR                                                                                  \
    "The radio did not answer. Check the cable, the port and that the radio is an MZ-C216 switched on. "     \
    "(time-out: "
// The whole line the CLI prints when a write meets a radio of another band and --yes is absent;
// the "write, other band" row expects it as the only line on standard error, an exit code of 1 and
// no written block.
const char* const bandQuestion = "The radio's band differs from the band of these channels. Continue anyway?";

using Words = std::vector<const char*>;

// One row of the table: the virtual radio's options, the CLI's words with placeholders, and what
// the run must leave behind. Rows whose CLI words hold {dev} get a radio of their own on a
// pseudo-terminal; rows using the port "sim" or a fixed name start none. In these rows exit code 2
// goes with faulty arguments or files and 1 with a failed session.
struct Case {
    const char* name;
    Words sim; // arguments of the radio
    Words cli; // arguments of mzc216-cli; {dev}, {out}, {json}, {old}, {file}... are filled in
    int exitCode;
    // Compared only as a prefix, and only after fill(), so a placeholder such as {junk} here
    // becomes the same path the CLI was given. The "(time-out: " rows that stop there do not check
    // the cause at all.
    const char* error;      // start of the one line on standard error; empty: nothing there
    // Counted from the "W " frames the radio recorded. 46 is a plain write, 47 adds the
    // calibration block, 0 means the session stopped before any block, and 10 is the count the
    // stall row reaches before its time-out.
    int writtenBlocks = -1; // write blocks the radio got (-1: not checked)
    // Counts newline characters, not messages. The out-of-band row needs 13: a heading, ten
    // frequencies, the "and … more" line and the advice.
    int errorLines = 1;     // lines on standard error when there is an error

    QStringList simArguments() const { return strings(sim); }
    QStringList cliArguments() const { return strings(cli); }
    // Converts from Latin-1, which is enough because every word in the table is plain ASCII.
    static QStringList strings(const Words& words) {
        QStringList out;
        for (const char* w : words) {
            out << QString::fromLatin1(w);
        }
        return out;
    }
};

// The table is a function-local static, so initTestCase, run_data and run all see the same rows in
// the same order. That matters because a row is found by its index in runs_, and reordering the
// list between calls would mix up the results.
const QList<Case>& cases() {
    static const QList<Case> all = {
        {"read", {}, {"read", "--port", "{dev}", "-o", "{out}", "--json", "{json}"}, 0, ""},
        {"read, answers byte by byte", {"--split", "68"}, {"read", "--port", "{dev}", "-o", "{out}"}, 0, ""},
        {"read, 600-720MHz radio",
         {"--band", "6"},
         {"read", "--port", "{dev}", "-o", "{out}", "--json", "{json}"},
         0,
         ""},
        {"read, no radio",
         {"--silent"},
         {"read", "--port", "{dev}", "-o", "{out}", "--json", "{json}"},
         1,
         COMMUNICATION_ERROR "no answer to the wake-up string)"},
        {"read, identification without MZ216",
         {"--no-model-word"},
         {"read", "--port", "{dev}", "-o", "{out}"},
         1,
         COMMUNICATION_ERROR "the identification was 8 byte(s)"},
        {"read, wrong address",
         {"--wrong-address"},
         {"read", "--port", "{dev}", "-o", "{out}"},
         1,
         COMMUNICATION_ERROR "the answer to the read request at 0x0010 was 68 byte(s)"},
        {"read, stall",
         {"--stall", "9"},
         {"read", "--port", "{dev}", "-o", "{out}"},
         1,
         COMMUNICATION_ERROR "no answer to the read request at 0x00D0)"},
        {"read, stray byte",
         {"--stray-byte", "2"},
         {"read", "--port", "{dev}", "-o", "{out}"},
         1,
         COMMUNICATION_ERROR "the identification was 9 byte(s)"},
        {"read, noise",
         {"--flood", "5"},
         {"read", "--port", "{dev}", "-o", "{out}"},
         1,
         COMMUNICATION_ERROR "the line kept sending data"},
        {"read keeps an existing file on failure",
         {"--silent"},
         {"read", "--port", "{dev}", "-o", "{old}"},
         1,
         COMMUNICATION_ERROR},
        {"write", {}, {"write", "--port", "{dev}", "{file}"}, 0, "", 46},
        {"write with calibration",
         {},
         {"write", "--port", "{dev}", "{file}", "--unlock-calibration"},
         0,
         "",
         47},
        {"write, other band", {"--band", "1"}, {"write", "--port", "{dev}", "{file}"}, 1, bandQuestion, 0},
        {"write, other band, --yes",
         {"--band", "1"},
         {"write", "--port", "{dev}", "{file}", "--yes"},
         0,
         "",
         46},
        {"write, stall",
         {"--stall", "12"},
         {"write", "--port", "{dev}", "{file}"},
         1,
         COMMUNICATION_ERROR "no acknowledgement of the block written at 0x00A0)",
         10},
        {"write, frequencies outside the radio's band",
         {"--band", "2"},
         {"write", "--port", "{dev}", "{file}", "--yes"},
         1,
         "Nothing was written: the radio works in 400-430MHz, and these frequencies lie outside "
         "it:\nchannel ",
         0,
         13}, // the heading, ten frequencies, "and … more", the advice
        {"write, no radio", {"--silent"}, {"write", "--port", "{dev}", "{file}"}, 1, COMMUNICATION_ERROR, 0},
        {"port missing",
         {},
         {"read", "--port", "/dev/mzc216-no-such-port", "-o", "{out}"},
         1,
         "cannot open port /dev/mzc216-no-such-port"},
        {"port name unknown", {}, {"write", "--port", "COM9", "{file}"}, 2, "'COM9' is not a port name"},
        {"read without -o", {}, {"read", "--port", "sim"}, 2, "read: --output is required"},
        {"write without a file", {}, {"write", "--port", "sim"}, 2, "write: missing argument"},
        {"write, not a project file",
         {},
         {"write", "--port", "sim", "{junk}"},
         2,
         "{junk} is not a project file"},
        {"read into a missing folder", {}, {"read", "--port", "sim", "-o", "{nofolder}"}, 2, "cannot write"},
        {"read from the built-in radio", {}, {"read", "--port", "sim", "-o", "{out}"}, 0, ""},
        {"write to the built-in radio", {}, {"write", "--port", "sim", "{file}"}, 0, ""},
    };
    // The list is built once, on the first call, and lives for the rest of the test program.
    return all;
}

// What one row left behind once its CLI has finished. sim stays null for rows that start no radio.
// out, json and dump carry the row's index in their names, so runs that go on at the same time
// never share a file.
struct Run {
    std::unique_ptr<SimProcess> sim;
    QProcess cli;
    QString out;
    QString json;
    // The file the radio writes its memory to on stop (--dump), in project-file form. The write
    // rows read it back to see which blocks changed.
    QString dump;
    // The radio's log of frames, one string each, for example "W 0010" for a write block at 0x0010
    // and "end" for the closing byte.
    QStringList frames;
    // Decoded with the local 8-bit codec, the same way it is read after the process ends.
    QString standardError;
};

} // namespace

class TestCliLink : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void run_data();
    void run();
    void ports();

private:
    // Every file the test uses lies inside the temporary folder, which is removed together with
    // the test object.
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Replaces the placeholders in one CLI word, or in an expected error, with the paths of run
    // number index.
    QString fill(QString text, int index) const;

    QTemporaryDir dir_;
    // Also saved as radio.DAT, which every virtual radio loads at start, so all radios begin with
    // the same memory.
    QByteArray radioImage_; // what every radio starts with
    // Bytes of write.DAT. The write rows rebuild the radio's expected memory from these bytes,
    // block by block.
    QByteArray fileImage_;  // the project file written by the write cases
    // Filled in the same order as cases(), so runs_[i] belongs to cases()[i].
    std::vector<std::unique_ptr<Run>> runs_;
};

// Both {out} and {old} become the row's output path. For the "existing file" row, initTestCase has
// already filled that path with "old". {dev} becomes an empty string when no radio was started.
// {nofolder} points into a folder that is never created.
QString TestCliLink::fill(QString text, int index) const {
    const Run& run = *runs_[static_cast<std::size_t>(index)];
    return text.replace(QLatin1String("{dev}"), run.sim ? run.sim->device : QString())
        .replace(QLatin1String("{out}"), run.out)
        .replace(QLatin1String("{json}"), run.json)
        .replace(QLatin1String("{old}"), run.out)
        .replace(QLatin1String("{file}"), path(QStringLiteral("write.DAT")))
        .replace(QLatin1String("{junk}"), path(QStringLiteral("junk.DAT")))
        .replace(QLatin1String("{nofolder}"), path(QStringLiteral("no/such/folder.DAT")));
}

// All the work happens here, before any row is checked. The fixtures are written first, then every
// radio and every CLI is started without waiting, then each one is waited for. The time-out rows
// take three seconds each, so running them side by side keeps the whole test near one time-out
// instead of their sum.
void TestCliLink::initTestCase() {
    // Both programs must have been built next to the test, or none of the rows can run.
    QVERIFY(QFileInfo::exists(simProgram()));
    QVERIFY(QFileInfo::exists(cliProgram()));
    QVERIFY(dir_.isValid());
    // Pattern 11 is both the radio's starting memory and, through radio.DAT, what --load gives
    // each radio.
    radioImage_ = patternImage(11).toByteArray();
    // ProjectFile::write returns a false value on success, so the negation checks that the file
    // was written.
    QVERIFY(!ProjectFile::write(path(QStringLiteral("radio.DAT")), patternImage(11)));
    {
        // write.DAT is pattern 77 made acceptable for a write. Its frequencies fit band 0 and its
        // channel plan passes the plan check, so the plan check has nothing to report. Model 0
        // matches the default radio, so only the --band 1 rows meet a band question, and only the
        // --band 2 row finds frequencies outside the radio's band.
        StateSnapshot state = decodeImage(patternImage(77));
        fitFrequenciesToBand(state); // inside the bands of the radios below but one
        makeCleanPlan(state);        // the plan check has nothing to tell
        state.functionSettings.model = 0;
        fileImage_ = encodeImage(state).toByteArray();
        QVERIFY(!ProjectFile::write(path(QStringLiteral("write.DAT")), encodeImage(state)));
    }
    // Thirteen bytes of text with no project-file structure, used by the "not a project file" row.
    QFile junk(path(QStringLiteral("junk.DAT")));
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a project") > 0);
    junk.close();

    // Start every radio and every command, then wait for all of them.
    for (int i = 0; i < cases().size(); ++i) {
        const Case& c = cases()[i];
        auto run = std::make_unique<Run>();
        run->out = path(QStringLiteral("out-%1.DAT").arg(i));
        run->json = path(QStringLiteral("out-%1.json").arg(i));
        run->dump = path(QStringLiteral("dump-%1.DAT").arg(i));
        // The row is recognised by its name. Its output path gets 3 bytes ("old") before the CLI
        // runs, so run() can check that a failed read did not replace them.
        if (QString::fromLatin1(c.name).contains(QLatin1String("existing file"))) {
            QFile old(run->out);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        }
        // The words are joined only to search them all at once. A radio is started just where the
        // CLI will be given its device.
        if (c.cliArguments().join(QLatin1Char(' ')).contains(QLatin1String("{dev}"))) {
            // The row's own radio options come first. --load and --dump are added to every radio
            // so that each one starts from radio.DAT and leaves its memory in this run's dump
            // file.
            run->sim = std::make_unique<SimProcess>(
                c.simArguments() + QStringList{QStringLiteral("--load"), path(QStringLiteral("radio.DAT")),
                                               QStringLiteral("--dump"), run->dump});
            // On failure QVERIFY2 returns from initTestCase, and the remaining rows then fail for
            // lack of a run.
            QVERIFY2(run->sim->start(), c.name);
        }
        // The run is stored before fill() is called, because fill() looks it up in runs_ by the
        // same index.
        runs_.push_back(std::move(run));
        QStringList arguments;
        for (const QString& a : c.cliArguments()) {
            arguments << fill(a, i);
        }
        // start() does not wait. Each CLI runs at the same time as the ones started before it.
        runs_.back()->cli.start(cliProgram(), arguments);
    }
    // Waits for the runs in table order; the order does not matter because each one ran on its own
    // line.
    for (int i = 0; i < cases().size(); ++i) {
        Run& run = *runs_[static_cast<std::size_t>(i)];
        // Fifteen seconds leaves plenty of room for a three-second time-out, even with every row
        // sharing the machine.
        QVERIFY2(run.cli.waitForFinished(15000), cases()[i].name);
        run.standardError = QString::fromLocal8Bit(run.cli.readAllStandardError());
        if (run.sim) {
            // The radio is stopped only after its CLI has ended, so its frame log already holds
            // the closing byte and its dump holds the final memory.
            QVERIFY2(run.sim->stop(), cases()[i].name);
            run.frames = run.sim->frames();
        }
    }
}

// One data row per case, named after the case, carrying only the index into cases() and runs_.
void TestCliLink::run_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < cases().size(); ++i) {
        QTest::newRow(cases()[i].name) << i;
    }
}

// Only inspects what initTestCase left behind: exit status and code, standard error, the radio's
// frames, and the files written.
void TestCliLink::run() {
    QFETCH(int, index);
    const Case& c = cases()[index];
    Run& run = *runs_[static_cast<std::size_t>(index)];

    // A crash would still give some exit code, so the exit status is checked first.
    QCOMPARE(run.cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.cli.exitCode(), c.exitCode);
    const QString error = QString::fromLatin1(c.error);
    // An empty expected error means standard error must be completely empty, not merely free of
    // errors.
    if (error.isEmpty()) {
        QCOMPARE(run.standardError, QString());
    } else {
        // One line that names the cause (a list of frequencies has a line each).
        QCOMPARE(run.standardError.count(QLatin1Char('\n')), c.errorLines);
        // A message missing its final newline would pass the line count with one line too few, so
        // the ending is checked separately.
        QVERIFY(run.standardError.endsWith(QLatin1Char('\n')));
        // The actual text is printed on failure, so a changed wording shows up in the log.
        QVERIFY2(run.standardError.startsWith(fill(error, index)), qPrintable(run.standardError));
    }

    // The first CLI word is the command; every row starts with read or write.
    const bool isRead = c.cliArguments().first() == QLatin1String("read");
    const bool succeeded = c.exitCode == 0;
    // Only a radio on a pseudo-terminal keeps a frame log, so the built-in radio rows skip this
    // check.
    if (run.sim) {
        // Whatever the outcome, the session ended with the end byte.
        QCOMPARE(run.frames.constLast(), QStringLiteral("end"));
        // Even a failed session sends the end byte, and only once.
        QCOMPARE(run.frames.count(QStringLiteral("end")), 1);
    }
    if (isRead) {
        QFile out(run.out);
        // In the "existing file" row, the failed read must leave the three bytes written
        // beforehand.
        if (QString::fromLatin1(c.name).contains(QLatin1String("existing file"))) {
            QVERIFY(out.open(QIODevice::ReadOnly));
            QCOMPARE(out.readAll(), QByteArray("old"));
        } else {
            // Otherwise the output file exists exactly when the read succeeded, so a failed read
            // creates no file.
            QCOMPARE(out.exists(), succeeded);
        }
        // A JSON file may appear only when the read succeeded.
        QVERIFY(!QFile::exists(run.json) || succeeded);
        if (succeeded && run.sim) {
            QVERIFY(out.open(QIODevice::ReadOnly));
            // The saved file is the five bytes "KPL48" followed by the radio's image. The
            // comparison is done in hex so that a mismatch prints readable bytes. The built-in
            // radio's memory is unknown here, so only pseudo-terminal rows are compared.
            QCOMPARE(out.readAll().toHex(), (QByteArray("KPL48") + radioImage_).toHex());
        }
        if (succeeded && c.cliArguments().contains(QStringLiteral("--json"))) {
            StateSnapshot expected = decodeImage(QByteArrayView(radioImage_));
            // The only radio option containing "6" is --band 6; every other JSON row uses the
            // default radio, whose band is 0. The read puts the radio's band into both model and
            // confirmedModelIndex.
            const int band = c.simArguments().contains(QStringLiteral("6")) ? 6 : 0;
            expected.functionSettings.model = band;
            expected.functionSettings.confirmedModelIndex = band;
            QFile json(run.json);
            QVERIFY(json.open(QIODevice::ReadOnly));
            QCOMPARE(json.readAll(), toStateDocument(expected));
        }
    }
    // Rebuilds what the radio must hold: its starting image, with every block it acknowledged
    // taken from the file. A frame such as "W 00A0" gives the address 0xA0, read from the four hex
    // digits after "W ".
    if (c.writtenBlocks >= 0) {
        QList<int> addresses;
        for (const QString& frame : std::as_const(run.frames)) {
            if (frame.startsWith(QLatin1String("W "))) {
                addresses.append(frame.mid(2, 4).toInt(nullptr, 16));
            }
        }
        QCOMPARE(addresses.size(), c.writtenBlocks);
        QByteArray expected = radioImage_;
        for (const int a : addresses) {
            // The image starts at radio address 0x10, so the block at 0x00A0 covers bytes 0x90 to
            // 0x9F of both images.
            expected.replace(a - 0x10, 16, fileImage_.sliced(a - 0x10, 16));
        }
        const auto dumped = ProjectFile::read(run.dump);
        // The dump must read back as a valid project file before its image can be compared.
        QCOMPARE(dumped.error, ProjectFile::ReadError::None);
        QCOMPARE(dumped.image.toByteArray().toHex(), expected.toHex());
    }
}

// Each line of "ports" must be one run of non-space characters, a tab, then text starting with a
// non-space character. If no port is found there are no lines and the loop checks nothing. Any
// extra word after "ports" is an argument error with exit code 2.
void TestCliLink::ports() {
    QProcess cli;
    cli.start(cliProgram(), {QStringLiteral("ports")});
    QVERIFY(cli.waitForFinished(10000));
    QCOMPARE(cli.exitCode(), 0);
    const QStringList lines =
        QString::fromLocal8Bit(cli.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        QVERIFY2(QRegularExpression(QStringLiteral("^\\S+\\t\\S.*$")).match(line).hasMatch(),
                 qPrintable(line));
    }
    QProcess wrong;
    wrong.start(cliProgram(), {QStringLiteral("ports"), QStringLiteral("extra")});
    QVERIFY(wrong.waitForFinished(10000));
    QCOMPARE(wrong.exitCode(), 2);
}

QTEST_GUILESS_MAIN(TestCliLink)
#include "test_cli_link.moc"
