// The state document: exact output, strict input.

#include "common/file_bytes.h"
#include "core/editor/editing_state.h"
#include "core/image/image_codec.h"
#include "core/project/project_file.h"
#include "core/project/state_document.h"
#include "common/image_fixtures.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace mzc;
using mzc::test::StateGenerator;

namespace {

// MZC_TEST_DATA is a string literal naming the fixture folder, prefixed to the file name.
QByteArray fixtureBytes(const char* name) {
    return mzc::test::readAll(QStringLiteral(MZC_TEST_DATA "/") + QLatin1String(name));
}

// The start-up document with one piece of text replaced (the first occurrence).
QByteArray startupWith(const QByteArray& from, const QByteArray& to) {
    // Only the first occurrence changes, which picks the target among texts repeated through the
    // document: "\"power\": null" hits channel 0, and "\"3\"" the third auto-dial memory, as the
    // refusal paths below confirm.
    QByteArray doc = mzc::test::startupDocument();
    const qsizetype at = doc.indexOf(from);
    Q_ASSERT(at >= 0);
    doc.replace(at, from.size(), to);
    return doc;
}

// The first channel of the start-up document in use, with one field replaced.
QByteArray channelWith(const QByteArray& key, const QByteArray& value) {
    // Indented like a channel of the start-up document, four spaces for the braces and six for the
    // keys, so the replaced document keeps its layout.
    QByteArray channel = "    {\n"
                         "      \"rxFrequency\": \"435.12500\",\n"
                         "      \"txFrequency\": \"435.12500\",\n"
                         "      \"rxQtDqt\": \"Off\",\n"
                         "      \"txQtDqt\": \"Off\",\n"
                         "      \"power\": 0,\n"
                         "      \"forbid\": 1,\n"
                         "      \"bandwidth\": 1,\n"
                         "      \"scan\": 1\n"
                         "    }";
    if (!key.isEmpty()) {
        // Matches the key and its value up to the next comma or line end; value is inserted as raw
        // JSON, so strings come quoted and numbers bare: ("power", "2") gives "\"power\": 2".
        const QRegularExpression re(QStringLiteral("\"%1\": [^,\\n]*").arg(QString::fromLatin1(key)));
        QString text = QString::fromUtf8(channel);
        text.replace(re,
                     QStringLiteral("\"%1\": %2").arg(QString::fromLatin1(key), QString::fromUtf8(value)));
        channel = text.toUtf8();
    }
    QByteArray doc = mzc::test::startupDocument();
    // The first channel whose rxFrequency is empty is channel 0 in the start-up document, which is
    // why the refusals below name channels[0].
    const QByteArray empty = "    {\n      \"rxFrequency\": \"\",";
    const qsizetype first = doc.indexOf(empty);
    // end points past the channel's closing "    }" (5 characters), so the whole block, braces
    // included, is replaced; the comma after it stays.
    const qsizetype end = doc.indexOf("    }", first) + 5;
    doc.replace(first, end - first, channel);
    return doc;
}

} // namespace

class TestStateDocument : public QObject {
    Q_OBJECT

private slots:
    // Byte for byte, so key order, indentation and line ends are all fixed.
    void startupDocumentIsExact() {
        StateSnapshot state;
        QCOMPARE(toStateDocument(state), mzc::test::startupDocument());
    }

    // The start-up document reads without error into a state that equals the default one and
    // encodes to the start-up image.
    void startupDocumentReadsBack() {
        StateSnapshot state;
        QCOMPARE(fromStateDocument(mzc::test::startupDocument(), state), std::optional<QString>());
        QCOMPARE(mzc::test::firstDifference(state, StateSnapshot()), QString());
        QCOMPARE(encodeImage(state).toByteArray(), mzc::test::startupImageBytes());
    }

