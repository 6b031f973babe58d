/*
 * Tests readUnitList, writeUnitList, numberedUnits and unitListEncodingNote with Qt data-driven
 * tests. Each _data slot fills a table, and the slot of the same name fetches one row at a time
 * and checks it. Accepted units are flattened into pipe-joined strings so a whole list compares in
 * one QCOMPARE. Refused rows are compared by their line numbers. The round-trip test feeds
 * writeUnitList's output back into readUnitList, and the English UI language is set first because
 * several checks look for English phrases.
 */
#include "core/i18n/ui_language.h"
#include "core/project/unit_list.h"

#include <QtTest>

using namespace mzc;

namespace {

// Wraps a literal as bytes, stopping at its first NUL; rows that need embedded NULs build
// QByteArray with an explicit length instead.
QByteArray utf8(const char* text) {
    return QByteArray(text);
}

} // namespace

class TestUnitList : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test function; the checks for phrases such as "read as GBK" or "not a
    // text file" match English text, so they depend on this.
    void initTestCase() { setUiLanguage(Language::English); }

    void reads_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("units"); // unit|id|start|end|info1|info2 of each accepted unit
        QTest::addColumn<QList<int>>("refusedLines");
        QTest::newRow("all columns") << utf8("Unit,ID code,Start code,End code,Info line 1,Info line 2\r\n"
                                             "07,107,A1,B2,UNIT 07,ACME SECURITY\r\n")
                                     << QStringList{QStringLiteral("07|107|A1|B2|UNIT 07|ACME SECURITY")}
                                     << QList<int>{};
        // Header names are expected to match in any order and letter case; columns missing from
        // the header come out empty, so each flattened row still has six fields.
        QTest::newRow("any order and case, some columns")
            << utf8("info line 1,UNIT,id CODE\n港口 1,north,0001\nsouth gate,south,0002\n")
            << QStringList{QStringLiteral("north|0001|||港口 1|"), QStringLiteral("south|0002|||south gate|")}
            << QList<int>{};
        QTest::newRow("lower-case DTMF letters become upper case")
            << utf8("Unit,Start code\nA,*abcd#\n") << QStringList{QStringLiteral("A||*ABCD#|||")}
            << QList<int>{};
        // The empty line and the row "," are expected to yield neither a unit nor a refusal, so
        // refusedLines stays empty.
        QTest::newRow("byte-order mark and blank rows")
            << utf8("\xEF\xBB\xBFUnit\n\n1\n,\n2\n")
            << QStringList{QStringLiteral("1|||||"), QStringLiteral("2|||||")} << QList<int>{};
        QTest::newRow("refused rows keep their line")
            << utf8("Unit,ID code,Info line 1\n"
                    "a,12E,x\n"                                // 2: E is no DTMF character
                    "b,12345678901,x\n"                        // 3: eleven digits, the field holds ten
                    "c,1,一二三四五六七八九十一二三四五六七\n" // 4: 34 bytes in a 32-byte line
                    ",2,x\n"                                   // 5: no unit name
                    "d,3,\xF0\x9F\x93\xBB\n"                   // 6: GBK cannot hold the emoji
                    "e,4,ok\n"                                 // 7: fine
                    "E,5,again\n"                              // 8: the unit e again
                    "f,4,same id\n"                            // 9: ID code 4 again
                    "g,\"6\n")                                 // 10: the quote never ends
            << QStringList{QStringLiteral("e|4|||ok|")} << QList<int>{2, 3, 4, 5, 6, 8, 9, 10};
    }
    // These rows all expect result.error to be empty, so per-row problems must land in refused
    // rather than failing the whole read.
    void reads() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, units);
        QFETCH(QList<int>, refusedLines);
        const UnitListReadResult result = readUnitList(text);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QStringList found;
        for (const UnitValues& u : result.units) {
            // Joins the six fields in the fixed order of the units column, so an empty field shows
            // as two adjacent pipes.
            found << QStringList{u.unit, u.idCode, u.startCode, u.endCode, u.infoLine1, u.infoLine2}.join(
                QLatin1Char('|'));
        }
        QCOMPARE(found, units);
        QList<int> lines;
        for (const UnitListRefusal& refusal : result.refused) {
            QVERIFY(!refusal.reason.isEmpty());
            lines << refusal.line;
        }
        QCOMPARE(lines, refusedLines);
    }

    void refusesTheWholeText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no Unit column") << utf8("ID code,Info line 1\n1,x\n");
        // Neither UTF-8 nor GBK: 0x81 0x7F is no GBK pair.
        QTest::newRow("neither UTF-8 nor GBK") << QByteArray("Unit\n\x81\x7F\xFF\n");
        // One byte past unitListMaxBytes of plain letters, so only the size can explain the
        // refusal.
        QTest::newRow("too large") << QByteArray(unitListMaxBytes + 1, 'a');
        QByteArray many("Unit\n");
        // n runs from 0 to unitListMaxRows inclusive, giving unitListMaxRows + 1 data rows after
        // the header, one more than the limit.
        for (int n = 0; n <= unitListMaxRows; ++n) {
            many += QByteArray::number(n) + '\n';
        }
        QTest::newRow("too many rows") << many;
    }
    void refusesTheWholeText() {
        QFETCH(QByteArray, text);
        // The file name is passed so every whole-text error can be checked to mention it.
        const UnitListReadResult result = readUnitList(text, QStringLiteral("FLEET.job.csv"));
        QVERIFY(!result.error.isEmpty());
        QVERIFY(result.units.isEmpty());
        // Every message names the file.
        QVERIFY2(result.error.contains(QLatin1String("FLEET.job.csv")), qPrintable(result.error));
    }

    // Spreadsheets on Chinese systems save "CSV" in GBK and "CSV UTF-8" with a
    // byte-order mark: each is read and said; what is no unit list is told so.
    void encodings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding"); // -1: refused
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("said"); // a part of the note, or of the refusal
        const QByteArray gbkName("\xB8\xDB\xBF\xDA"); // 港口 in GBK
        QTest::newRow("UTF-8") << QByteArray("Unit\r\n\xE6\xB8\xAF\xE5\x8F\xA3\r\n")
                               << int(UnitListEncoding::Utf8) << QStringLiteral("港口") << QString();
        QTest::newRow("UTF-8 with BOM")
            << QByteArray("\xEF\xBB\xBFUnit\r\n\xE6\xB8\xAF\xE5\x8F\xA3\r\n")
            << int(UnitListEncoding::Utf8WithBom) << QStringLiteral("港口") << QString();
        QTest::newRow("GBK") << QByteArray("Unit,Info line 1\r\n") + gbkName + "," + gbkName + "\r\n"
                             << int(UnitListEncoding::Gbk) << QStringLiteral("港口")
                             << QStringLiteral("read as GBK");
        QTest::newRow("plain ASCII is UTF-8")
            << QByteArray("Unit\n07\n") << int(UnitListEncoding::Utf8) << QStringLiteral("07") << QString();
        // A project file loaded by mistake: binary bytes and NULs.
        QByteArray project(848, '\xFF');
        // The explicit length 8 keeps the NUL bytes in the header; a plain literal would stop at
        // the first one.
        project.replace(0, 8, QByteArray("\x00\x00\x01\x02\x10\x20\x00\x00", 8));
        QTest::newRow("a project file") << project << -1 << QString() << QStringLiteral("not a text file");
        // The length 9 keeps the NUL between 0 and 7, which must be refused as not a text file.
        QTest::newRow("NUL in text") << QByteArray("Unit\n0\x007\n", 9) << -1 << QString()
                                     << QStringLiteral("not a text file");
        // The explicit length 10 keeps the interleaved NULs; the refusal must mention UTF-16.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFEU\x00n\x00i\x00t\x00", 10) << -1 << QString()
                                << QStringLiteral("UTF-16");
        // This text decodes but has no Unit header, so the refusal must be about the header; the
        // GBK row below expects the same message for GBK bytes.
        QTest::newRow("text without a Unit header")
            << QByteArray("name;id\nA;1\n") << -1 << QString()
            << QStringLiteral("no header row with a Unit column");
        QTest::newRow("GBK text without a Unit header")
            << gbkName + "\n" + gbkName + "\n" << -1 << QString()
            << QStringLiteral("no header row with a Unit column");
    }
    void encodings() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QFETCH(QString, unit);
        QFETCH(QString, said);
        const UnitListReadResult result = readUnitList(bytes, QStringLiteral("FLEET.job.csv"));
        // A negative encoding marks a row that must be refused: no units, and an error naming both
        // the expected phrase and the file.
        if (encoding < 0) {
            QVERIFY(result.units.isEmpty());
            QVERIFY2(result.error.contains(said), qPrintable(result.error));
            QVERIFY2(result.error.contains(QLatin1String("FLEET.job.csv")), qPrintable(result.error));
            return;
        }
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(int(result.encoding), encoding);
        QCOMPARE(result.units.size(), 1);
        QCOMPARE(result.units.front().unit, unit);
        const QString note = unitListEncodingNote(result, QStringLiteral("FLEET.job.csv"));
        // A note must appear exactly when one is expected, and when it does it must also name the
        // file.
        QCOMPARE(note.isEmpty(), said.isEmpty());
        QVERIFY2(note.contains(said) && (said.isEmpty() || note.contains(QLatin1String("FLEET.job.csv"))),
                 qPrintable(note));
    }

    // What is written reads back the same, quotes and commas included.
    void writesWhatItReads() {
        // The first info line holds a comma and double quotes, which must survive writing for the
        // read-back to split the row the same way. The second unit has only a name, so empty
        // columns must round-trip too.
        const QList<UnitValues> units{
            {QStringLiteral("07"), QStringLiteral("107"), QStringLiteral("A1"), QStringLiteral("#"),
             QStringLiteral("UNIT 07, \"north\""), QStringLiteral("港口物流")},
            {QStringLiteral("08"), {}, {}, {}, {}, {}},
        };
        const UnitListReadResult result = readUnitList(writeUnitList(units));
        QVERIFY(result.error.isEmpty());
        QVERIFY(result.refused.isEmpty());
        QCOMPARE(result.units, units);
    }

    void numbers_data() {
        QTest::addColumn<UnitNumbering>("numbering");
        QTest::addColumn<QStringList>("units"); // unit|id|info1|info2
        QTest::addColumn<bool>("refused");
        QTest::newRow("from 101") << UnitNumbering{3,
                                                   101,
                                                   1,
                                                   QStringLiteral("{n:02}"),
                                                   QStringLiteral("UNIT {n:02}"),
                                                   QStringLiteral("ACME")}
                                  << QStringList{QStringLiteral("01|101|UNIT 01|ACME"),
                                                 QStringLiteral("02|102|UNIT 02|ACME"),
                                                 QStringLiteral("03|103|UNIT 03|ACME")}
                                  << false;
        // n counts from 1 regardless of the start ID, while {id} inserts the ID code: 500, then
        // 500 + 10 = 510.
        QTest::newRow("step and id in a line")
            << UnitNumbering{2, 500, 10, QStringLiteral("R{n}"), QStringLiteral("ID {id}"), {}}
            << QStringList{QStringLiteral("R1|500|ID 500|"), QStringLiteral("R2|510|ID 510|")} << false;
        // Asking for zero units is refused as a whole.
        QTest::newRow("no units") << UnitNumbering{0, 101, 1, {}, {}, {}} << QStringList{} << true;
        // 9999999999 has ten digits; the second unit's ID, 10000000000, needs eleven, beyond the
        // ten the reads test allows, so the whole numbering is refused.
        QTest::newRow("ID code wider than the field")
            << UnitNumbering{2, 9999999999, 1, QStringLiteral("{n}"), {}, {}} << QStringList{} << true;
        // A unit template without {n} names every unit fixed, a duplicate, so nothing is produced.
        QTest::newRow("the same unit name twice")
            << UnitNumbering{2, 1, 1, QStringLiteral("fixed"), {}, {}} << QStringList{} << true;
    }
    void numbers() {
        QFETCH(UnitNumbering, numbering);
        QFETCH(QStringList, units);
        QFETCH(bool, refused);
        const UnitListReadResult result = numberedUnits(numbering);
        // A refusal shows only as a non-empty error, and every refused row expects an empty unit
        // list.
        QCOMPARE(!result.error.isEmpty(), refused);
        QStringList found;
        for (const UnitValues& u : result.units) {
            found << QStringList{u.unit, u.idCode, u.infoLine1, u.infoLine2}.join(QLatin1Char('|'));
        }
        QCOMPARE(found, units);
    }
};

// Runs the tests without a GUI application object; the moc include supplies the Q_OBJECT code for
// a class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestUnitList)
#include "test_unit_list.moc"
