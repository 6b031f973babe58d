// Updating a radio in service from a project: the radio is read first, keeps
// its own values (identity, test frequencies, calibration) and takes the
// project's channels and settings; and the comparison of a radio with the
// editor's values. Against the virtual radio program on a pseudo-terminal.

#include "bench_core/unit_values_text.h"
#include "common/link_test_support.h"
#include "common/sim_process.h"
#include "core/bench/port_read.h"
#include "core/bench/radio_update.h"
#include "core/image/image_codec.h"
#include "core/link/port_name.h"
#include "core/link/port_opener.h"
#include "core/log/programming_log.h"
#include "core/project/project_file.h"
#include "link_texts/link_texts.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

// Lets CodeplugImage travel in a QVariant, which the radioRead spy's value<CodeplugImage>() needs.
Q_DECLARE_METATYPE(mzc::CodeplugImage)

namespace {

// Builds a radio's memory from a pattern seed: frequencies fitted to the band, model 0, the given
// receive frequency on test pair 0, and the given identity.
StateSnapshot planOf(int seed, const UnitValues& identity, const QString& testFrequency) {
    StateSnapshot plan = decodeImage(patternImage(seed));
    fitFrequenciesToBand(plan);
    plan.functionSettings.model = 0;
    plan.testFrequencies.pairs[0].rxFrequency = testFrequency;
    // Assigning through the SettingRecords base replaces only the part withUnit returns, leaving
    // the rest of the snapshot as it was.
    static_cast<SettingRecords&>(plan) = withUnit(plan, identity);
    // As a radio holds it.
    return decodeImage(encodeImage(plan));
}

UnitValues identity(const QString& id, const QString& start, const QString& info1, const QString& info2) {
    UnitValues values;
    values.idCode = id;
    values.startCode = start;
    // The end code is the start code with a 0 appended, 12 giving 120; an empty start gives an
    // empty end code.
    values.endCode = start.isEmpty() ? QString() : start + u'0';
    values.infoLine1 = info1;
    values.infoLine2 = info2;
    return values;
}

// Opens a sim's pseudo-terminal through the same port code a bench uses and keeps only its
// transport.
std::unique_ptr<Transport> openDevice(const QString& device) {
    return openPort(*PortName::parse(device)).transport;
}

} // namespace