    // The rich fixture opened as a project file must dump exactly as rich.json.
    void richFixtureDumpsAsWrittenByHand() {
        StateSnapshot state;
        QCOMPARE(int(ProjectFile::open(QStringLiteral(MZC_TEST_DATA "/rich.DAT"), state).error),
                 int(ProjectFile::ReadError::None));
        const QByteArray expected = fixtureBytes("rich.json");
        QVERIFY(!expected.isEmpty());
        const QByteArray actual = toStateDocument(state);
        // On a mismatch, comparing line by line reports the first differing line; the size check
        // after it catches extra or missing trailing lines.
        if (actual != expected) {
            const QList<QByteArray> a = actual.split('\n');
            const QList<QByteArray> e = expected.split('\n');
            for (int i = 0; i < std::min(a.size(), e.size()); ++i) {
                QCOMPARE(a[i], e[i]);
            }
            QCOMPARE(a.size(), e.size());
        }
        // Reading it back gives the same state, and its image the same image again.
        StateSnapshot again;
        QCOMPARE(fromStateDocument(expected, again), std::optional<QString>());
        QCOMPARE(mzc::test::firstDifference(again, state), QString());
        StateSnapshot decoded;
        // Encoding, decoding and encoding again must give the same image.
        decoded = decodeImage(encodeImage(again), decoded);
        QCOMPARE(encodeImage(decoded), encodeImage(again));
    }

    // 1000 random states (seed 77) must read back equal and write the same bytes a second time, so
    // writing and reading undo each other on each of these states.
    void randomStatesRoundTrip() {
        mzc::test::StateGenerator gen(77);
        for (int i = 0; i < 1000; ++i) {
            StateSnapshot source;
            gen.fill(source);
            const QByteArray doc = toStateDocument(source);
            StateSnapshot back;
            const auto error = fromStateDocument(doc, back);
            QVERIFY2(!error, qPrintable(error.value_or(QString())));
            QCOMPARE(mzc::test::firstDifference(back, source), QString());
            QCOMPARE(toStateDocument(back), doc);
        }
    }

