// What the code boxes, the auto-dial memories and the information lines take,
// typed or pasted, and what they say when they leave something out; the scan
// delay values, their range at OK and their up/down steps; the key list fallback.
#include "common/scripted_prompter.h"
#include "core/i18n/ui_language.h"
#include "core/records/auto_dial_memory.h"
#include "core/records/key_functions.h"
#include "core/records/scan_delay.h"
#include "core/records/text_entry.h"
#include "core/records/gbk_text.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace mzc {

namespace {

// Maps a row's field name to its TextFields entry; any other name gives autoDialMemory.
TextField textField(const QString& name) {
    return name == u"idCode"_s          ? TextFields::idCode
           : name == u"launchCode"_s    ? TextFields::launchCode
           : name == u"infoLine"_s      ? TextFields::infoLine
           : name == u"testFrequency"_s ? TextFields::testFrequency
                                        : TextFields::autoDialMemory;
}

} // namespace

class TextRulesTest : public QObject {
    Q_OBJECT

private slots:
    // In these rows the DTMF set is 0-9, A-D in either case (returned in upper case), * and #. E,
    // e and every other character give no character.
    void dtmfCharacter_data() {
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QString>("result"); // empty: discarded
        QTest::newRow("digit") << QChar(u'7') << QStringLiteral("7");
        QTest::newRow("zero") << QChar(u'0') << QStringLiteral("0");
        QTest::newRow("lower a") << QChar(u'a') << QStringLiteral("A");
        QTest::newRow("lower d") << QChar(u'd') << QStringLiteral("D");
        QTest::newRow("upper C") << QChar(u'C') << QStringLiteral("C");
        QTest::newRow("star") << QChar(u'*') << QStringLiteral("*");
        QTest::newRow("hash") << QChar(u'#') << QStringLiteral("#");
        QTest::newRow("lower e") << QChar(u'e') << QString();
        QTest::newRow("upper E") << QChar(u'E') << QString();
        QTest::newRow("z") << QChar(u'z') << QString();
        QTest::newRow("plus") << QChar(u'+') << QString();
        QTest::newRow("space") << QChar(u' ') << QString();
        QTest::newRow("enter") << QChar(u'\r') << QString();
        QTest::newRow("chinese") << QChar(u'码') << QString();
    }
    void dtmfCharacter() {
        QFETCH(QChar, typed);
        QFETCH(QString, result);
        const auto got = mzc::dtmfCharacter(typed);
        // got is an optional character, and no value is compared as an empty string.
        QCOMPARE(got ? QString(*got) : QString(), result);
    }

