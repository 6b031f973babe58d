// Tone entry: the tone list, the key filter and the normalisation of typed
// CTCSS tones and DCS codes at the end of an edit.
#include "common/scripted_prompter.h"
#include "core/editor/channel_table.h"
#include "core/editor/tone_cell_edit.h"
#include "core/i18n/ui_language.h"

#include <QtTest>

using namespace mzc;

// Each test slot has a matching _data slot whose rows QtTest runs through it one by one, and every
// tone function here is called directly rather than through an editor widget.
class TestToneEntry : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls cleanup after every test function, so the language set in refusedText does not
    // carry on; endEdit and endCellEdit depend on Simplified, where the Off entry reads "关闭" and
    // the English "Off" is refused.
    void cleanup() { setUiLanguage(Language::Simplified); }

    void list() {
        const QStringList list = toneList(QStringLiteral("Off"));
        QCOMPARE(list.size(), 261);
        QCOMPARE(list.at(0), QStringLiteral("Off"));
        QCOMPARE(list.at(1), QStringLiteral("67.0"));
        QCOMPARE(list.at(13), QStringLiteral("100.0"));
        QCOMPARE(list.at(50), QStringLiteral("254.1"));
        QCOMPARE(list.at(51), QStringLiteral("D023N"));
        QCOMPARE(list.at(155), QStringLiteral("D754N"));
        QCOMPARE(list.at(156), QStringLiteral("D023I"));
        QCOMPARE(list.at(260), QStringLiteral("D754I"));
        QStringList unique = list;
        // removeDuplicates returns how many entries it dropped, so 0 means no tone appears twice.
        QCOMPARE(unique.removeDuplicates(), 0);
    }

    // An empty result column means the key is expected to be dropped (nullopt); otherwise it holds
    // the character that should come out.
    void keyFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result"); // empty: discarded
        for (const char c : QByteArrayView("0123456789.DNI")) {
            QTest::addRow("'%c' passes", c) << QString(QLatin1Char(c)) << QString(QLatin1Char(c));
        }
        QTest::newRow("d upper-cased") << "d" << "D";
        QTest::newRow("n upper-cased") << "n" << "N";
        QTest::newRow("i upper-cased") << "i" << "I";
        QTest::newRow("backspace passes") << "\b" << "\b";
        for (const char c : QByteArrayView("aAeEoOxXzZ,+-*/ ")) {
            QTest::addRow("'%c' discarded", c) << QString(QLatin1Char(c)) << QString();
        }
    }
    void keyFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        // Only the first character of each typed string is fed in, since the filter works one key
        // at a time.
        const auto out = toneKeyFilter(typed.at(0));
        QCOMPARE(out.has_value(), !result.isEmpty());
        if (out) {
            QCOMPARE(QString(*out), result);
        }
    }

    // Worked cases: "88.55" rounds to "88.6", while "254.15" and "66.9" lie outside 67.0 to 254.1
    // and keep the old tone. "100.1" is accepted even though it is not in the list. "D23N" is
    // padded to "D023N", "D0023N" loses its extra zero, and any all-octal code above 777 is
    // clamped to "D777N", however many digits it has.
    void endEdit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("position"); // -1: typed, not chosen
        QTest::addColumn<QString>("cell");  // "<keep>": the previous tone stays, "<off>": Off
        const QString keep = QStringLiteral("<keep>");
        QTest::newRow("100") << "100" << -1 << "100.0";
        QTest::newRow("67") << "67" << -1 << "67.0";
        QTest::newRow("254.1 upper limit") << "254.1" << -1 << "254.1";
        QTest::newRow("254.2 above") << "254.2" << -1 << keep;
        QTest::newRow("254.15 above") << "254.15" << -1 << keep;
        QTest::newRow("66.9 below") << "66.9" << -1 << keep;
        QTest::newRow("100.1 not in list") << "100.1" << -1 << "100.1";
        QTest::newRow("88.55 rounded") << "88.55" << -1 << "88.6";
        QTest::newRow("88.5N refused") << "88.5N" << -1 << keep;
        QTest::newRow("empty") << "" << -1 << keep;
        QTest::newRow("D23N") << "D23N" << -1 << "D023N";
        QTest::newRow("lower case pasted") << "d23n" << -1 << "D023N";
        QTest::newRow("D7I") << "D7I" << -1 << "D007I";
        QTest::newRow("D777N") << "D777N" << -1 << "D777N";
        QTest::newRow("D1000N above 777") << "D1000N" << -1 << "D777N";
        QTest::newRow("D12345670123456701234N above 777") << "D12345670123456701234N" << -1 << "D777N";
        QTest::newRow("D0023N extra zero dropped") << "D0023N" << -1 << "D023N";
        // A DCS code is octal: a digit 8 or 9 would reach the radio as another code.
        QTest::newRow("d8n not octal") << "d8n" << -1 << keep;
        QTest::newRow("D089N not octal") << "D089N" << -1 << keep;
        QTest::newRow("D999N not octal") << "D999N" << -1 << keep;
        QTest::newRow("D800N not octal") << "D800N" << -1 << keep;
        QTest::newRow("D09I not octal") << "D09I" << -1 << keep;
        QTest::newRow("D12345678901234567890N not octal") << "D12345678901234567890N" << -1 << keep;
        QTest::newRow("D023 no suffix") << "D023" << -1 << keep;
        QTest::newRow("DN no code") << "DN" << -1 << keep;
        QTest::newRow("D2.3N not digits") << "D2.3N" << -1 << keep;
        QTest::newRow("list D754I") << "D754I" << 260 << "D754I";
        QTest::newRow("list 88.5") << "88.5" << 9 << "88.5";
        QTest::newRow("list Off") << "关闭" << 0 << "<off>";
    }
    void endEdit() {
        QFETCH(QString, typed);
        QFETCH(int, position);
        QFETCH(QString, cell);
        // A position of -1 becomes nullopt, meaning the text was typed; any other value is the
        // list index the user picked.
        const auto result = endToneEdit(typed, position < 0 ? std::nullopt : std::optional<int>(position));
        if (cell == QLatin1String("<keep>")) {
            QVERIFY(!result.has_value());
        } else if (cell == QLatin1String("<off>")) {
            QVERIFY(result.has_value());
            QVERIFY(result->isOff());
        } else {
            QVERIFY(result.has_value());
            QCOMPARE(*result, Signalling::fromCode(cell));
        }
    }

    // A refused text is said with its cause and the forms the cell takes, in
    // the interface language.
    void refusedText_data() {
        // Each row sets the interface language, the text as typed and the start the message must
        // have; "d23" comes back as "D23", so the message quotes the upper-cased text.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("start");
        QTest::newRow("D028N digit 8")
            << int(Language::English) << "D028N"
            << "\"D028N\" is not a QT/DQT value: a DCS code has octal digits only, 0 to 7.\n";
        QTest::newRow("D008N digit 8")
            << int(Language::English) << "D008N"
            << "\"D008N\" is not a QT/DQT value: a DCS code has octal digits only, 0 to 7.\n";
        QTest::newRow("d23 no polarity")
            << int(Language::English) << "d23"
            << "\"D23\" is not a QT/DQT value: a DCS code ends in N (normal) or I (inverted).\n";
        QTest::newRow("D no digits")
            << int(Language::English) << "D"
            << "\"D\" is not a QT/DQT value: the digits of the DCS code are missing.\n";
        QTest::newRow("DI no digits")
            << int(Language::English) << "DI"
            << "\"DI\" is not a QT/DQT value: the digits of the DCS code are missing.\n";
        QTest::newRow("254.2 above")
            << int(Language::English) << "254.2"
            << "\"254.2\" is not a QT/DQT value: a CTCSS tone lies between 67.0 and 254.1.\n";
        QTest::newRow("66.9 below")
            << int(Language::English) << "66.9"
            << "\"66.9\" is not a QT/DQT value: a CTCSS tone lies between 67.0 and 254.1.\n";
        QTest::newRow("88.5N")
            << int(Language::English) << "88.5N"
            << "\"88.5N\" is not a QT/DQT value: it is neither a CTCSS tone nor a DCS code.\n";
        QTest::newRow("D2.3N")
            << int(Language::English) << "D2.3N"
            << "\"D2.3N\" is not a QT/DQT value: it is neither a CTCSS tone nor a DCS code.\n";
        QTest::newRow("Simplified")
            << int(Language::Simplified) << "D028N"
            << "亚音频“D028N”无效：DCS 代码只有八进制数字 0～7。\n请输入列表中的 CTCSS 亚音频";
        QTest::newRow("Traditional")
            << int(Language::Traditional) << "D23"
            << "亞音頻“D23”無效：DCS 代碼後面要加 N 或 I。\n請輸入列表中的 CTCSS 亞音頻";
    }
    void refusedText() {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(QString, start);
        // This changes the interface language for the whole program; cleanup puts Simplified back
        // after the test.
        setUiLanguage(static_cast<UiLanguage>(language));
        const QString text = toneRefusedText(typed);
        QVERIFY2(text.startsWith(start), qPrintable(text));
        // The way out: the accepted forms, with an example of each.
        QVERIFY2(text.contains(QStringLiteral("88.5")) && text.contains(QStringLiteral("D023N")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("N ")) && text.contains(QStringLiteral(" I")),
                 qPrintable(text));
    }

    // Ending the edit of a signalling cell: what it writes, and what it refuses
    // with a message (the cell keeps its tone).
    void endCellEdit_data() {
        // The result column holds a ToneEditResult as an int. The cell column is the text the cell
        // must show afterwards: for Unchanged and Refused it is still the earlier 88.5.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("cell");
        QTest::newRow("Off entry") << "关闭" << int(ToneEditResult::Written) << "关闭";
        QTest::newRow("D23N") << "D23N" << int(ToneEditResult::Written) << "D023N";
        QTest::newRow("list entry") << "D754I" << int(ToneEditResult::Written) << "D754I";
        QTest::newRow("100") << "100" << int(ToneEditResult::Written) << "100.0";
        QTest::newRow("empty keeps") << "" << int(ToneEditResult::Unchanged) << "88.5";
        // Text that is only spaces counts as empty: the cell is left alone and no message is
        // shown.
        QTest::newRow("spaces keep") << "  " << int(ToneEditResult::Unchanged) << "88.5";
        QTest::newRow("D028N refused") << "D028N" << int(ToneEditResult::Refused) << "88.5";
        QTest::newRow("254.2 refused") << "254.2" << int(ToneEditResult::Refused) << "88.5";
        // The language is Simplified here (see cleanup), so the English "Off" is neither the Off
        // entry nor a tone and is refused.
        QTest::newRow("Off in English refused") << "Off" << int(ToneEditResult::Refused) << "88.5";
    }
    void endCellEdit() {
        QFETCH(QString, text);
        QFETCH(int, result);
        QFETCH(QString, cell);
        ChannelTable table;
        ChannelRow row;
        // Row 3 gets a frequency and a known receive tone so that the cases that keep the old tone
        // have a fixed text to compare against.
        row.rxFrequency = row.txFrequency = QStringLiteral("450.00000");
        row.rxQtDqt = Signalling::fromCode(QStringLiteral("88.5"));
        table.setRow(3, row);
        test::ScriptedPrompter prompter;
        QCOMPARE(int(endToneCellEdit(table, 3, ChannelTable::RxQtDqtColumn, text, prompter)), result);
        QCOMPARE(table.cellText(3, ChannelTable::RxQtDqtColumn), cell);
        // A refused edit must show exactly one message, the same text toneRefusedText gives for
        // that input; every other result must show none.
        QCOMPARE(prompter.texts(),
                 result == int(ToneEditResult::Refused) ? QStringList{toneRefusedText(text)} : QStringList{});
    }

    // isDcsCode checks only the stored form: D, exactly three octal digits and an upper-case N or
    // I. Looser typed forms such as "D23N" or "d023n" fail here even though endToneEdit turns them
    // into this form.
    void dcsCodeForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("D023N") << "D023N" << true;
        QTest::newRow("D754I") << "D754I" << true;
        QTest::newRow("D000N") << "D000N" << true;
        QTest::newRow("D777I") << "D777I" << true;
        QTest::newRow("D089N digit 8") << "D089N" << false;
        QTest::newRow("D019I digit 9") << "D019I" << false;
        QTest::newRow("D800N first digit 8") << "D800N" << false;
        QTest::newRow("D23N two digits") << "D23N" << false;
        QTest::newRow("D0023N four digits") << "D0023N" << false;
        QTest::newRow("d023n lower case") << "d023n" << false;
        QTest::newRow("D023X polarity") << "D023X" << false;
        QTest::newRow("88.5") << "88.5" << false;
    }
    void dcsCodeForm() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(isDcsCode(text), accepted);
    }

    void listEntriesAreDcsCodes() {
        // Every DCS entry of the list passes the stored-form check (and so is octal).
        const QStringList list = toneList(QStringLiteral("Off"));
        // Position 51 is the first DCS entry (see list), and the loop runs to the end of the list.
        for (int position = 51; position < toneListSize; ++position) {
            QVERIFY2(isDcsCode(list.at(position)), qPrintable(list.at(position)));
        }
    }

    void listPositions_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("code");
        QTest::newRow("first CTCSS") << 1 << "67.0";
        QTest::newRow("first DCS N") << 51 << "D023N";
        QTest::newRow("last DCS I") << 260 << "D754I";
    }
    void listPositions() {
        QFETCH(int, position);
        QFETCH(QString, code);
        // A list index maps to the same Signalling that fromCode gives for the text at that index;
        // index 0 always gives Off.
        QCOMPARE(toneForListPosition(position), Signalling::fromCode(code));
        QVERIFY(toneForListPosition(0).isOff());
    }
};

// Runs the tests with a non-GUI application object, since none of these functions opens a window.
QTEST_GUILESS_MAIN(TestToneEntry)
#include "test_tone_entry.moc"
