// The texts of the setting fields in the three languages: list items (designed and
// numbered), check boxes, numbers and texts, and the captions that name them.

#include "core/editor/editing_state.h"
#include "core/records/record_fields.h"
#include "core/records/field_texts.h"

#include <QtTest>
#include <functional>

using namespace mzc;

namespace {

// Finds a field by comparing its key with each entry of recordFields in table order, so the first
// entry with that key wins. qFatal does not return, which is why no value follows the loop, and a
// misspelt key in a data row ends the whole run instead of failing one row.
const RecordField& fieldOf(const QString& key) {
    for (const RecordField& f : recordFields) {
        if (QLatin1String(f.key) == key) {
            return f;
        }
    }
    qFatal("no field %s", qPrintable(key));
}

using Setting = std::function<void(SettingRecords&)>;

} // namespace

// Registering the std::function type lets a data column hold a callable and lets QFETCH copy it
// back out in the test function.
Q_DECLARE_METATYPE(Setting)

class TestSettingTexts : public QObject {
    Q_OBJECT

private slots:
    void valueTexts_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Setting>("setting");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        // The lambda keeps the key pointer and the value by copy. The keys are string literals, so
        // the pointer is still valid when the row runs after the data function has returned.
        const auto position = [](const char* key, int value) {
            return Setting(
                [key, value](SettingRecords& r) { fieldOf(QLatin1String(key)).positionRef(r) = value; });
        };
        // Language is an int column cast to UiLanguage; the row names end in zh for 0, en for 1
        // and tw for 2.
        QTest::newRow("retrace time zh") << "retraceTimeA" << position("retraceTimeA", 1) << 0 << "0.50 秒";
        QTest::newRow("retrace time en") << "retraceTimeA" << position("retraceTimeA", 91) << 1 << "5.00 s";
        // Position 0 of the second retrace list shows Off, while position 1 of the first already
        // shows a time.
        QTest::newRow("retrace empty en") << "retraceTimeB" << position("retraceTimeB", 0) << 1 << "Off";
        QTest::newRow("time-out zh") << "timeOut" << position("timeOut", 39) << 0 << "600 秒";
        // Position -1, with no item chosen, shows an empty text.
        QTest::newRow("no time-out") << "timeOut" << position("timeOut", -1) << 1 << "";
        QTest::newRow("pre-alert off tw") << "timeOutWarn" << position("timeOutWarn", 0) << 2 << "關閉";
        QTest::newRow("first digit delay en")
            << "firstDigitDelay" << position("firstDigitDelay", 18) << 1 << "1000 ms";
        // One list mixes kinds of items: position 0 of the D key setting is a code item and
        // position 16 a number of seconds.
        QTest::newRow("D key seconds tw") << "dKeySetting" << position("dKeySetting", 16) << 2 << "16 秒";
        QTest::newRow("D key code en") << "dKeySetting" << position("dKeySetting", 0) << 1 << "D code";
        QTest::newRow("auto reset en") << "autoResetTimer" << position("autoResetTimer", 15) << 1 << "15 s";
        QTest::newRow("VOX gain") << "voxGbin" << position("voxGbin", 10) << 1 << "10";
        // The text is the list item, not the position: position 5 of the VOX delay reads 3 s.
        QTest::newRow("VOX delay en") << "voxDelayTime" << position("voxDelayTime", 5) << 1 << "3 s";
        // Channel positions count from 0 and show two digits starting at 01.
        QTest::newRow("preferred channel")
            << "preferredChannel" << position("preferredChannel", 0) << 0 << "01";
        QTest::newRow("group call code") << "groupCallCode" << position("groupCallCode", 2) << 1 << "#";
        QTest::newRow("check box en") << "cancelOperation" << position("cancelOperation", 1) << 1 << "Yes";
        QTest::newRow("check box zh") << "receivedBannedVox" << position("receivedBannedVox", 0) << 0 << "否";
        QTest::newRow("band") << "model" << position("model", 5) << 1 << "136-174MHz";
        QTest::newRow("key en") << "pf1" << position("pf1", 10) << 1 << "Momentary squelch off";
        QTest::newRow("key tw") << "pf2" << position("pf2", 0) << 2 << "自動撥號";
        // A slider shows its position as a bare number.
        QTest::newRow("slider") << "txHightPower" << position("txHightPower", 7) << 1 << "7";
        // Position 4 lies past the end of the return channel list, so there is no item text and
        // the result is empty.
        QTest::newRow("outside the list") << "returnChannel" << position("returnChannel", 4) << 1 << "";
        // Text fields show their stored string rather than a list item.
        QTest::newRow("text") << "idCode" << Setting([](SettingRecords& r) {
            r.optionalFunctions.idCode = QStringLiteral("12*");
        }) << 1 << "12*";
        // The records are left as constructed, and the eight memories come out one per line,
        // joined by newlines with no newline at the end.
        QTest::newRow("memories") << "autoDialMemory" << Setting([](SettingRecords&) {}) << 0
                                  << "1\n2\n3\n4\n5\n6\n7\n8";
        // Only the first of the sixteen pairs is set; each of the other fifteen shows " / " on its
        // own line after a newline.
        QTest::newRow("pairs") << "testFrequencies" << Setting([](SettingRecords& r) {
            r.testFrequencies.pairs[0] = {QStringLiteral("435.12500"), QStringLiteral("440.00000")};
        }) << 0 << QStringLiteral("435.12500 / 440.00000") + QStringLiteral("\n / ").repeated(15);
    }
    void valueTexts() {
        QFETCH(QString, key);
        QFETCH(Setting, setting);
        QFETCH(int, language);
        QFETCH(QString, text);
        // Each row gets fresh records, so no row sees another row's setting.
        SettingRecords records;
        setting(records);
        QCOMPARE(settingValueText(fieldOf(key), records, static_cast<UiLanguage>(language)), text);
    }

    void captions_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("main window") << "timeOut" << 1 << "TX time-out";
        QTest::newRow("optional functions tw") << "voxDelayTime" << 2 << "VOX延遲時間";
        QTest::newRow("check box") << "cancelOperation" << 1 << "Cancel operation";
        QTest::newRow("DTMF caption en") << "firstDigitDelay" << 1 << "First digit delay";
        QTest::newRow("slider frame") << "txLowPower" << 1 << "TX low power";
        QTest::newRow("key") << "pf2" << 0 << "PF2";
        // A field with no caption gives an empty string rather than its key.
        QTest::newRow("no caption") << "infoLine1" << 1 << "";
    }
    void captions() {
        QFETCH(QString, key);
        QFETCH(int, language);
        QFETCH(QString, caption);
        QCOMPARE(settingCaption(fieldOf(key), static_cast<UiLanguage>(language)), caption);
    }

    // Every position of every list has a text in every language: the catalogue holds
    // as many items as the field table's list sizes.
    void everyListItemHasATextInEveryLanguage() {
        for (const RecordField& field : recordFields) {
            // Only list controls are checked against field.count; fields of other control kinds
            // are skipped.
            if (field.widget.kind != FieldControl::List) {
                continue;
            }
            // Simplified is 0 and Traditional is 2, with English between them, as the catalogue
            // tests number them, so this loop visits all three languages.
            for (int language = Language::Simplified; language <= Language::Traditional; ++language) {
                const QStringList items = fieldListItems(field, static_cast<UiLanguage>(language));
                QCOMPARE(items.size(), field.count);
                QVERIFY2(!items.contains(QString()), field.key);
            }
            // Asking for the position one past the last item gives an empty text rather than
            // another item, the same rule the outside-the-list row checks.
            QVERIFY2(fieldItemText(field, field.count, Language::English).isEmpty(), field.key);
        }
    }
};

// QTEST_MAIN builds the application object the test class runs under.
QTEST_MAIN(TestSettingTexts)
#include "test_setting_texts.moc"