    // Each document must read without error; the rows sit on the edges of what is allowed.
    void acceptedValues_data() {
        QTest::addColumn<QByteArray>("doc");
        QTest::newRow("start-up") << mzc::test::startupDocument();
        QTest::newRow("channel in use") << channelWith({}, {});
        // Frequencies take upper-case hex digits in each place; lower case is refused in
        // refusedValues.
        QTest::newRow("odd hex frequency digits") << channelWith("rxFrequency", "\"1A3.B5C7E\"");
        QTest::newRow("empty TX frequency") << channelWith("txFrequency", "\"\"");
        QTest::newRow("CTCSS 67.0") << channelWith("rxQtDqt", "\"67.0\"");
        // CTCSS values may drop the leading zero and reach 6553.5; 6553.6 is refused in
        // refusedValues.
        QTest::newRow("CTCSS .5") << channelWith("rxQtDqt", "\".5\"");
        QTest::newRow("CTCSS 0.5") << channelWith("rxQtDqt", "\"0.5\"");
        QTest::newRow("CTCSS 6553.5") << channelWith("rxQtDqt", "\"6553.5\"");
        // DCS codes are D, three octal digits and N or I, from D000 to D777.
        QTest::newRow("DCS D754I") << channelWith("txQtDqt", "\"D754I\"");
        QTest::newRow("DCS D777N") << channelWith("txQtDqt", "\"D777N\"");
        QTest::newRow("DCS D000I") << channelWith("rxQtDqt", "\"D000I\"");
        QTest::newRow("empty signalling") << channelWith("txQtDqt", "\"\"");
        // The first "power": null belongs to channel 0, which is not in use, so its fields are not
        // checked.
        QTest::newRow("empty channel fields ignored")
            << startupWith("\"power\": null", "\"power\": \"anything\"");
        // An unused channel is not checked even with a number as TX frequency.
        QTest::newRow("empty channel with a TX frequency ignored")
            << startupWith("\"txFrequency\": \"\"", "\"txFrequency\": 12");
        // timeOut accepts null and 0..39; 40 is refused in refusedValues.
        QTest::newRow("timeOut null") << startupWith("\"timeOut\": 1", "\"timeOut\": null");
        QTest::newRow("timeOut 39") << startupWith("\"timeOut\": 1", "\"timeOut\": 39");
        // model reaches 6 and txHightPower 255, the tops of their ranges.
        QTest::newRow("model 6") << startupWith("\"model\": 0", "\"model\": 6");
        QTest::newRow("txHightPower 255") << startupWith("\"txHightPower\": 208", "\"txHightPower\": 255");
        QTest::newRow("Chinese text") << startupWith("\"infoLine1\": \"\"", "\"infoLine1\": \"中文\"");
        // Texts up to the width of their field, counted in GBK bytes.
        QTest::newRow("idCode 10 bytes") << startupWith("\"idCode\": \"\"", "\"idCode\": \"0123456789\"");
        QTest::newRow("infoLine1 32 ASCII")
            << startupWith("\"infoLine1\": \"\"", "\"infoLine1\": \"" + QByteArray(32, 'x') + "\"");
        QTest::newRow("infoLine2 16 Chinese characters") << startupWith(
            "\"infoLine2\": \"\"", "\"infoLine2\": \"" + QString(16, QChar(0x4E2D)).toUtf8() + "\"");
        // 31 ASCII bytes plus the euro sign at one byte fill the 32 exactly.
        QTest::newRow("infoLine1 31 ASCII and the euro sign (one byte)")
            << startupWith("\"infoLine1\": \"\"", "\"infoLine1\": \"" + QByteArray(31, 'x') + "\u20ac\"");
        QTest::newRow("launchStartCode 16 bytes")
            << startupWith("\"launchStartCode\": \"1\"", "\"launchStartCode\": \"0123456789ABCDEF\"");
        QTest::newRow("autoDialMemory 7 Chinese and 2 ASCII")
            << startupWith("\"3\"", "\"" + QString(7, QChar(0x4E2D)).toUtf8() + "00\"");
        QTest::newRow("delay 300") << startupWith("\"scanReceiveDelayTime\": \"\"",
                                                  "\"scanReceiveDelayTime\": \"300\"");
        // Scan delays are strings holding a whole number in -32768..32767, the 16-bit signed
        // range.
        QTest::newRow("delay -32768")
            << startupWith("\"scanLaunchDelayTime\": \"\"", "\"scanLaunchDelayTime\": \"-32768\"");
        QTest::newRow("delay 32767") << startupWith("\"scanLaunchDelayTime\": \"\"",
                                                    "\"scanLaunchDelayTime\": \"32767\"");
        // A control character in a text is accepted.
        QTest::newRow("control character") << startupWith("\"idCode\": \"\"", "\"idCode\": \"\\u0000\"");
        // Reformatted by Qt in compact form with keys sorted, as QJsonObject stores them, so
        // neither whitespace nor key order matters on input.
        QTest::newRow("compact formatting")
            << QJsonDocument::fromJson(mzc::test::startupDocument()).toJson(QJsonDocument::Compact);
    }
    void acceptedValues() {
        QFETCH(QByteArray, doc);
        StateSnapshot state;
        const auto error = fromStateDocument(doc, state);
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
    }