    // Text typed or pasted into a box: `kept` is the box's text apart from the
    // selection the entry replaces, so a selection shows as a shorter kept text.
    // Characters the box does not take are left out and named; an entry whose
    // rest does not fit is refused whole, never cut.
    void enterText_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QStringList>("leftOut");
        // The length counts only characters the box takes, so left-out characters never push an
        // entry over the limit.
        QTest::addColumn<int>("lengthWith"); // 0: the entry fits
        const QString ascii31(31, u'x');
        const QString chinese17 = QStringLiteral("一二三四五六七八九十甲乙丙丁戊己庚");
        const QStringList none;
        // Code boxes and auto-dial memories: DTMF characters, one byte each.
        QTest::newRow("below the limit") << u"idCode"_s << u"123456789"_s << u"a"_s << u"A"_s << none << 0;
        // The limits in these rows are 10 characters for the ID code, 16 for the launch code and
        // the auto-dial memory, 32 bytes for an information line and 9 characters for a test
        // frequency. Here 10 kept + 1 = 11 > 10, so nothing is taken.
        QTest::newRow("eleventh into the ID code")
            << u"idCode"_s << u"0123456789"_s << u"5"_s << u""_s << none << 11;
        // The selected character is already gone from kept, leaving 9, so the tenth fits.
        QTest::newRow("eleventh replacing a selection")
            << u"idCode"_s << u"012345689"_s << u"5"_s << u"5"_s << none << 0;
        QTest::newRow("seventeenth launch code")
            << u"launchCode"_s << u"0123456789ABCD*#"_s << u"#"_s << u""_s << none << 17;
        QTest::newRow("sixteenth launch code")
            << u"launchCode"_s << u"0123456789ABCD*"_s << u"#"_s << u"#"_s << none << 0;
        // x is left out even though there is room; nothing is too long, so lengthWith stays 0.
        QTest::newRow("not DTMF with a selection")
            << u"idCode"_s << u"012345678"_s << u"x"_s << u""_s << QStringList{u"x"_s} << 0;
        QTest::newRow("e into a code box")
            << u"launchCode"_s << u""_s << u"e"_s << u""_s << QStringList{u"e"_s} << 0;
        // E is not taken, even though A-D are.
        QTest::newRow("E into a code box")
            << u"launchCode"_s << u""_s << u"E"_s << u""_s << QStringList{u"E"_s} << 0;
        QTest::newRow("Chinese into a code box")
            << u"launchCode"_s << u""_s << u"码"_s << u""_s << QStringList{u"码"_s} << 0;
        QTest::newRow("emoji into a code box")
            << u"idCode"_s << u"1"_s << u"\U0001F600"_s << u""_s << QStringList{u"\U0001F600"_s} << 0;
        // Trace: 1, 2, a, b, *, #, 0, 1, 2, 3 are taken, with a and b upper-cased, making 10
        // characters. The refused -, x, -, x, E are named once each, in the order first seen.
        QTest::newRow("paste: every refused character named once")
            << u"launchCode"_s << u""_s << u"12ab-x*#01-x23E"_s << u"12AB*#0123"_s
            << QStringList{u"-"_s, u"x"_s, u"E"_s} << 0;
        // 19 DTMF characters > 16, so the whole paste is refused rather than its first 16 kept.
        QTest::newRow("19 characters pasted into a memory: refused, not cut")
            << u"autoDialMemory"_s << u""_s << u"0123456789ABCD*#123"_s << u""_s << none << 19;
        // e and f are refused; A, B, C, D, * and # make 6, and 10 + 6 = 16 fits exactly.
        QTest::newRow("paste into a memory after its text")
            << u"autoDialMemory"_s << u"0123456789"_s << u"abcdef*#"_s << u"ABCD*#"_s
            << QStringList{u"e"_s, u"f"_s} << 0;
        // x, x and y are refused and do not count. 10 + 6 = 16 fits, and x is named only once.
        QTest::newRow("refused characters do not count")
            << u"autoDialMemory"_s << u"0123456789"_s << u"xx12345y6"_s << u"123456"_s
            << QStringList{u"x"_s, u"y"_s} << 0;
        // Information lines: any GBK character, measured in the bytes it is stored as.
        QTest::newRow("32nd byte") << u"infoLine"_s << ascii31 << u"x"_s << u"x"_s << none << 0;
        // The kept 31 + x make 32 bytes, the limit; one more byte makes 33.
        QTest::newRow("33rd byte") << u"infoLine"_s << ascii31 + u"x"_s << u"y"_s << u""_s << none << 33;
        // A Chinese character takes two bytes: 31 + 2 = 33 is refused, while 30 + 2 = 32 below
        // fits.
        QTest::newRow("Chinese into the last byte")
            << u"infoLine"_s << ascii31 << u"中"_s << u""_s << none << 33;
        QTest::newRow("Chinese into the last two bytes")
            << u"infoLine"_s << ascii31.left(30) << u"中"_s << u"中"_s << none << 0;
        // 17 × 2 = 34 bytes; 16 × 2 = 32 fits.
        QTest::newRow("17 Chinese characters do not fit a line")
            << u"infoLine"_s << u""_s << chinese17 << u""_s << none << 34;
        QTest::newRow("16 Chinese characters fill a line")
            << u"infoLine"_s << u""_s << chinese17.left(16) << chinese17.left(16) << none << 0;
        // 15 × 2 = 30 kept bytes plus 3 entered makes 33.
        QTest::newRow("kept Chinese counts two bytes each")
            << u"infoLine"_s << chinese17.left(15) << u"abc"_s << u""_s << none << 33;
        // The test expects € to be stored in one byte, so 31 + 1 = 32 fits.
        QTest::newRow("the euro sign takes one byte")
            << u"infoLine"_s << ascii31 << u"€"_s << u"€"_s << none << 0;
        // Only the character outside GBK is left out; the rest is still entered.
        QTest::newRow("emoji left out, the rest taken")
            << u"infoLine"_s << u""_s << u"a\U0001F600b"_s << u"ab"_s << QStringList{u"\U0001F600"_s} << 0;
        // ß has no GBK code and is named; A and c are kept.
        QTest::newRow("character outside GBK")
            << u"infoLine"_s << u""_s << u"Aßc"_s << u"Ac"_s << QStringList{u"ß"_s} << 0;
        // A lone surrogate cannot be encoded and is named as it stands.
        QTest::newRow("lone surrogate") << u"infoLine"_s << u""_s << QString(QChar(0xD800)) << u""_s
                                        << QStringList{QString(QChar(0xD800))} << 0;
        // Information lines keep lower case; only the DTMF boxes upper-case.
        QTest::newRow("lower case stays in a line")
            << u"infoLine"_s << u""_s << u"abc"_s << u"abc"_s << none << 0;
        // A test frequency while it is edited: digits and the point, "ddd.ddddd".
        QTest::newRow("frequency digits")
            << u"testFrequency"_s << u"145."_s << u"12500"_s << u"12500"_s << none << 0;
        // "145." plus "12500" makes 9 characters, the limit. Here 9 + 1 = 10 is refused.
        QTest::newRow("tenth frequency character")
            << u"testFrequency"_s << u"145.12500"_s << u"1"_s << u""_s << none << 10;
        // The space and the unit letters are left out, and "145.125" is 7 characters.
        QTest::newRow("pasted frequency with a unit")
            << u"testFrequency"_s << u""_s << u"145.125 MHz"_s << u"145.125"_s
            << QStringList{u" "_s, u"M"_s, u"H"_s, u"z"_s} << 0;
        // All 11 characters are allowed, but they are too many together, so the whole paste is
        // refused.
        QTest::newRow("pasted frequency too long")
            << u"testFrequency"_s << u""_s << u"145.1250000"_s << u""_s << none << 11;
        // The point is the only separator taken, so the comma is named.
        QTest::newRow("comma as decimal point")
            << u"testFrequency"_s << u"145"_s << u","_s << u""_s << QStringList{u","_s} << 0;
    }
    void enterText() {
        QFETCH(QString, field);
        QFETCH(QString, kept);
        QFETCH(QString, entered);
        QFETCH(QString, accepted);
        QFETCH(QStringList, leftOut);
        QFETCH(int, lengthWith);
        const TextField target = textField(field);
        const TextEntry entry = mzc::enterText(target, kept, entered);
        QCOMPARE(entry.accepted, accepted);
        QCOMPARE(entry.leftOut, leftOut);
        // tooLong and a nonzero lengthWith go together. refused() is true on a length refusal or
        // on any left-out character.
        QCOMPARE(entry.tooLong, lengthWith > 0);
        QCOMPARE(entry.lengthWith, lengthWith);
        QCOMPARE(entry.refused(), lengthWith > 0 || !leftOut.isEmpty());
        // What a box then holds is what the image stores.
        const QString boxText = kept + entry.accepted;
        // In every row the box text after the entry must fit the field's width and hold only
        // characters GBK can encode. In the too-long rows accepted is empty, so only kept is
        // checked.
        QVERIFY(GbkText::storedLength(boxText) <= target.width);
        QVERIFY(!GbkText::firstUnencodable(boxText));
    }

    void refusalText_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("text");
        const QString tooLongForTheId = QStringLiteral("01234567890");
        // Language 0 is Simplified, 1 is English and 2 is Traditional. With nothing refused the
        // text is empty.
        QTest::newRow("nothing left out") << 1 << u"idCode"_s << u""_s << u"123"_s << u""_s;
        // 11 DTMF digits go into an empty box of 10 characters.
        QTest::newRow("code box full, Chinese") << 0 << u"idCode"_s << u""_s << tooLongForTheId
                                                << u"此栏最多 10 位，加上这次输入将有 11 位，因此未输入。"_s;
        QTest::newRow("code box full, English")
            << 1 << u"idCode"_s << u""_s << tooLongForTheId
            << u"This box holds at most 10 characters; with this entry it would hold 11, so it was not entered."_s;
        QTest::newRow("code box full, Traditional")
            << 2 << u"idCode"_s << u""_s << tooLongForTheId
            << u"此欄最多 10 位，加上這次輸入將有 11 位，因此未輸入。"_s;
        // 33 single-byte characters go into an empty line.
        QTest::newRow("line full, English") << 1 << u"infoLine"_s << u""_s << QString(33, u'x')
                                            << u"This box holds at most 32 bytes (a Chinese character takes "
                                               u"2); with this entry it would take 33, so "
                                               u"it was not entered."_s;
        // The kept 中 counts 2 bytes: 2 + 31 = 33.
        QTest::newRow("line full, Chinese")
            << 0 << u"infoLine"_s << u"中"_s << QString(31, u'x')
            << u"此栏最多 32 个字节（一个汉字占 2 个字节），加上这次输入将占 33 个字节，因此未输入。"_s;
        QTest::newRow("not GBK, English")
            << 1 << u"infoLine"_s << u""_s << u"ß"_s
            << u"The radio cannot store \"ß\" (GBK has no such character); it was not entered."_s;
        // ß appears twice but is named once, and two names switch the sentence to the plural.
        QTest::newRow("two not GBK, English")
            << 1 << u"infoLine"_s << u""_s << u"ßaøß"_s
            << u"The radio cannot store \"ß\", \"ø\" (GBK has no such characters); they were not entered."_s;
        QTest::newRow("not GBK, Chinese") << 0 << u"infoLine"_s << u""_s << u"ß"_s
                                          << u"“ß”无法存入对讲机（GBK 编码中没有这个字符），未输入。"_s;
        QTest::newRow("not GBK, Traditional") << 2 << u"infoLine"_s << u""_s << u"ß"_s
                                              << u"“ß”無法存入對講機（GBK 編碼中沒有這個字符），未輸入。"_s;
        // A single refused character takes the singular wording and lists the DTMF set.
        QTest::newRow("one not DTMF, English")
            << 1 << u"launchCode"_s << u""_s << u"e"_s
            << u"The character \"e\" is not allowed here; allowed: 0–9, A–D, *, #."_s;
        QTest::newRow("x and E, English")
            << 1 << u"autoDialMemory"_s << u""_s << u"12x3E"_s
            << u"The characters \"x\", \"E\" are not allowed here; allowed: 0–9, A–D, *, #."_s;
        QTest::newRow("x and E, Chinese") << 0 << u"autoDialMemory"_s << u""_s << u"12x3E"_s
                                          << u"此栏不能输入“x”、“E”；只能输入 0–9、A–D、* 和 #。"_s;
        QTest::newRow("x and E, Traditional") << 2 << u"autoDialMemory"_s << u""_s << u"12x3E"_s
                                              << u"此欄不能輸入“x”、“E”；只能輸入 0–9、A–D、* 和 #。"_s;
        // Both parts appear, the left-out part first: x is named, then 10 + 7 = 17 > 16.
        QTest::newRow("left out and too long, English")
            << 1 << u"autoDialMemory"_s << u"0123456789"_s << u"x1234567"_s
            << u"The character \"x\" is not allowed here; allowed: 0–9, A–D, *, #. This box holds at most 16 "
               u"characters; with this entry it would hold 17, so it was not entered."_s;
        // A control character is named by its U+ code instead of by itself.
        QTest::newRow("a line break is named by its code")
            << 1 << u"idCode"_s << u""_s << u"12\n"_s
            << u"The character \"U+000A\" is not allowed here; "
               u"allowed: 0–9, A–D, *, #."_s;
        // All ten letters are refused, but only the first eight are named, followed by the
        // ellipsis.
        QTest::newRow("many refused characters end in an ellipsis")
            << 0 << u"idCode"_s << u""_s << u"efghijklmn"_s
            << u"此栏不能输入“e”、“f”、“g”、“h”、“i”、“j”、“k”、“l”、…；只能输入 0–9、A–D、* 和 #。"_s;
        // The frequency limit is given with its ddd.ddddd pattern: 9 + 1 = 10.
        QTest::newRow("tenth frequency character, English")
            << 1 << u"testFrequency"_s << u"145.12500"_s << u"0"_s
            << u"This box holds at most 9 characters (ddd.ddddd); with this entry it would hold 10, so it "
               u"was not "
               u"entered."_s;
        QTest::newRow("tenth frequency character, Chinese")
            << 0 << u"testFrequency"_s << u"145.12500"_s << u"0"_s
            << u"此栏最多 9 个字符（ddd.ddddd），加上这次输入将有 10 个，因此未输入。"_s;
        // For a frequency box, the allowed set is the digits and the decimal point.
        QTest::newRow("frequency letter, Traditional")
            << 2 << u"testFrequency"_s << u"145"_s << u"k"_s << u"此欄不能輸入“k”；只能輸入 0–9 和小數點。"_s;
        QTest::newRow("frequency letters, English")
            << 1 << u"testFrequency"_s << u""_s << u"145,1k"_s
            << u"The characters \",\", \"k\" are not allowed here; allowed: 0–9 and the decimal point."_s;
    }
    void refusalText() {
        QFETCH(int, language);
        QFETCH(QString, field);
        QFETCH(QString, kept);
        QFETCH(QString, entered);
        QFETCH(QString, text);
        const TextField target = textField(field);
        setUiLanguage(static_cast<UiLanguage>(language));
        // The language is put back before comparing, because a failing QCOMPARE returns at once
        // and would leave it set for later tests.
        const QString got = mzc::refusalText(target, mzc::enterText(target, kept, entered));
        setUiLanguage(Language::Simplified);
        QCOMPARE(got, text);
    }

    // The leading number is read after any leading blanks, with trailing text ignored, and rounded
    // half to even: 2.5 → 2, 3.5 → 4, .7 → 1. Text with no number reads 0, and values past int are
    // held at int's maximum.
    void scanDelayValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("abc") << QStringLiteral("abc") << 0;
        QTest::newRow("whole") << QStringLiteral("120") << 120;
        QTest::newRow("leading zeros") << QStringLiteral("007") << 7;
        QTest::newRow("trailing text") << QStringLiteral("12s") << 12;
        QTest::newRow("leading blanks") << QStringLiteral("  45") << 45;
        QTest::newRow("half to even down") << QStringLiteral("2.5") << 2;
        QTest::newRow("half to even up") << QStringLiteral("3.5") << 4;
        QTest::newRow("above half") << QStringLiteral("2.51") << 3;
        QTest::newRow("below half") << QStringLiteral("2.49") << 2;
        QTest::newRow("fraction only") << QStringLiteral(".7") << 1;
        QTest::newRow("point alone") << QStringLiteral(".") << 0;
        QTest::newRow("negative") << QStringLiteral("-4") << -4;
        // value reads 301 as it is; only withinRange holds delays to 0..300.
        QTest::newRow("beyond the radio's range") << QStringLiteral("301") << 301;
        QTest::newRow("beyond int") << QStringLiteral("99999999999999999999") << std::numeric_limits<int>::max();
    }
    void scanDelayValue() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ScanDelay::value(text), value);
    }

    // OK stores a delay only when its value lies in 0..300.
    void scanDelayWithinRange_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("within");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("0") << u"0"_s << true;
        QTest::newRow("300") << u"300"_s << true;
        QTest::newRow("301") << u"301"_s << false;
        QTest::newRow("-1") << u"-1"_s << false;
        // The range is checked on the rounded value: 300.4 and 300.5 (half to even) become 300,
        // while 300.6 becomes 301.
        QTest::newRow("300.4 rounds to 300") << u"300.4"_s << true;
        QTest::newRow("300.6 rounds to 301") << u"300.6"_s << false;
        QTest::newRow("300.5, half to even") << u"300.5"_s << true;
        // abc reads 0, which lies in range.
        QTest::newRow("abc reads 0") << u"abc"_s << true;
        QTest::newRow("beyond int") << u"99999999999999999999"_s << false;
        // 65836 is 65536 + 300, so this row would pass if only the low 16 bits were checked.
        QTest::newRow("beyond 16 bits") << u"65836"_s << false;
    }
    void scanDelayWithinRange() {
        QFETCH(QString, text);
        QFETCH(bool, within);
        QCOMPARE(ScanDelay::withinRange(text), within);
    }

    void scanDelayOutOfRangeText_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // outOfRangeText puts the caption, as given, before the text in the current language.
        QTest::newRow("Chinese") << 0 << u"扫描接收恢复延时时间(秒)"_s
                                 << u"扫描接收恢复延时时间(秒)：只能是 0 到 300 秒。请改正后再按“确定”。"_s;
        QTest::newRow("English") << 1 << u"Scan launch delay time(S)"_s
                                 << u"Scan launch delay time(S): only 0 to 300 seconds can be stored. Correct it, "
                                    u"then press OK."_s;
        QTest::newRow("Traditional") << 2 << u"掃描接收恢復延時時間(秒)"_s
                                     << u"掃描接收恢復延時時間(秒)：只能是 0 到 300 秒。請改正後再按“確定”。"_s;
    }
    void scanDelayOutOfRangeText() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        setUiLanguage(static_cast<UiLanguage>(language));
        const QString got = ScanDelay::outOfRangeText(caption);
        setUiLanguage(Language::Simplified);
        QCOMPARE(got, text);
    }

    // delta is +1 or -1; an empty result means step returned no value.
    void scanDelayStep_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("result"); // empty: no change
        QTest::newRow("up from empty") << QString() << 1 << QStringLiteral("1");
        // Empty reads 0, the floor, so a step down gives nothing.
        QTest::newRow("down from empty") << QString() << -1 << QString();
        QTest::newRow("up from typed value") << QStringLiteral("50") << 1 << QStringLiteral("51");
        QTest::newRow("down from typed value") << QStringLiteral("50") << -1 << QStringLiteral("49");
        // 007 reads 7, and the result is written without leading zeros.
        QTest::newRow("leading zeros dropped") << QStringLiteral("007") << 1 << QStringLiteral("8");
        // 300 is the ceiling, so a step up gives nothing.
        QTest::newRow("up at 300") << QStringLiteral("300") << 1 << QString();
        QTest::newRow("down at 300") << QStringLiteral("300") << -1 << QStringLiteral("299");
        // A value above 300 is first brought to 300, so a step down gives 299.
        QTest::newRow("down from above the range") << QStringLiteral("500") << -1 << QStringLiteral("299");
        QTest::newRow("up from abc") << QStringLiteral("abc") << 1 << QStringLiteral("1");
        // A negative value is first brought to 0, so a step up gives 1, as it does for abc, which
        // reads 0.
        QTest::newRow("up from negative") << QStringLiteral("-9") << 1 << QStringLiteral("1");
    }
    void scanDelayStep() {
        QFETCH(QString, text);
        QFETCH(int, delta);
        QFETCH(QString, result);
        QCOMPARE(ScanDelay::step(text, delta).value_or(QString()), result);
    }

    // An empty delay (stored as 0) shows as 0; every other text as it is.
    void scanDelayShownText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Only the empty text changes; abc is neither parsed nor replaced.
        QTest::newRow("empty") << QString() << QStringLiteral("0");
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0");
        QTest::newRow("number") << QStringLiteral("120") << QStringLiteral("120");
        QTest::newRow("text kept") << QStringLiteral("abc") << QStringLiteral("abc");
    }
    void scanDelayShownText() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ScanDelay::shownText(text), shown);
    }

    // Values 0 to 11 are their own list position. Any value outside that range, above or below,
    // falls back to position 1.
    void keyListPosition_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("position");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("scan") << 6 << 6;
        QTest::newRow("last") << 11 << 11;
        QTest::newRow("12") << 12 << 1;
        QTest::newRow("15") << 15 << 1;
        QTest::newRow("-1") << -1 << 1;
    }
    void keyListPosition() {
        QFETCH(int, value);
        QFETCH(int, position);
        QCOMPARE(KeyFunctions::listPosition(value), position);
    }

    // A memory of more than 16 characters gives exactly one warning; 16 characters or an empty
    // memory give none.
    void autoDialMemoryLength_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("memory");
        QTest::addColumn<bool>("warned");
        QTest::newRow("16 characters") << 0 << QStringLiteral("0123456789ABCD*#") << false;
        QTest::newRow("17 characters") << 0 << QStringLiteral("0123456789ABCD*#1") << true;
        QTest::newRow("17 characters, English") << 1 << QStringLiteral("0123456789ABCD*#1") << true;
        QTest::newRow("17 characters, Traditional") << 2 << QStringLiteral("0123456789ABCD*#1") << true;
        QTest::newRow("empty") << 1 << QString() << false;
    }
    void autoDialMemoryLength() {
        QFETCH(int, language);
        QFETCH(QString, memory);
        QFETCH(bool, warned);
        setUiLanguage(static_cast<UiLanguage>(language));
        test::ScriptedPrompter prompter;
        checkAutoDialMemoryLength(memory, prompter);
        // Reset before the compares below, so that a failing compare cannot leave the language
        // set.
        setUiLanguage(Language::Simplified);
        QCOMPARE(prompter.shown.size(), warned ? 1 : 0);
        if (warned) {
            // The same Chinese text in every language, critical icon, no title of its own.
            QCOMPARE(prompter.shown[0].text, QStringLiteral("存储器只能存储16位！"));
            QCOMPARE(prompter.shown[0].type, MessageType::Critical);
            QCOMPARE(prompter.shown[0].title, QString());
        }
    }
};

} // namespace mzc

QTEST_GUILESS_MAIN(mzc::TextRulesTest)
#include "test_text_rules.moc"
