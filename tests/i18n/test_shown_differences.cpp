// Differences between two states as the compare window shows them: each field
// named and valued as the editor shows it (the grid's column names and cell
// texts, the settings' captions and list items), in each interface language.

#include "core/i18n/ui_language.h"
#include "core/project/shown_difference.h"
#include "core/project/state_difference.h"
#include "core/records/channel_cells.h"
#include "core/records/field_texts.h"
#include "core/records/record_fields.h"
#include "core/records/state_snapshot.h"

#include <QtTest>
#include <functional>

using namespace mzc;
using namespace Qt::Literals::StringLiterals;

namespace {

using Change = std::function<void(StateSnapshot&)>;

// Channel 3 in use, as the grid holds a channel typed into it.
StateSnapshot withChannel3() {
    // A default snapshot is changed only in row index 2, which is channel 3 in the grid's
    // numbering. The rows are copied, edited and assigned back as a whole, the pattern every
    // channel edit in this file uses.
    StateSnapshot state;
    auto rows = state.channels;
    // Equal receive and transmit frequencies and both signallings off make the baseline the rows
    // compare against, such as Off for the RX tone and 435.12500 for the TX frequency.
    rows[2].rxFrequency = u"435.12500"_s;
    rows[2].txFrequency = u"435.12500"_s;
    rows[2].rxQtDqt = Signalling::off();
    rows[2].txQtDqt = Signalling::off();
    state.channels = rows;
    return state;
}

// The edit is captured by copy, so the returned Change stays usable after the temporary lambda
// passed in is gone.
Change onChannel3(const std::function<void(ChannelRow&)>& edit) {
    return [edit](StateSnapshot& s) {
        auto rows = s.channels;
        edit(rows[2]);
        s.channels = rows;
    };
}

// Whether a name has a lower-case Latin letter: a word of an English name.
bool hasEnglishWord(const QString& name) {
    // Only a to z count, so upper-case abbreviations such as PF2, VOX or QT/DQT can appear in a
    // Chinese name without failing it.
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestShownDifferences : public QObject {
    Q_OBJECT

private slots:
    void asTheEditorShows_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The language column is an int, cast back to UiLanguage in the test function.
        const int en = Language::English;
        const int zh = Language::Simplified;
        // The same change runs in both languages, so only the texts differ between its two rows;
        // position 1 of power reads High and the baseline reads Low.
        const auto power = onChannel3([](ChannelRow& r) { r.setOption(ChannelOption::Power, 1); });
        QTest::newRow("power en") << power << en << u"Channel 03 Power"_s << u"Low"_s << u"High"_s;
        QTest::newRow("power zh") << power << zh << u"信道 03 功率"_s << u"低"_s << u"高"_s;
        QTest::newRow("bandwidth") << onChannel3([](ChannelRow& r) { r.setOption(ChannelOption::Bandwidth, 1); })
                                   << en << u"Channel 03 bandwidth"_s << u"Narrow"_s << u"Wide"_s;
        const auto tone = onChannel3([](ChannelRow& r) { r.rxQtDqt = Signalling::fromCode(u"D023N"_s); });
        QTest::newRow("tone en") << tone << en << u"Channel 03 RX QT/DQT"_s << u"Off"_s << u"D023N"_s;
        QTest::newRow("tone zh") << tone << zh << u"信道 03 接收亚音频"_s << u"关闭"_s << u"D023N"_s;
        QTest::newRow("frequency") << onChannel3([](ChannelRow& r) { r.txFrequency = u"440.00000"_s; }) << zh
                                   << u"信道 03 发射频率"_s << u"435.12500"_s << u"440.00000"_s;
        // The default model reads 400-500MHz, and position 5 reads 136-174MHz, the same text
        // settingValueText gives in the setting test.
        QTest::newRow("band") << Change([](StateSnapshot& s) { s.functionSettings.model = 5; }) << en
                              << u"Band"_s << u"400-500MHz"_s << u"136-174MHz"_s;
        // The baseline shows 02; setting position 2 shows 03, the position plus one in two digits.
        QTest::newRow("priority channel") << Change([](StateSnapshot& s) {
            s.optionalFunctions.preferredChannel = 2;
        }) << en << u"Priority channel"_s << u"02"_s << u"03"_s;
        // The setting text for -1 is empty, but the compare window shows an em dash instead, so an
        // empty side is still visible.
        QTest::newRow("no time-out") << Change([](StateSnapshot& s) { s.functionSettings.timeOut = -1; }) << en
                                     << u"TX time-out"_s << u"30 s"_s << u"\u2014"_s;
        QTest::newRow("check box") << Change([](StateSnapshot& s) {
            s.optionalFunctions.receivedBannedVox = 0;
        }) << en << u"No VOX while receiving"_s << u"Yes"_s << u"No"_s;
        QTest::newRow("start code zh") << Change([](StateSnapshot& s) {
            s.optionalFunctions.launchStartCode = u"123"_s;
        }) << zh << u"发射开始(16位)"_s << u"1"_s << u"123"_s;
        // Control characters are written as \x followed by two lower-case hex digits: BEL 0x07
        // becomes \x07 and the line feed 0x0A becomes \x0a. The empty baseline shows a dash.
        QTest::newRow("control character") << Change([](StateSnapshot& s) {
            s.embeddedInfo.infoLine1 = u"A\u0007B\nC"_s;
        }) << en << u"Embedded information, line 1"_s << u"\u2014"_s << u"A\\x07B\\x0aC"_s;
        // Array indexes are zero-based and names are one-based: pairs[1] is test frequency pair 2,
        // and autoDialMemory[2] below is memory 3.
        QTest::newRow("test pair") << Change([](StateSnapshot& s) {
            s.testFrequencies.pairs[1].txFrequency = u"400.00000"_s;
        }) << en << u"Test frequencies 2 TX frequency"_s << u"\u2014"_s << u"400.00000"_s;
        QTest::newRow("memory zh") << Change([](StateSnapshot& s) {
            s.optionalFunctions.autoDialMemory[2] = u"3*#"_s;
        }) << zh << u"自动拨号存储器 3"_s << u"3"_s << u"3*#"_s;
        QTest::newRow("calibration") << Change([](StateSnapshot& s) { s.powerCalibration.txLowPower = 0; }) << en
                                     << u"TX low power"_s << u"92"_s << u"0"_s;
        // A position no list has shows nothing on screen: the values say what differs.
        QTest::newRow("no such entry") << onChannel3([](ChannelRow& r) { r.optionIndex[0] = 7; }) << en
                                       << u"Channel 03 Power"_s << u"Low"_s << u"\u2014"_s;
    }
    // The snapshot from withChannel3 is the before side and the changed copy is the after side.
    // Each change must touch exactly one field, or the size check fails before any text is
    // compared.
    void asTheEditorShows() {
        QFETCH(Change, change);
        QFETCH(int, language);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const StateSnapshot editor = withChannel3();
        StateSnapshot radio = editor;
        change(radio);
        const QList<FieldDifference> differences = stateDifferences(editor, radio);
        QCOMPARE(differences.size(), 1);
        const ShownDifference shown =
            shownDifference(differences.front(), editor, radio, static_cast<UiLanguage>(language));
        QCOMPARE(shown.field, field);
        QCOMPARE(shown.before, before);
        QCOMPARE(shown.after, after);
    }

    // Two positions that both show nothing are told apart by their values.
    void alikeOnScreenShowsTheValues() {
        // Option index 2 is 5 in the editor and 6 in the radio. Neither position has a list item,
        // so both sides would otherwise read the same dash.
        StateSnapshot editor = withChannel3();
        auto rows = editor.channels;
        rows[2].optionIndex[2] = 5;
        editor.channels = rows;
        StateSnapshot radio = editor;
        // rows is still a separate copy after the first assignment, so changing it again leaves
        // the editor state at 5.
        rows[2].optionIndex[2] = 6;
        radio.channels = rows;
        const QList<FieldDifference> differences = stateDifferences(editor, radio);
        QCOMPARE(differences.size(), 1);
        const ShownDifference shown = shownDifference(differences.front(), editor, radio, Language::English);
        // A dash followed by the stored position in parentheses keeps the two sides apart: 5 and 6
        // give "— (5)" and "— (6)".
        QCOMPARE(shown.before, u"\u2014 (5)"_s);
        QCOMPARE(shown.after, u"\u2014 (6)"_s);
    }

    // In Chinese no field is named by an English word: every channel cell and
    // every field (and each text of a list) has its name in the catalogues.
    void chineseNamesEveryField_data() {
        // Only the Chinese languages are checked, since English names are made of English words.
        QTest::addColumn<int>("language");
        QTest::newRow("Simplified") << int(Language::Simplified);
        QTest::newRow("Traditional") << int(Language::Traditional);
    }
    void chineseNamesEveryField() {
        QFETCH(int, language);
        const auto lang = static_cast<UiLanguage>(language);
        // Columns 1 up to ColumnCount - 1 are checked; column 0 is not.
        for (int column = 1; column < ChannelColumns::ColumnCount; ++column) {
            const QString name = ChannelCells::spokenColumnIn(column, lang);
            QVERIFY2(!name.isEmpty() && !hasEnglishWord(name), qPrintable(name));
        }
        for (const RecordField& field : recordFields) {
            // Element -1 is checked as well as each index below elementCount, so both the name for
            // -1 and each element's name must pass.
            for (int element = -1; element < field.elementCount(); ++element) {
                const QString name = shownFieldName(field, element, lang);
                QVERIFY2(!name.isEmpty() && !hasEnglishWord(name), qPrintable(name));
            }
        }
    }
};

QTEST_MAIN(TestShownDifferences)
#include "test_shown_differences.moc"
