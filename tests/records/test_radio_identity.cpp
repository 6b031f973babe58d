/*
 * Checks keepingRadioOwn, which builds the records to write from the project but keeps the radio's
 * own fields, and withUnit, which puts UnitValues into the identity and nothing else. The helpers
 * walk every record field through the recordFields descriptors: fields holding a list position
 * through positionRef and positionOf, text fields element by element through textRef and textOf.
 * everyFieldChanged supplies records differing from the start-up ones in every field, so the merge
 * test can tell from which side each field came.
 */
#include "core/records/radio_identity.h"

#include <QtTest>

using namespace mzc;

namespace {

// Records in which every field differs from the start-up records: each list
// position moved on by one, each text replaced by one of its own.
SettingRecords everyFieldChanged() {
    SettingRecords records;
    for (const RecordField& field : recordFields) {
        if (field.holdsPosition()) {
            int& position = field.positionRef(records);
            // max(count, 2) keeps the modulus above zero, and a field with a single entry still
            // moves from 0 to 1.
            position = (position + 1) % std::max(field.count, 2);
            continue;
        }
        for (int element = 0; element < field.elementCount(); ++element) {
            // Each element gets text built from the field key and its index, such as "key-0" for
            // element 0.
            field.textRef(records, element) =
                QStringLiteral("%1-%2").arg(QLatin1String(field.key)).arg(element);
        }
    }
    return records;
}

bool sameValue(const RecordField& field, const SettingRecords& a, const SettingRecords& b) {
    if (field.holdsPosition()) {
        return field.positionOf(a) == field.positionOf(b);
    }
    for (int element = 0; element < field.elementCount(); ++element) {
        if (field.textOf(a, element) != field.textOf(b, element)) {
            return false;
        }
    }
    return true;
}

} // namespace

class TestRadioIdentity : public QObject {
    Q_OBJECT

private slots:
    // An update takes every field from the project but those of the radio itself.
    void updateKeepsWhatBelongsToTheRadio() {
        // Default-constructed records stand for the start-up state and act as the project.
        const SettingRecords project;
        const SettingRecords radio = everyFieldChanged();
        const SettingRecords written = keepingRadioOwn(project, radio);
        int own = 0;
        for (const RecordField& field : recordFields) {
            // This guards the test itself: a field equal on both sides would pass the next check
            // whichever side it came from.
            QVERIFY2(!sameValue(field, project, radio), field.key);
            const SettingRecords& expected = isRadioOwnField(field) ? radio : project;
            QVERIFY2(sameValue(field, written, expected), field.key);
            own += isRadioOwnField(field) ? 1 : 0;
        }
        // The identity, the test frequencies and the two calibration values.
        QCOMPARE(own, int(radioOwnFieldKeys.size()) + sectionFieldCount(RecordSection::PowerCalibration));
    }

    void unitReplacesWhatItGives_data() {
        QTest::addColumn<UnitValues>("unit");
        QTest::addColumn<UnitValues>("identity");
        // Entries follow the order of UnitValues; the first entry never appears in the identity,
        // and the third and fourth, "1" and "2", come from the default records, since the test
        // sets only the ID code and the embedded info.
        const UnitValues before{{},
                                QStringLiteral("100"),
                                QStringLiteral("1"),
                                QStringLiteral("2"),
                                QStringLiteral("SHOP"),
                                QStringLiteral("FLEET")};
        QTest::newRow("everything") << UnitValues{QStringLiteral("UNIT 07"), QStringLiteral("107"),
                                                  QStringLiteral("A1"),      QStringLiteral("B2"),
                                                  QStringLiteral("UNIT 07"), QStringLiteral("ACME SECURITY")}
                                    << UnitValues{{},
                                                  QStringLiteral("107"),
                                                  QStringLiteral("A1"),
                                                  QStringLiteral("B2"),
                                                  QStringLiteral("UNIT 07"),
                                                  QStringLiteral("ACME SECURITY")};
        // The first entry "7" stays out of the identity, the second "107" replaces 100, and the
        // empty entries keep their earlier values.
        QTest::newRow("ID code only")
            << UnitValues{QStringLiteral("7"), QStringLiteral("107"), {}, {}, {}, {}}
            << UnitValues{{},
                          QStringLiteral("107"),
                          QStringLiteral("1"),
                          QStringLiteral("2"),
                          QStringLiteral("SHOP"),
                          QStringLiteral("FLEET")};
        // An empty UnitValues changes nothing.
        QTest::newRow("nothing") << UnitValues{} << before;
        QTest::newRow("second info line in Chinese")
            << UnitValues{{}, {}, {}, {}, {}, QStringLiteral("港口物流")}
            << UnitValues{{},
                          QStringLiteral("100"),
                          QStringLiteral("1"),
                          QStringLiteral("2"),
                          QStringLiteral("SHOP"),
                          QStringLiteral("港口物流")};
    }
    void unitReplacesWhatItGives() {
        QFETCH(UnitValues, unit);
        QFETCH(UnitValues, identity);
        // The ID code and both embedded info lines are set so that replaced values can be told
        // from kept ones.
        SettingRecords records;
        records.optionalFunctions.idCode = QStringLiteral("100");
        records.embeddedInfo = {QStringLiteral("SHOP"), QStringLiteral("FLEET")};
        const SettingRecords written = withUnit(records, unit);
        QCOMPARE(identityOf(written), identity);
        // Nothing but the identity changes.
        SettingRecords rest = written;
        // Copying back the two members that hold the identity must give the original records, so
        // withUnit changed nothing outside them.
        rest.optionalFunctions = records.optionalFunctions;
        rest.embeddedInfo = records.embeddedInfo;
        QVERIFY(rest == records);
    }
};

QTEST_GUILESS_MAIN(TestRadioIdentity)
#include "test_radio_identity.moc"