    // Each refused document comes with its exact message; one ending in a space is only the start,
    // for parser details that follow it.
    void refusedValues_data() {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << QByteArray("{") << "document: not valid JSON: ";
        QTest::newRow("empty input") << QByteArray() << "document: not valid JSON: ";
        // A top-level array is refused by type before any key is looked at.
        QTest::newRow("an array") << QByteArray("[]") << "document: expected an object, not array";
        QTest::newRow("unknown top key")
            << startupWith("\"version\": 1,", "\"version\": 1, \"extra\": 0,") << "extra: unknown key";
        // Messages begin with the path of the offending value, or "document" when the whole input
        // is at fault.
        QTest::newRow("missing top key") << startupWith("\"version\": 1,", "") << "version: missing";
        // A repeated key is refused instead of one of its values being kept.
        QTest::newRow("duplicate key") << startupWith("\"version\": 1,", "\"version\": 1, \"version\": 1,")
                                       << "document: the key \"version\" appears twice in one object";
        QTest::newRow("wrong format")
            << startupWith("mzc216-state", "other") << "format: \"other\" is not \"mzc216-state\"";
        QTest::newRow("wrong version")
            << startupWith("\"version\": 1", "\"version\": 2") << "version: 2 is not supported (only 1)";
        // Deletes the first unused channel block with its trailing comma, leaving 15.
        QTest::newRow("15 channels")
            << startupWith("    {\n      \"rxFrequency\": \"\",\n      \"txFrequency\": \"\",\n      "
                           "\"rxQtDqt\": \"\",\n"
                           "      \"txQtDqt\": \"\",\n      \"power\": null,\n      \"forbid\": null,\n"
                           "      \"bandwidth\": null,\n      \"scan\": null\n    },\n",
                           "")
            << "channels: expected 16 channels, not 15";
        QTest::newRow("signalling D99N") << channelWith("rxQtDqt", "\"D99N\"")
                                         << "channels[0].rxQtDqt: \"D99N\" is not a signalling value";
        QTest::newRow("signalling d023n") << channelWith("txQtDqt", "\"d023n\"")
                                          << "channels[0].txQtDqt: \"d023n\" is not a signalling value";
        QTest::newRow("signalling 88")
            << channelWith("txQtDqt", "\"88\"") << "channels[0].txQtDqt: \"88\" is not a signalling value";
        QTest::newRow("signalling 6553.6") << channelWith("txQtDqt", "\"6553.6\"")
                                           << "channels[0].txQtDqt: \"6553.6\" is not a signalling value";
        QTest::newRow("signalling off")
            << channelWith("txQtDqt", "\"off\"") << "channels[0].txQtDqt: \"off\" is not a signalling value";
        QTest::newRow("signalling 关闭") << channelWith("txQtDqt", "\"关闭\"")
                                         << "channels[0].txQtDqt: \"关闭\" is not a signalling value";
        // A frequency needs three characters before the point; two, lower-case hex and a comma are
        // refused.
        QTest::newRow("frequency 43.12500")
            << channelWith("rxFrequency", "\"43.12500\"")
            << "channels[0].rxFrequency: \"43.12500\" is not a frequency (ddd.ddddd)";
        QTest::newRow("frequency lower-case hex")
            << channelWith("txFrequency", "\"43a.12500\"")
            << "channels[0].txFrequency: \"43a.12500\" is not a frequency (ddd.ddddd)";
        QTest::newRow("frequency 435,12500")
            << channelWith("txFrequency", "\"435,12500\"")
            << "channels[0].txFrequency: \"435,12500\" is not a frequency (ddd.ddddd)";
        // Types are checked before formats: a JSON number where a string belongs gets its own
        // message.
        QTest::newRow("frequency a number") << channelWith("rxFrequency", "435.125")
                                            << "channels[0].rxFrequency: expected a string, not number";
        // Channel options are 0 or 1 and must be integers once the channel is in use; null, true
        // and 1.0 are each refused.
        QTest::newRow("option 2") << channelWith("power", "2") << "channels[0].power: 2 is outside 0..1";
        QTest::newRow("option null in use")
            << channelWith("scan", "null") << "channels[0].scan: expected an integer, not null";
        QTest::newRow("option true") << channelWith("forbid", "true")
                                     << "channels[0].forbid: expected an integer, not boolean";
        QTest::newRow("option 1.0") << channelWith("bandwidth", "1.0")
                                    << "channels[0].bandwidth: expected an integer, not number";
        // Renaming a key of channel 0 is reported as the unknown new key, not as the missing old
        // one.
        QTest::newRow("channel key missing")
            << startupWith("      \"scan\": null\n", "      \"scanX\": null\n")
            << "channels[0].scanX: unknown key";
        // Each range refusal gives the value and the allowed range; the rows below test one past
        // each edge.
        QTest::newRow("model 7") << startupWith("\"model\": 0", "\"model\": 7")
                                 << "functionSettings.model: 7 is outside 0..6";
        QTest::newRow("model -1") << startupWith("\"model\": 0", "\"model\": -1")
                                  << "functionSettings.model: -1 is outside 0..6";
        QTest::newRow("timeOut 40") << startupWith("\"timeOut\": 1", "\"timeOut\": 40")
                                    << "functionSettings.timeOut: 40 is outside 0..39";
        QTest::newRow("language missing")
            << startupWith("    \"language\": 1,\n", "") << "functionSettings.language: missing";
        QTest::newRow("voxGbin 11") << startupWith("\"voxGbin\": 1", "\"voxGbin\": 11")
                                    << "optionalFunctions.voxGbin: 11 is outside 0..10";
        QTest::newRow("retraceTimeA 92") << startupWith("\"retraceTimeA\": 1", "\"retraceTimeA\": 92")
                                         << "optionalFunctions.retraceTimeA: 92 is outside 0..91";
        QTest::newRow("preferredChannel 16")
            << startupWith("\"preferredChannel\": 1", "\"preferredChannel\": 16")
            << "optionalFunctions.preferredChannel: 16 is outside 0..15";
        QTest::newRow("firstDigitDelay 19")
            << startupWith("\"firstDigitDelay\": 0", "\"firstDigitDelay\": 19")
            << "optionalFunctions.firstDigitDelay: 19 is outside 0..18";
        QTest::newRow("groupCallCode 7") << startupWith("\"groupCallCode\": 0", "\"groupCallCode\": 7")
                                         << "optionalFunctions.groupCallCode: 7 is outside 0..6";
        // 2^64 - 1 is reported as written, not wrapped into the range.
        QTest::newRow("huge number")
            << startupWith("\"dKeySetting\": 1", "\"dKeySetting\": 18446744073709551615")
            << "optionalFunctions.dKeySetting: 18446744073709551615 is outside 0..16";
        QTest::newRow("delay as a number")
            << startupWith("\"scanLaunchDelayTime\": \"\"", "\"scanLaunchDelayTime\": 5")
            << "optionalFunctions.scanLaunchDelayTime: expected a string, not number";
        // Removes the last memory and the comma after "7", keeping the JSON valid with 7 entries.
        QTest::newRow("7 memories") << startupWith("      \"8\"\n", "").replace("\"7\",\n", "\"7\"\n")
                                    << "optionalFunctions.autoDialMemory: expected 8 memories, not 7";
        QTest::newRow("memory not a string")
            << startupWith("\"3\"", "3")
            << "optionalFunctions.autoDialMemory[2]: expected a string, not number";
        // The escaped surrogate pair makes one character, U+1F600, which has no GBK code; the
        // message shows the character and its code point.
        QTest::newRow("character without GBK code")
            << startupWith("\"idCode\": \"\"", "\"idCode\": \"A\\ud83d\\ude00\"")
            << "optionalFunctions.idCode: the character \"\U0001F600\" (U+1F600) cannot be stored in the "
               "image (it has no GBK code)";
        // Digits 8 and 9 get a message of their own that explains DCS codes are octal.
        QTest::newRow("DCS D089N not octal") << channelWith("txQtDqt", "\"D089N\"")
                                             << "channels[0].txQtDqt: \"D089N\" is not a signalling value (a "
                                                "DCS code has three octal digits, 0 to 7)";
        QTest::newRow("DCS D800I not octal") << channelWith("rxQtDqt", "\"D800I\"")
                                             << "channels[0].rxQtDqt: \"D800I\" is not a signalling value (a "
                                                "DCS code has three octal digits, 0 to 7)";
        QTest::newRow("idCode 11 bytes") << startupWith("\"idCode\": \"\"", "\"idCode\": \"0123456789A\"")
                                         << "optionalFunctions.idCode: \"0123456789A\" takes 11 bytes in "
                                            "GBK, the field holds 10 (a character "
                                            "outside ASCII takes two)";
        // 5 Chinese characters at 2 bytes and 1 digit make 11 bytes, one over the 10.
        QTest::newRow("idCode 5 Chinese and 1 ASCII")
            << startupWith("\"idCode\": \"\"", "\"idCode\": \"中文中文中1\"")
            << "optionalFunctions.idCode: \"中文中文中1\" takes 11 bytes in GBK, the field holds 10 (a "
               "character "
               "outside ASCII takes two)";
        QTest::newRow("infoLine1 40 characters")
            << startupWith("\"infoLine1\": \"\"", "\"infoLine1\": \"" + QByteArray(40, 'i') + "\"")
            << QString::fromUtf8(
                   "embeddedInfo.infoLine1: \"" + QByteArray(40, 'i') +
                   "\" takes 40 bytes in GBK, the field holds 32 (a character outside ASCII takes two)");
        // 31 ASCII bytes and one Chinese character at two make 33, one over 32.
        QTest::newRow("infoLine2 31 ASCII and a Chinese character")
            << startupWith("\"infoLine2\": \"\"", "\"infoLine2\": \"" + QByteArray(31, 'x') + "中\"")
            << QString::fromUtf8(
                   "embeddedInfo.infoLine2: \"" + QByteArray(31, 'x') +
                   "中\" takes 33 bytes in GBK, the field holds 32 (a character outside ASCII takes two)");
        QTest::newRow("launchEndCode 17 bytes")
            << startupWith("\"launchEndCode\": \"2\"", "\"launchEndCode\": \"0123456789ABCDEF0\"")
            << "optionalFunctions.launchEndCode: \"0123456789ABCDEF0\" takes 17 bytes in GBK, the field "
               "holds 16 "
               "(a character outside ASCII takes two)";
        QTest::newRow("autoDialMemory 17 bytes")
            << startupWith("\"4\"", "\"01234567890123456\"")
            << "optionalFunctions.autoDialMemory[3]: \"01234567890123456\" takes 17 bytes in GBK, the field "
               "holds "
               "16 (a character outside ASCII takes two)";
        // Each text is refused with the same message: out of range by one (32768, -32769), a
        // fraction, a leading blank or plus, a unit, a lone minus, letters, and 20 digits.
        for (const QByteArray delay :
             {"hello", "abc é", "32768", "-32769", "1.5", " 5", "+5", "5s", "-", "99999999999999999999"}) {
            QTest::addRow("delay %s", delay.constData())
                << startupWith("\"scanReceiveDelayTime\": \"\"",
                               "\"scanReceiveDelayTime\": \"" + delay + "\"")
                << QString::fromUtf8(
                       "optionalFunctions.scanReceiveDelayTime: \"" + delay +
                       "\" is not a scan delay (empty, or a whole number of seconds -32768..32767)");
        }
        // The object and seven arrays make 8 levels, which are read, so the unknown key is what is
        // refused; one more array exceeds the limit before any key is looked at.
        QTest::newRow("nested 8 levels is read (and its key refused)")
            << QByteArray("{\"a\": [[[[[[[0]]]]]]]}") << "a: unknown key";
        QTest::newRow("nested 9 levels") << QByteArray("{\"a\": [[[[[[[[0]]]]]]]]}")
                                         << "document: nested deeper than 8 levels (a state document has 3)";
        // Objects count toward the same nesting limit as arrays.
        QTest::newRow("nested objects 9 levels")
            << QByteArray("{\"a\":{\"a\":{\"a\":{\"a\":{\"a\":{\"a\":{\"a\":{\"a\":{\"a\":{}}}}}}}}}}")
            << "document: nested deeper than 8 levels (a state document has 3)";
        // A number beyond the range of a double is a parse error, not infinity, in either sign.
        QTest::newRow("number beyond a double")
            << startupWith("\"version\": 1", "\"version\": 1e400")
            << "document: not valid JSON: number overflow parsing '1e400'";
        QTest::newRow("negative number beyond a double")
            << startupWith("\"pf1\": 10", "\"pf1\": -1.5e999")
            << "document: not valid JSON: number overflow parsing '-1.5e999'";
        // The two bytes do not form valid UTF-8, which the parser refuses.
        QTest::newRow("invalid UTF-8")
            << startupWith("\"idCode\": \"\"", "\"idCode\": \"\xC3\x28\"") << "document: not valid JSON: ";
        QTest::newRow("pf1 12") << startupWith("\"pf1\": 10", "\"pf1\": 12")
                                << "keySettings.pf1: 12 is outside 0..11";
        QTest::newRow("info line not a string") << startupWith("\"infoLine2\": \"\"", "\"infoLine2\": []")
                                                << "embeddedInfo.infoLine2: expected a string, not array";
        // Replaces the first test pair's empty TX frequency; test frequencies follow the channel
        // format.
        QTest::newRow("test frequency malformed")
            << startupWith("\"rxFrequency\": \"\",\n      \"txFrequency\": \"\"\n    }",
                           "\"rxFrequency\": \"\",\n      \"txFrequency\": \"1.0\"\n    }")
            << "testFrequencies[0].txFrequency: \"1.0\" is not a frequency (ddd.ddddd)";
        QTest::newRow("txLowPower 256") << startupWith("\"txLowPower\": 92", "\"txLowPower\": 256")
                                        << "powerCalibration.txLowPower: 256 is outside 0..255";
        // Two replacements wrap the object in an array, so the message names the type found.
        QTest::newRow("powerCalibration not an object")
            << startupWith("\"powerCalibration\": {", "\"powerCalibration\": [{")
                   .replace("\"txLowPower\": 92\n  }", "\"txLowPower\": 92\n  }]")
            << "powerCalibration: expected an object, not array";
    }
    void refusedValues() {
        QFETCH(QByteArray, doc);
        QFETCH(QString, message);
        StateSnapshot state;
        // A random state (seed 1) rather than the default one, so a refusal that wrote any value
        // into it would show in the comparisons below.
        StateGenerator(1).fill(state);
        const QByteArray before = toStateDocument(state);
        const StateSnapshot values = state;
        const auto error = fromStateDocument(doc, state);
        QVERIFY(error.has_value());
        // A trailing space marks a message of which only the start is fixed, since the parser's
        // detail follows it.
        if (message.endsWith(u' ')) {
            QVERIFY2(error->startsWith(message), qPrintable(*error));
        } else {
            QCOMPARE(*error, message);
        }
        // Every message is one line.
        QVERIFY(!error->contains(u'\n'));
        // The state is untouched.
        QCOMPARE(toStateDocument(state), before);
        // Compared both as a document and field by field.
        QCOMPARE(state, values);
    }

