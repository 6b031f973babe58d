// Key filters of the code boxes, the auto-dial memories and the information
// lines; the scan delay values and their up/down steps; the key list fallback.
#include "common/scripted_prompter.h"
#include "core/i18n/ui_language.h"
#include "core/records/auto_dial_memory.h"
#include "core/records/key_filters.h"
#include "core/records/key_functions.h"
#include "core/records/scan_delay.h"

#include <QtTest>

namespace mzc {

class TextRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Every DTMF key is accepted: the digits, A to D in either case (folded to upper case), star
    // and hash. Everything else yields nothing, including E, other letters, punctuation, blanks,
    // control characters and non-Latin text.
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
        const auto got = KeyFilters::dtmfCharacter(typed);
        // An empty result from the filter is mapped to an empty string, so the single result
        // column covers both accepted and discarded characters.
        QCOMPARE(got ? QString(*got) : QString(), result);
    }

    // The length column is the box's current text length and limit is its maximum. Once length
    // equals limit, a character is refused unless a selection exists, since the typed character
    // then replaces the selection. For example, '#' is accepted at 15 of 16 and refused at 16 of
    // 16. A selection does not let a non-DTMF character through.
    void codeBoxCharacter_data() {
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("result");
        QTest::newRow("below the limit") << QChar(u'a') << 9 << 10 << false << QStringLiteral("A");
        QTest::newRow("eleventh into the ID code") << QChar(u'5') << 10 << 10 << false << QString();
        QTest::newRow("eleventh with selection") << QChar(u'5') << 10 << 10 << true << QStringLiteral("5");
        QTest::newRow("seventeenth launch code") << QChar(u'#') << 16 << 16 << false << QString();
        QTest::newRow("sixteenth launch code") << QChar(u'#') << 15 << 16 << false << QStringLiteral("#");
        QTest::newRow("not DTMF with selection") << QChar(u'x') << 10 << 10 << true << QString();
    }
    void codeBoxCharacter() {
        QFETCH(QChar, typed);
        QFETCH(int, length);
        QFETCH(int, limit);
        QFETCH(bool, selection);
        QFETCH(QString, result);
        const auto got = KeyFilters::codeBoxCharacter(typed, length, limit, selection);
        QCOMPARE(got ? QString(*got) : QString(), result);
    }

    // The information line holds 32 characters: lengths 0 to 31 accept one more, and 32 refuses
    // unless a selection will be replaced. A length of 40 shows that text already past the limit
    // (pasted text) still refuses further input.
    void infoLineAccepts_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("accepts");
        QTest::newRow("empty") << 0 << false << true;
        QTest::newRow("32nd character") << 31 << false << true;
        QTest::newRow("33rd character") << 32 << false << false;
        QTest::newRow("33rd replacing a selection") << 32 << true << true;
        QTest::newRow("pasted beyond the limit") << 40 << false << false;
    }
    void infoLineAccepts() {
        QFETCH(int, length);
        QFETCH(bool, selection);
        QFETCH(bool, accepts);
        QCOMPARE(KeyFilters::infoLineAccepts(length, selection), accepts);
    }

    // Leading blanks are skipped and trailing text is ignored. A fraction rounds half to even (2.5
    // gives 2, 3.5 gives 4, 2.51 gives 3), and ".7" rounds to 1. Unparsable text gives 0. The
    // value is not clamped to the radio's range, so 301 stays 301, but a number too large for an
    // int saturates at the int maximum.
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
        QTest::newRow("beyond the radio's range") << QStringLiteral("301") << 301;
        QTest::newRow("beyond int") << QStringLiteral("99999999999999999999") << std::numeric_limits<int>::max();
    }
    void scanDelayValue() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ScanDelay::value(text), value);
    }

    // An empty, unparsable or negative text steps as if it held 0, and the result is formatted
    // without leading zeros. The upper bound is 300: a step up at 300 gives no change, and a value
    // above it such as 500 steps down to 299. A step down from 0 also gives no change.
    void scanDelayStep_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("result"); // empty: no change
        QTest::newRow("up from empty") << QString() << 1 << QStringLiteral("1");
        QTest::newRow("down from empty") << QString() << -1 << QString();
        QTest::newRow("up from typed value") << QStringLiteral("50") << 1 << QStringLiteral("51");
        QTest::newRow("down from typed value") << QStringLiteral("50") << -1 << QStringLiteral("49");
        QTest::newRow("leading zeros dropped") << QStringLiteral("007") << 1 << QStringLiteral("8");
        QTest::newRow("up at 300") << QStringLiteral("300") << 1 << QString();
        QTest::newRow("down at 300") << QStringLiteral("300") << -1 << QStringLiteral("299");
        QTest::newRow("down from above the range") << QStringLiteral("500") << -1 << QStringLiteral("299");
        QTest::newRow("up from abc") << QStringLiteral("abc") << 1 << QStringLiteral("1");
        QTest::newRow("up from negative") << QStringLiteral("-9") << 1 << QStringLiteral("1");
    }
    void scanDelayStep() {
        QFETCH(QString, text);
        QFETCH(int, delta);
        QFETCH(QString, result);
        // No change is an empty optional, which value_or turns into the empty string the rows
        // expect.
        QCOMPARE(ScanDelay::step(text, delta).value_or(QString()), result);
    }

    // Values 0 to 11 map to the list position with the same number. Any value outside that range,
    // whether above (12, 15) or below (-1), falls back to position 1.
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

    // The language column is an int cast to UiLanguage. The rows run 0 under the default name, 1
    // under English and 2 under Traditional. A memory holds at most 16 characters: 17 gives one
    // warning, while 16 or an empty memory gives none.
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
        // The interface language is global state, so the check must run after it is set.
        setUiLanguage(static_cast<UiLanguage>(language));
        // The prompter collects each message in shown instead of displaying it, so the test can
        // count and inspect the warnings.
        test::ScriptedPrompter prompter;
        checkAutoDialMemoryLength(memory, prompter);
        // The language is restored before any QCOMPARE, so a failing row cannot leave the next
        // rows in another language.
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

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(mzc::TextRulesTest)
#include "text_rules_test.moc"
