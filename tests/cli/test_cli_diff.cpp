// mzc216-cli diff, run as a program: one line per differing field, the exit status
// telling equal (0) from different (1) from a bad file or usage (2).

#include "common/cli_process.h"
#include "common/file_bytes.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using mzc::test::ProgramRun;
using mzc::test::runCli;

namespace {

// Builds a fixture path by pasting the MZC_TEST_DATA macro before "/" at compile time, so that
// macro must expand to a string literal.
QString fixture(const char* name) {
    return QStringLiteral(MZC_TEST_DATA "/") + QLatin1String(name);
}

// A project file built from the rich document with one field of one section replaced.
QString richFileWith(const QTemporaryDir& dir, const QString& section, const QString& key,
                     const QJsonValue& value) {
    // The rich document is read again on every call, so each row changes exactly one field of an
    // otherwise unchanged copy.
    QJsonObject doc = QJsonDocument::fromJson(mzc::test::readAll(fixture("rich.json"))).object();
    QJsonObject part = doc.value(section).toObject();
    // insert replaces the existing value of the key and keeps the section's other fields; the
    // section must be stored back because toObject returned a copy.
    part.insert(key, value);
    doc.insert(section, part);
    const QString json = dir.filePath(key + QStringLiteral(".json"));
    const QString dat = dir.filePath(key + QStringLiteral(".DAT"));
    mzc::test::writeAll(json, QJsonDocument(doc).toJson());
    const ProgramRun build = runCli({QStringLiteral("build"), json, QStringLiteral("-o"), dat});
    // An empty path signals a failed build, and callers check for it before running diff.
    return build.exitCode == 0 ? dat : QString();
}

} // namespace

class TestCliDiff : public QObject {
    Q_OBJECT

private slots:
    // Stops the whole case at once, naming the expected program path, so a missing tool is not
    // reported as a long list of diff failures.
    void initTestCase() {
        QVERIFY2(QFileInfo(mzc::test::cliProgram()).isExecutable(), qPrintable(mzc::test::cliProgram()));
    }

    void equalFilesPrintNothing() {
        const ProgramRun r = runCli({QStringLiteral("diff"), fixture("rich.DAT"), fixture("rich.DAT")});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.exitCode, 0);
    }

    // Each row overwrites one key of one section in rich.json and gives the exact single line diff
    // must print, for example PF1 going from 10 in rich.DAT to 3.
    void differingFieldsOneALine_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QByteArray>("line"); // from rich.DAT to the changed file
        QTest::newRow("key") << "keySettings"
                             << "pf1" << QJsonValue(3) << QByteArray("key settings / PF1: 10 → 3\n");
        // Setting timeOut to 0 shows that a field with no value in rich.DAT prints as none, which
        // differs from the number 0.
        QTest::newRow("time-out chosen")
            << "functionSettings"
            << "timeOut" << QJsonValue(0) << QByteArray("function settings / transmit time-out: none → 0\n");
        // Text values print in double quotes as UTF-8 bytes, so the non-ASCII character must
        // survive both build and diff.
        QTest::newRow("Chinese text") << "embeddedInfo"
                                      << "infoLine2" << QJsonValue(QStringLiteral("中"))
                                      << QByteArray("embedded information / line 2: \"AB\" → \"中\"\n");
    }
    void differingFieldsOneALine() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        const QString changed = richFileWith(dir, section, key, value);
        QVERIFY(!changed.isEmpty());
        // The left file supplies the old value and the right file the new one in each "old → new"
        // line.
        const ProgramRun r = runCli({QStringLiteral("diff"), fixture("rich.DAT"), changed});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, line);
        // Differing files give exit 1 with an empty stderr, because a difference is not an error.
        QCOMPARE(r.exitCode, 1);
    }

    void startUpAgainstRichNamesEveryField() {
        const ProgramRun r = runCli({QStringLiteral("diff"), fixture("startup.DAT"), fixture("rich.DAT")});
        QCOMPARE(r.exitCode, 1);
        // contains compares whole elements, so each expected string must equal a full line without
        // its newline.
        const QList<QByteArray> lines = r.out.split('\n');
        QVERIFY(lines.contains("channel 1 rx QT/DQT: \"\" → \"88.5\""));
        QVERIFY(lines.contains("channel 4 power: none → 1"));
        QVERIFY(lines.contains("optional functions / retrace time B: 1 → 91"));
        QVERIFY(lines.contains("optional functions / auto-dial memory 5: \"5\" → \"1234567090123456\""));
        QVERIFY(lines.contains("test frequencies / pair 3 rx frequency: \"\" → \"785.63412\""));
        QVERIFY(lines.contains("power calibration / transmit high power: 208 → 255"));
        // Fields that both files hold alike are not listed.
        QVERIFY(!r.out.contains("channel 3 "));
        QVERIFY(!r.out.contains("PF1"));
    }

    void badInput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("cause");
        const QString rich = fixture("rich.DAT");
        QTest::newRow("not a project file")
            << QStringList{QStringLiteral("diff"), rich, fixture("wrong_header.DAT")}
            << QByteArray("is not a project file");
        QTest::newRow("first file bad")
            << QStringList{QStringLiteral("diff"), fixture("short.DAT"), rich} << QByteArray("short.DAT");
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("diff"), rich, QStringLiteral("/nonexistent/B.DAT")}
            << QByteArray("cannot read /nonexistent/B.DAT");
        QTest::newRow("one file") << QStringList{QStringLiteral("diff"), rich}
                                  << QByteArray("usage: mzc216-cli diff");
        QTest::newRow("three files") << QStringList{QStringLiteral("diff"), rich, rich, rich}
                                     << QByteArray("usage: mzc216-cli diff");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("diff"), QStringLiteral("--all"), rich, rich}
            << QByteArray("usage: mzc216-cli diff");
    }
    void badInput() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, cause);
        const ProgramRun r = runCli(args);
        // Status 2 is kept for unusable files and wrong usage, apart from 1, which means the files
        // differ.
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.contains(cause), r.err.constData());
        // Exactly one newline, and it comes last, means the whole error is a single line.
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY(r.err.endsWith('\n'));
    }

    void helpListsDiff() {
        const ProgramRun r = runCli({QStringLiteral("--help")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains("diff A.DAT B.DAT"));
    }
};

// Runs without a GUI application, since the tests only start processes and compare bytes.
QTEST_GUILESS_MAIN(TestCliDiff)
#include "test_cli_diff.moc"