// radio_ and project_ are built once in initTestCase and only read by the slots, which copy them
// where a case changes them.
class TestRadioUpdate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Radio and project come from different seeds, identities and test frequencies, so each
        // kept or taken value can be told apart.
        radio_ = planOf(11, identity(u"555"_s, u"12"_s, u"OLD ONE"_s, u"KEEP ME"_s), u"462.12500"_s);
        project_ = planOf(12, identity(u"777"_s, u"99"_s, u"NEW"_s, u"PROJECT"_s), u"463.25000"_s);
        // The two differ where the update must choose.
        QVERIFY(radio_.channels != project_.channels);
        QVERIFY(radio_.testFrequencies != project_.testFrequencies);
        QVERIFY(radio_.powerCalibration != project_.powerCalibration);
        radioFile_ = dir_.filePath(u"radio.DAT"_s);
        // The radio's memory goes to a file that the sims load as their starting contents.
        QCOMPARE(ProjectFile::write(radioFile_, encodeImage(radio_)), std::nullopt);
    }

    void keepsTheRadiosOwnValues_data() {
        QTest::addColumn<bool>("verify");
        QTest::newRow("verified") << true;
        QTest::newRow("not verified") << false;
    }
    void keepsTheRadiosOwnValues() {
        QFETCH(bool, verify);
        // Each row gets its own dump and log file.
        const QString dump = dir_.filePath(u"updated-%1.DAT"_s.arg(verify));
        SimProcess sim({u"--load"_s, radioFile_, u"--dump"_s, dump});
        QVERIFY(sim.start());
        auto opened =
            ProgrammingLog::open(LogDatabase::sqlite(dir_.filePath(u"log-%1.sqlite"_s.arg(verify))));
        QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened));
        const auto log = std::move(std::get<std::unique_ptr<ProgrammingLog>>(opened));

        // The bench that programmed this radio named its unit.
        LogEntry programmed =
            logEntryFor(LogAction::Bench, LogSite::ofPort(u"/dev/ttyUSB9"_s), encodeImage(radio_),
                        LogOutcome::Success, std::nullopt, {}, u"CAR 9"_s);
        // The record's image is the radio's own, so the update can find it; its unit name CAR 9
        // reappears in the update's record below.
        QCOMPARE(log->append(programmed), std::nullopt);

        LogSite site = LogSite::ofPort(sim.device);
        site.customer = u"Harbour"_s;
        // The options hold the row's verify flag; the log receives the update's record.
        RadioUpdate update(project_, site, openDevice(sim.device), {verify}, log.get());
        QSignalSpy read(&update, &RadioUpdate::radioRead);
        QSignalSpy finished(&update, &RadioUpdate::finished);
        QVERIFY(update.start());
        QVERIFY(finished.wait(30000));
        const RadioUpdate::Result& result = *update.result();
        // On failure the message is worded from the write result, or says the read failed when
        // there was none.
        QVERIFY2(result.succeeded(), result.write
                                         ? qPrintable(LinkTexts::portWriteMessage(*result.write, verify))
                                         : "the read failed");
        // The caller got the radio's memory before anything was written.
        QCOMPARE(read.size(), 1);
        QCOMPARE(decodeImage(read.constFirst().constFirst().value<CodeplugImage>()), radio_);
        // The result keeps the image read as well, equal to the radio's memory.
        QCOMPARE(decodeImage(*result.radioImage), radio_);

        QVERIFY(sim.stop());
        const StateSnapshot held = decodeImage(ProjectFile::read(dump).image);
        QCOMPARE(held.channels, project_.channels);
        // Everything else is the project's.
        QCOMPARE(held, updatedValues(project_, radio_));
        QCOMPARE(identityOf(held), identityOf(radio_));
        QCOMPARE(held.testFrequencies, radio_.testFrequencies);
        QCOMPARE(held.powerCalibration, radio_.powerCalibration);
        // The calibration block was not sent.
        QVERIFY(!sim.frames().join(u'\n').contains(u"W 0180"_s));

        const QList<LogEntry> entries = std::get<QList<LogEntry>>(log->list({}));
        // The bench record and the update's, newest first.
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).action, LogAction::Update);
        QCOMPARE(entries.at(0).outcome, LogOutcome::Success);
        // The update records the radio's own identity with the unit name from the earlier record,
        // and the site's customer.
        UnitValues recorded = identityOf(radio_);
        recorded.unit = u"CAR 9"_s;
        QCOMPARE(entries.at(0).unitValues, recorded);
        QCOMPARE(entries.at(0).customer, u"Harbour"_s);
        QCOMPARE(entries.at(0).verified, verify ? std::optional<bool>(true) : std::nullopt);
    }

    // The update's record names the radio as the log knows it: the unit, and
    // the customer and job of its last programming unless the site names its
    // own. A radio without any identity is not taken for another blank one.
    void keepsWhatTheLogKnowsTheRadioBy_data() {
        QTest::addColumn<bool>("blankRadio");
        QTest::addColumn<QString>("siteCustomer");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("job");
        // The radio matches Acme's fleet record, so unit, customer and job all come from it.
        QTest::newRow("known radio") << false << QString() << u"CAR 9"_s << u"Acme"_s << u"fleet"_s;
        // A site that names a customer keeps that customer, and the logged job is not taken with
        // it.
        QTest::newRow("the site's customer") << false << u"Harbour"_s << u"CAR 9"_s << u"Harbour"_s << QString();
        // A blank radio takes nothing from the log, though a record of the same blank image
        // exists.
        QTest::newRow("blank radio") << true << QString() << QString() << QString() << QString();
    }
    void keepsWhatTheLogKnowsTheRadioBy() {
        QFETCH(bool, blankRadio);
        QFETCH(QString, siteCustomer);
        QFETCH(QString, unit);
        QFETCH(QString, customer);
        QFETCH(QString, job);
        StateSnapshot radio = radio_;
        // Only the ID code and both info lines are cleared; the start and end codes stay.
        if (blankRadio) {
            radio.optionalFunctions.idCode.clear();
            radio.embeddedInfo.infoLine1.clear();
            radio.embeddedInfo.infoLine2.clear();
        }
        // File names carry the row's data tag, so rows never share a file or log.
        const QString file = dir_.filePath(u"known-%1.DAT"_s.arg(QString::fromUtf8(QTest::currentDataTag())));
        QCOMPARE(ProjectFile::write(file, encodeImage(radio)), std::nullopt);
        SimProcess sim({u"--load"_s, file});
        QVERIFY(sim.start());
        auto opened = ProgrammingLog::open(
            LogDatabase::sqlite(dir_.filePath(u"known-%1.sqlite"_s.arg(QString::fromUtf8(QTest::currentDataTag())))));
        QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened));
        const auto log = std::move(std::get<std::unique_ptr<ProgrammingLog>>(opened));
        // The bench programmed a radio with this identity for Acme's fleet job.
        LogSite bench = LogSite::ofPort(u"/dev/ttyUSB9"_s);
        bench.customer = u"Acme"_s;
        bench.job = u"fleet"_s;
        // The bench record is made from this row's radio, so its identity always matches the radio
        // being updated.
        LogEntry programmed = logEntryFor(LogAction::Bench, bench, encodeImage(radio), LogOutcome::Success,
                                          std::nullopt, {}, u"CAR 9"_s);
        QCOMPARE(log->append(programmed), std::nullopt);

        LogSite site = LogSite::ofPort(sim.device);
        site.customer = siteCustomer;
        RadioUpdate update(project_, site, openDevice(sim.device), {false}, log.get());
        QSignalSpy finished(&update, &RadioUpdate::finished);
        QVERIFY(update.start());
        QVERIFY(finished.wait(30000));
        QVERIFY(update.result()->succeeded());
        const QList<LogEntry> entries = std::get<QList<LogEntry>>(log->list({}));
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).action, LogAction::Update);
        QCOMPARE(entries.at(0).unitValues.unit, unit);
        QCOMPARE(entries.at(0).customer, customer);
        QCOMPARE(entries.at(0).job, job);
    }

    // Stopped once the radio is read (a backup that could not be kept): nothing is written.
    void stoppedAfterTheRead() {
        const QString dump = dir_.filePath(u"stopped.DAT"_s);
        SimProcess sim({u"--load"_s, radioFile_, u"--dump"_s, dump});
        QVERIFY(sim.start());
        // No log is passed; only the radio's contents are checked.
        RadioUpdate update(project_, LogSite::ofPort(sim.device), openDevice(sim.device), {}, nullptr);
        // The cancel runs from within the radioRead signal, so it lands between the read and any
        // write.
        connect(&update, &RadioUpdate::radioRead, &update, &RadioUpdate::cancel);
        QSignalSpy finished(&update, &RadioUpdate::finished);
        QVERIFY(update.start());
        QVERIFY(finished.wait(30000));
        QCOMPARE(update.result()->kind, RadioUpdate::Result::Kind::Stopped);
        QCOMPARE(update.result()->sentImage, std::nullopt);
        QVERIFY(sim.stop());
        QVERIFY(!sim.frames().join(u'\n').contains(u"W "_s));
        // The dump still equals the radio as loaded.
        QCOMPARE(decodeImage(ProjectFile::read(dump).image), radio_);
    }

    // A radio that does not answer the read is not written; the log says so.
    void readFailureWritesNothing() {
        SimProcess sim({u"--silent"_s});
        QVERIFY(sim.start());
        auto opened = ProgrammingLog::open(LogDatabase::sqlite(dir_.filePath(u"log-silent.sqlite"_s)));
        QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened));
        const auto log = std::move(std::get<std::unique_ptr<ProgrammingLog>>(opened));
        RadioUpdate update(project_, LogSite::ofPort(sim.device), openDevice(sim.device), {}, log.get());
        // The read's failure is worded by the session failure message, and a write's result by the
        // port write message.
        update.setResultWording(LinkTexts::sessionFailureMessage, LinkTexts::portWriteMessage);
        QSignalSpy read(&update, &RadioUpdate::radioRead);
        QSignalSpy finished(&update, &RadioUpdate::finished);
        QVERIFY(update.start());
        QVERIFY(finished.wait(30000));
        QCOMPARE(update.result()->kind, RadioUpdate::Result::Kind::ReadFailed);
        QCOMPARE(update.result()->write, std::nullopt);
        // radioRead never fires when the read fails.
        QVERIFY(read.isEmpty());
        const QList<LogEntry> entries = std::get<QList<LogEntry>>(log->list({}));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).outcome, LogOutcome::Failed);
        // The failed record's detail is the session failure's wording, and it has no image hash
        // since no image was sent.
        QCOMPARE(entries.at(0).detail,
                 LinkTexts::sessionFailureMessage(*update.result()->read->sessionFailure));
        QVERIFY(entries.at(0).imageSha256.isEmpty());
    }

    void comparesWithTheRadio_data() {
        // Each row makes one change to a copy of the radio and lists the paths expected to differ,
        // in order.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("same") << QString() << QStringList{};
        QTest::newRow("channel receive frequency") << u"rx"_s << QStringList{u"channels[2].rxFrequency"_s};
        QTest::newRow("ID code") << u"id"_s << QStringList{u"idCode"_s};
    }
    // The fields in which a radio read over a port differs from the editor's values.
    void comparesWithTheRadio() {
        QFETCH(QString, change);
        QFETCH(QStringList, paths);
        StateSnapshot editor = radio_;
        if (change == u"rx"_s) {
            editor.channels[2].rxFrequency = u"466.12500"_s;
        } else if (change == u"id"_s) {
            // Only ID code 1234 is set; the empty start code and info lines leave the radio's own
            // in place, as the single expected difference shows.
            static_cast<SettingRecords&>(editor) = withUnit(editor, identity(u"1234"_s, {}, {}, {}));
        }
        SimProcess sim({u"--load"_s, radioFile_});
        QVERIFY(sim.start());
        // The radio is read over the sim's port with PortRead, apart from any update.
        PortRead read(sim.device, openDevice(sim.device));
        QSignalSpy finished(&read, &PortRead::finished);
        QVERIFY(read.start());
        QVERIFY(finished.wait(30000));
        QVERIFY(read.succeeded());
        // compareWithRadio lists each field in which the editor's values and the values read from
        // the radio differ.
        const QList<FieldDifference> differences =
            compareWithRadio(editor, read.result()->outcome->readValues(StateSnapshot{}));
        QStringList found;
        for (const FieldDifference& difference : differences) {
            found << difference.path;
        }
        QCOMPARE(found.size(), paths.size());
        for (qsizetype i = 0; i < paths.size(); ++i) {
            // Paths are matched by their ends and in order, so any prefix before
            // channels[2].rxFrequency or idCode is allowed.
            QVERIFY2(found.at(i).endsWith(paths.at(i)), qPrintable(found.at(i)));
        }
    }

private:
    QTemporaryDir dir_;
    StateSnapshot radio_;
    StateSnapshot project_;
    // Path of the file holding radio_, loaded by the sims.
    QString radioFile_;
};

// Runs the slots without a GUI application; the moc include supplies the meta-object code for this
// file's Q_OBJECT class.
QTEST_GUILESS_MAIN(TestRadioUpdate)
#include "test_radio_update.moc"