    // Untrusted input: every refusal is one short line, whatever the size of the
    // input, and the reader never crashes or holds what it cannot use.
    void inputBounds_data() {
        // Each input is large; the refusal must start with the given text, stay under 300
        // characters and fit on one line, so long values are cut.
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<QString>("message"); // the start of the message
        const QByteArray huge(10 * 1024 * 1024, 'x');
        // 10 MiB of text is refused on size by the 1 MiB limit, not on the width of the field.
        QTest::newRow("10 MB infoLine1")
            << startupWith("\"infoLine1\": \"\"", "\"infoLine1\": \"" + huge + "\"")
            << "document: larger than 1048576 bytes (1 MiB), more than any state document takes";
        // The start-up document padded with blanks to 1048577 bytes, one over the limit: blanks
        // count toward the size.
        QTest::newRow("1 MiB and one byte of blanks")
            << mzc::test::startupDocument() +
                   QByteArray(1024 * 1024 + 1 - mzc::test::startupDocument().size(), ' ')
            << "document: larger than 1048576 bytes";
        // 47600 open brackets without any close are refused on depth, so depth is checked while
        // reading, before the input is known to be incomplete.
        QTest::newRow("47600 levels") << QByteArray(47600, '[') << "document: nested deeper than 8 levels";
        // A million '{' fail as JSON before depth 9: a '{' cannot stand where a key must follow.
        QTest::newRow("1000000 levels of objects")
            << QByteArray(1000000, '{') << "document: not valid JSON: ";
        // The limit holds for a value deep inside an otherwise valid document.
        QTest::newRow("deep inside a valid document")
            << startupWith("\"version\": 1,", "\"version\": 1, \"extra\": " + QByteArray(200000, '[') + ",")
            << "document: nested deeper than 8 levels";
        // 1 followed by a million zeros overflows; the message quotes only the start of the
        // number.
        QTest::newRow("a million digits")
            << startupWith("\"version\": 1", "\"version\": 1" + QByteArray(1000000, '0'))
            << "document: not valid JSON: number overflow parsing '1000000000";
        // The same kind of digits with a huge negative exponent round to 0.0 without error, and
        // the version check then refuses it.
        QTest::newRow("a million digits and an exponent")
            << startupWith("\"version\": 1", "\"version\": 0." + QByteArray(500000, '1') + "e-99999")
            << "version: 0.0 is not supported";
        // A long text is quoted by its first 60 characters and an ellipsis, while the byte count
        // still covers all 800000.
        QTest::newRow("800 KB infoLine1")
            << startupWith("\"infoLine1\": \"\"", "\"infoLine1\": \"" + QByteArray(800000, 'y') + "\"")
            << QString::fromUtf8("embeddedInfo.infoLine1: \"" + QByteArray(60, 'y') +
                                 "…\" takes 800000 bytes in GBK, the field holds 32");
        // Keys are cut the same way, in the unknown-key and duplicate-key messages.
        QTest::newRow("500 KB unknown key")
            << startupWith("\"version\": 1,", "\"version\": 1, \"" + QByteArray(500000, 'k') + "\": 0,")
            << QString::fromUtf8(QByteArray(60, 'k') + "…: unknown key");
        QTest::newRow("500 KB duplicate key")
            << startupWith("\"version\": 1,", "\"" + QByteArray(500000, 'k') + "\": 0, \"" +
                                                  QByteArray(500000, 'k') + "\": 0, \"version\": 1,")
            << QString::fromUtf8("document: the key \"" + QByteArray(60, 'k') +
                                 "…\" appears twice in one object");
        // The 800 KB literal is not echoed in full; the message stays within the 300-character
        // bound.
        QTest::newRow("800 KB invalid literal")
            << QByteArray("{\"format\": t") + QByteArray(800000, 'r') + "ue}"
            << "document: not valid JSON: ";
        // "D" and 59 digits make 60 characters before the ellipsis.
        QTest::newRow("a signalling text of 500 KB")
            << channelWith("rxQtDqt", "\"D" + QByteArray(500000, '1') + "N\"")
            << QString::fromUtf8("channels[0].rxQtDqt: \"D" + QByteArray(59, '1') +
                                 "…\" is not a signalling value");
        // 60001 keys in one object, far past the limit of 64.
        QByteArray manyKeys = "{";
        for (int k = 0; k < 60000; ++k) {
            manyKeys += "\"k" + QByteArray::number(k) + "\":0,";
        }
        manyKeys += "\"end\":0}";
        QTest::newRow("60000 keys in one object")
            << manyKeys
            << "document: an object with more than 64 keys (a state document has at most 27 in one object)";
    }
    void inputBounds() {
        QFETCH(QByteArray, doc);
        QFETCH(QString, message);
        // Guards that each row is really large.
        QVERIFY(doc.size() > 1000);
        StateSnapshot state;
        const QByteArray before = toStateDocument(state);
        const auto error = fromStateDocument(doc, state);
        QVERIFY(error.has_value());
        QVERIFY2(error->startsWith(message), qPrintable(error->left(300)));
        QVERIFY2(error->size() < 300, qPrintable(error->left(300)));
        QVERIFY(!error->contains(u'\n'));
        // A refused input leaves the state as it was.
        QCOMPARE(toStateDocument(state), before);
    }

