// A dealer's job: where its unit list lives, reading and keeping the list, and
// the image each radio gets.

#include "bench_core/unit_values_text.h"
#include "common/link_test_support.h"
#include "core/bench/bench_job.h"
#include "core/image/image_codec.h"
#include "core/project/project_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The plan every test builds on: a decoded pattern image whose frequencies are fitted to the band
// and whose functionSettings.model is 0. eachImageCarriesItsUnit compares job.plan with a fresh
// call, so it relies on two calls giving equal plans.
StateSnapshot samplePlan() {
    StateSnapshot plan = decodeImage(patternImage(5));
    fitFrequenciesToBand(plan);
    plan.functionSettings.model = 0;
    return plan;
}

// Sets only the unit name, the ID code and the first info line. infoLine1 defaults to empty, so
// tests can build a unit that leaves that value unset.
UnitValues unit(const QString& name, const QString& id, const QString& info1 = {}) {
    UnitValues values;
    values.unit = name;
    values.idCode = id;
    values.infoLine1 = info1;
    return values;
}

} // namespace

class TestBenchJob : public QObject {
    Q_OBJECT

private slots:
    // The list sits beside the project, with only the last suffix replaced whatever its case:
    // "site.a.DAT" becomes "site.a.job.csv" and "taxi.dat" becomes "taxi.job.csv".
    void unitListPath_data() {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("list");
        QTest::newRow("absolute") << u"/work/fleet/POLICE.DAT"_s << u"/work/fleet/POLICE.job.csv"_s;
        QTest::newRow("dots in the name") << u"jobs/site.a.DAT"_s << u"jobs/site.a.job.csv"_s;
        QTest::newRow("lower-case suffix") << u"taxi.dat"_s << u"taxi.job.csv"_s;
    }
    void unitListPath() {
        QFETCH(QString, project);
        QFETCH(QString, list);
        QCOMPARE(unitListPathFor(project), list);
    }

    void jobName_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("name");
        // A null or blank given name falls back to the project's base name, "POLICE"; a given name
        // loses its surrounding spaces.
        QTest::newRow("the project's base name") << QString() << u"POLICE"_s;
        QTest::newRow("blank is no name") << u"   "_s << u"POLICE"_s;
        QTest::newRow("given") << u" Spring 2027 "_s << u"Spring 2027"_s;
    }
    void jobName() {
        QFETCH(QString, given);
        QFETCH(QString, name);
        BenchJob job;
        job.projectPath = u"/fleet/POLICE.DAT"_s;
        job.jobName = given;
        QCOMPARE(job.name(), name);
    }

    // Each radio's image carries its own unit and nothing of another's; the
    // plan's channels are the same in every image.
    void eachImageCarriesItsUnit() {
        BenchJob job;
        job.plan = samplePlan();
        job.units = {unit(u"A"_s, u"101"_s, u"CAR ONE"_s), unit(u"B"_s, u"102"_s)};
        // imageFor takes an index into job.units: 0 is unit "A" and 1 is unit "B".
        const StateSnapshot first = decodeImage(job.imageFor(0));
        const StateSnapshot second = decodeImage(job.imageFor(1));
        QCOMPARE(identityOf(first).idCode, u"101"_s);
        QCOMPARE(identityOf(first).infoLine1, u"CAR ONE"_s);
        QCOMPARE(identityOf(second).idCode, u"102"_s);
        // A value the unit leaves empty keeps the plan's.
        QCOMPARE(identityOf(second).infoLine1, identityOf(decodeImage(encodeImage(job.plan))).infoLine1);
        QCOMPARE(first.channels, second.channels);
        QCOMPARE(first.channels, decodeImage(encodeImage(job.plan)).channels);
        // The job's plan itself is untouched.
        QCOMPARE(job.plan, samplePlan());
    }

    void keptListReadsBack() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QList<UnitValues> units{unit(u"CAR 01"_s, u"201"_s, u"NORTH"_s), unit(u"CAR 02"_s, u"202"_s)};
        const QString path = unitListPathFor(dir.filePath(u"FLEET.DAT"_s));
        // saveUnitList returns nullopt on success. Loading must then give equal units with no
        // error and no refused rows.
        QCOMPARE(saveUnitList(path, units), std::nullopt);
        const UnitListReadResult read = loadUnitList(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.units, units);
        QVERIFY(read.refused.isEmpty());
    }

    // Refused rows are told with the line they start on.
    void refusedRowsNameTheirLines() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"FLEET.job.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Unit,ID code\r\nA,101\r\nB,1X1\r\n,103\r\nC,104\r\n");
        file.close();
        const UnitListReadResult read = loadUnitList(path);
        QVERIFY(read.error.isEmpty());
        QCOMPARE(read.units.size(), 2);
        const QStringList lines = unitListRefusalLines(read.refused);
        QCOMPARE(lines.size(), 2);
        // Each refusal line must hold its own line number and reason; checking only the digit
        // keeps the test independent of the exact wording.
        QVERIFY2(lines.at(0).contains(u'3') && lines.at(0).contains(read.refused.at(0).reason),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains(u'4') && lines.at(1).contains(read.refused.at(1).reason),
                 qPrintable(lines.at(1)));
    }

    void unreadableListIsRefused_data() {
        // A size of -1 writes no file; unitListMaxBytes + 1 writes one byte over the limit, all
        // 'a'.
        QTest::addColumn<qsizetype>("size"); // -1: no file
        QTest::newRow("missing") << qsizetype(-1);
        QTest::newRow("too large") << unitListMaxBytes + 1;
    }
    void unreadableListIsRefused() {
        QFETCH(qsizetype, size);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"FLEET.job.csv"_s);
        if (size >= 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(size, 'a'));
        }
        const UnitListReadResult read = loadUnitList(path);
        // In both cases the error must name the file and no units come back.
        QVERIFY2(read.error.contains(u"FLEET.job.csv"_s), qPrintable(read.error));
        QVERIFY(read.units.isEmpty());
    }

    void openingTheProject() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"FLEET.DAT"_s);
        // Before the project file exists, opening gives a message naming FLEET.DAT. After
        // ProjectFile::write, the job's plan equals the decoded image and its name is the base
        // name.
        const auto missing = openBenchJob(path);
        QVERIFY(std::holds_alternative<QString>(missing));
        QVERIFY(std::get<QString>(missing).contains(u"FLEET.DAT"_s));
        const CodeplugImage image = encodeImage(samplePlan());
        QCOMPARE(ProjectFile::write(path, image), std::nullopt);
        const auto opened = openBenchJob(path);
        QVERIFY(std::holds_alternative<BenchJob>(opened));
        QCOMPARE(std::get<BenchJob>(opened).plan, decodeImage(image));
        QCOMPARE(std::get<BenchJob>(opened).name(), u"FLEET"_s);
    }
};

// Runs the test slots without creating a GUI application.
QTEST_GUILESS_MAIN(TestBenchJob)
#include "test_bench_job.moc"