    // Reading model also sets confirmedModelIndex, which the document does not hold.
    void bandSetsTheConfirmedIndex() {
        StateSnapshot state;
        QCOMPARE(fromStateDocument(startupWith("\"model\": 0", "\"model\": 4"), state),
                 std::optional<QString>());
        QCOMPARE(state.functionSettings.model, 4);
        QCOMPARE(state.functionSettings.confirmedModelIndex, 4);
    }

    // The channel list is shown in Simplified Chinese, yet the document writes off signalling as
    // "Off" and no Chinese word at all.
    void offIsOffWhateverTheLanguage() {
        EditingState state;
        std::array<ChannelRow, 16> rows{};
        rows[0].rxFrequency = QStringLiteral("435.00000");
        rows[0].txFrequency = QStringLiteral("435.00000");
        rows[0].rxQtDqt = Signalling::off();
        rows[0].txQtDqt = Signalling::fromCode(QStringLiteral("88.5"));
        state.channels.setRows(rows);
        state.channels.setListTexts(ChannelListTexts::simplifiedChinese());
        const QByteArray doc = toStateDocument(state.snapshot());
        QVERIFY(doc.contains("\"rxQtDqt\": \"Off\""));
        QVERIFY(!doc.contains("关闭"));
    }
};

QTEST_GUILESS_MAIN(TestStateDocument)
#include "test_state_document.moc"
