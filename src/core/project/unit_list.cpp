/*
 * Turns unit-list bytes into checked unit values, writes units back as CSV, and builds units from
 * a numbering rule. readUnitList refuses the whole file for its size, a UTF-16 byte-order mark or
 * control bytes, then decodes it as UTF-8, or as GBK if that fails, and parses it as CSV within
 * the row and field limits. It maps header names to columns and turns each data row into a
 * UnitValues. checkUnit then normalises each value and RepeatCheck rejects repeated names and ID
 * codes, in that order, so repeats are compared on normalised values. numberedUnits runs the same
 * two checks on the units its patterns produce.
 */
#include "core/project/unit_list.h"

#include "core/project/csv_text.h"
#include "core/project/text_excerpt.h"
#include "core/records/gbk_text.h"
#include "core/records/text_entry.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <array>

namespace mzc {

namespace {

// The order of these indexes is the order columnNames, columnFields and writeUnitList use, so the
// three must stay aligned.
enum Column : std::size_t { Unit, IdCode, StartCode, EndCode, InfoLine1, InfoLine2, ColumnCount };

constexpr std::array<const char*, ColumnCount> columnNames{"Unit",     "ID code",     "Start code",
                                                           "End code", "Info line 1", "Info line 2"};

// The text box rules each column's values follow; the unit's name is the
// dealer's own and only kept within a line's width.
constexpr std::array<TextField, ColumnCount> columnFields{TextFields::infoLine,   TextFields::idCode,
                                                          TextFields::launchCode, TextFields::launchCode,
                                                          TextFields::infoLine,   TextFields::infoLine};

// Returns a reference so callers can both read and assign; Unit and any index not listed map to
// the unit name.
QString& valueOf(UnitValues& unit, std::size_t column) {
    switch (column) {
    case IdCode:
        return unit.idCode;
    case StartCode:
        return unit.startCode;
    case EndCode:
        return unit.endCode;
    case InfoLine1:
        return unit.infoLine1;
    case InfoLine2:
        return unit.infoLine2;
    default:
        return unit.unit;
    }
}

// Checks and normalises every value of a unit; the reason of the first value
// the radio cannot hold.
std::optional<QString> checkUnit(UnitValues& unit) {
    // Whitespace alone counts as no name; the loop below then trims every value, the name
    // included.
    if (unit.unit.trimmed().isEmpty()) {
        return QCoreApplication::translate("mzc::UnitList", "没有单元名称。请在 Unit 列中给出名称。");
    }
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        QString& value = valueOf(unit, column);
        value = value.trimmed();
        // Each trimmed value goes through the same entry rule as typed text, with an empty
        // previous text; the accepted text, which may differ from what was read, replaces the
        // value.
        const TextEntry entry = enterText(columnFields[column], {}, value);
        if (entry.refused()) {
            // The message is the column name, an excerpt of the value, then the entry rule's
            // reason.
            return QCoreApplication::translate("mzc::UnitList", "%1“%2”：%3")
                .arg(QLatin1String(columnNames[column]), textExcerpt(value),
                     refusalText(columnFields[column], entry));
        }
        value = entry.accepted;
    }
    return std::nullopt;
}

// Refuses units that repeat an earlier unit's name or ID code.
class RepeatCheck {
public:
    std::optional<QString> check(const UnitValues& unit) {
        // Names are compared case-folded, so "Unit A" repeats "unit a"; ID codes are compared
        // exactly, and an empty ID code never counts as a repeat.
        if (names_.contains(unit.unit.toCaseFolded())) {
            return QCoreApplication::translate("mzc::UnitList",
                                               "单元“%1”已在前面出现。每个单元只能列出一次。")
                .arg(textExcerpt(unit.unit));
        }
        if (!unit.idCode.isEmpty() && idCodes_.contains(unit.idCode)) {
            return QCoreApplication::translate("mzc::UnitList",
                                               "ID 码“%1”已用于前面的单元。每台对讲机需要自己的 ID 码。")
                .arg(unit.idCode);
        }
        // Names and codes are recorded only after both tests pass, so a refused unit reserves
        // nothing for later ones.
        names_.insert(unit.unit.toCaseFolded());
        if (!unit.idCode.isEmpty()) {
            idCodes_.insert(unit.idCode);
        }
        return std::nullopt;
    }

private:
    QSet<QString> names_;
    QSet<QString> idCodes_;
};

// Replaces "{n}", "{n:0D}" with D a single digit, and "{id}" anywhere in the pattern; any other
// brace text, such as "{n:2}", matches nothing and is copied literally.
QString filled(const QString& pattern, int n, const QString& idCode) {
    static const QRegularExpression placeholder(QStringLiteral("\\{(n|id)(?::0(\\d))?\\}"));
    QString result;
    qsizetype from = 0;
    auto match = placeholder.globalMatch(pattern);
    while (match.hasNext()) {
        const auto m = match.next();
        result += pattern.mid(from, m.capturedStart() - from);
        if (m.captured(1) == QLatin1String("id")) {
            result += idCode;
        } else {
            const int width = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
            // The number is zero-padded to at least the width: n = 7 with width 2 gives "07", n =
            // 123 gives "123", and width 0 gives plain "7".
            result += QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
        }
        from = m.capturedEnd();
    }
    return result + pattern.mid(from);
}

} // namespace

QString unitListEncodingName(UnitListEncoding encoding) {
    switch (encoding) {
    case UnitListEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case UnitListEncoding::Utf8WithBom:
        return QCoreApplication::translate("mzc::UnitList", "UTF-8（带 BOM）");
    case UnitListEncoding::Gbk:
        return QStringLiteral("GBK");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

QString unitListEncodingNote(const UnitListReadResult& read, const QString& fileName) {
    // Only GBK gets a note; both UTF-8 forms give an empty text.
    if (read.encoding != UnitListEncoding::Gbk) {
        return {};
    }
    return QCoreApplication::translate("mzc::UnitList", "单元列表“%1”按 %2 编码读取。")
        .arg(fileName, unitListEncodingName(read.encoding));
}

namespace {

// A byte no text file holds: NUL and the control bytes other than tab, line
// feed, vertical tab, form feed, carriage return and a closing Ctrl-Z.
bool binaryByte(QByteArrayView bytes, qsizetype i) {
    const auto byte = static_cast<quint8>(bytes[i]);
    // Every byte from 0x20 up passes, so the high bytes of UTF-8 and GBK characters are never
    // taken as binary.
    if (byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r') {
        return false;
    }
    // A Ctrl-Z is tolerated only as the very last byte.
    return !(byte == 0x1A && i + 1 == bytes.size());
}

} // namespace

UnitListReadResult readUnitList(QByteArrayView bytes, const QString& fileName) {
    UnitListReadResult result;
    // Every message about the whole file begins with its name.
    const QString list = fileName.isEmpty()
                             ? QCoreApplication::translate("mzc::UnitList", "单元列表")
                             : QCoreApplication::translate("mzc::UnitList", "单元列表“%1”").arg(fileName);
    const QString columns = QStringLiteral("Unit, ID code, Start code, End code, Info line 1, Info line 2");
    // Size is checked first, so an oversized file is never scanned or decoded.
    if (bytes.size() > unitListMaxBytes) {
        result.error = QCoreApplication::translate("mzc::UnitList",
                                                   "%1大于 %2 字节，未读取。请把它分成较小的列表。")
                           .arg(list)
                           .arg(unitListMaxBytes);
        return result;
    }
    // Spreadsheet programs' "Unicode text" is UTF-16: its bytes hold NULs, yet it is text.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        result.error = QCoreApplication::translate(
                           "mzc::UnitList",
                           "%1是 UTF-16 文本，未读取。请在电子表格程序中把它另存为“CSV UTF-8（逗号分隔）”。")
                           .arg(list);
        return result;
    }
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (binaryByte(bytes, i)) {
            result.error = QCoreApplication::translate(
                               "mzc::UnitList",
                               "%1不是单元列表：它不是文本文件（也许是工程文件）。请选择以 CSV 格式保存的单元列表，"
                               "第一行为列名：%2。")
                               .arg(list, columns);
            return result;
        }
    }
    QString text;
    // Valid UTF-8 is always preferred; pure ASCII therefore reads as Utf8, and GBK is tried only
    // when UTF-8 decoding reports an error.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder(bytes);
    if (!decoder.hasError()) {
        // The decoder leaves out a leading byte-order mark; the bytes tell it.
        const bool bom = bytes.startsWith("\xEF\xBB\xBF");
        result.encoding = bom ? UnitListEncoding::Utf8WithBom : UnitListEncoding::Utf8;
        // Removes a leading U+FEFF if the decoded text still holds one, so the first header name
        // still matches.
        if (text.startsWith(QChar(0xFEFF))) {
            text.remove(0, 1);
        }
    } else if (auto gbk = GbkText::decodeText(bytes)) {
        text = std::move(*gbk);
        result.encoding = UnitListEncoding::Gbk;
    } else {
        result.error = QCoreApplication::translate(
                           "mzc::UnitList",
                           "%1既不是 UTF-8 文本也不是 GBK 文本，未读取。请在电子表格程序中把它另存为"
                           "“CSV UTF-8（逗号分隔）”或“CSV（逗号分隔）”。")
                           .arg(list);
        return result;
    }
    // The header is a record too, so the limit is one above the data-row limit; tooManyRecords
    // means the limit was exceeded.
    const CsvReadResult csv = readCsv(text, {unitListMaxRows + 1, unitListMaxFields});
    // The empty test comes first, so a file with no records gets the empty-file message rather
    // than a header message.
    if (csv.records.empty()) {
        result.error = QCoreApplication::translate("mzc::UnitList", "%1是空的。第一行应为列名：%2。")
                           .arg(list, columns);
        return result;
    }
    if (csv.tooManyRecords) {
        result.error =
            QCoreApplication::translate("mzc::UnitList", "%1多于 %2 行，未读取。请把它分成较小的列表。")
                .arg(list)
                .arg(unitListMaxRows);
        return result;
    }
    const CsvRecord& header = csv.records.front();
    std::array<qsizetype, ColumnCount> positions;
    positions.fill(-1);
    for (qsizetype i = 0; i < header.fields.size(); ++i) {
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            // The first header field matching a name wins; a later field with the same name is
            // ignored.
            if (positions[c] < 0 &&
                header.fields[i].trimmed().compare(QLatin1String(columnNames[c]), Qt::CaseInsensitive) == 0) {
                positions[c] = i;
            }
        }
    }
    // Only the Unit column is required; an absent column leaves that value empty in every row.
    if (positions[Unit] < 0) {
        result.error = QCoreApplication::translate(
                           "mzc::UnitList", "%1不是单元列表：它没有含 Unit 列的标题行。第一行应为列名：%2。")
                           .arg(list, columns);
        return result;
    }
    RepeatCheck repeats;
    // Row 0 is the header, so data starts at 1; each refusal records the row's starting line.
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const CsvRecord& record = csv.records[r];
        const auto refuse = [&](const QString& reason) { result.refused.append({record.line, reason}); };
        if (record.unterminatedQuote) {
            refuse(QCoreApplication::translate("mzc::UnitList", "引号没有结束。请补上结束的引号。"));
            continue;
        }
        if (record.tooManyFields) {
            refuse(QCoreApplication::translate("mzc::UnitList", "一行多于 %1 个值。请删去多余的值。")
                       .arg(unitListMaxFields));
            continue;
        }
        UnitValues unit;
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            // A row shorter than the header leaves its missing columns empty instead of reading
            // past its fields.
            if (positions[c] >= 0 && positions[c] < record.fields.size()) {
                valueOf(unit, c) = record.fields[positions[c]];
            }
        }
        if (const auto problem = checkUnit(unit)) {
            refuse(*problem);
            continue;
        }
        if (const auto problem = repeats.check(unit)) {
            refuse(*problem);
            continue;
        }
        result.units.append(unit);
    }
    return result;
}

QByteArray writeUnitList(const QList<UnitValues>& units) {
    QStringList header;
    for (const char* name : columnNames) {
        header << QLatin1String(name);
    }
    QString text = csvLine(header);
    // Each unit is copied because valueOf takes a non-const reference.
    for (UnitValues unit : units) {
        QStringList fields;
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            fields << valueOf(unit, c);
        }
        text += csvLine(fields);
    }
    // Encoded as UTF-8 with no byte-order mark.
    return text.toUtf8();
}

UnitListReadResult numberedUnits(const UnitNumbering& numbering) {
    UnitListReadResult result;
    // The same row limit as a read list applies, and zero units are refused.
    if (numbering.count < 1 || numbering.count > unitListMaxRows) {
        result.error =
            QCoreApplication::translate("mzc::UnitList", "单元数量应在 1 到 %1 之间。").arg(unitListMaxRows);
        return result;
    }
    // With a step of 0, every unit gets the same ID code, so unit 2 is refused as a repeat.
    if (numbering.firstIdCode < 0 || numbering.idCodeStep < 0) {
        result.error = QCoreApplication::translate("mzc::UnitList", "ID 码的起始值和步长不能为负数。");
        return result;
    }
    RepeatCheck repeats;
    for (int n = 1; n <= numbering.count; ++n) {
        UnitValues unit;
        // The ID code is made first so "{id}" in the patterns can use it: first 101, step 1, n = 3
        // gives "103".
        unit.idCode = QString::number(numbering.firstIdCode + qint64(n - 1) * numbering.idCodeStep);
        unit.unit = filled(numbering.unitPattern, n, unit.idCode);
        unit.infoLine1 = filled(numbering.infoLine1Pattern, n, unit.idCode);
        unit.infoLine2 = filled(numbering.infoLine2Pattern, n, unit.idCode);
        auto problem = checkUnit(unit);
        if (!problem) {
            problem = repeats.check(unit);
        }
        // The first problem clears every unit made so far, so the result holds either all units or
        // none, and the error names the unit's number.
        if (problem) {
            result.error = QCoreApplication::translate("mzc::UnitList", "单元 %1：%2").arg(n).arg(*problem);
            result.units.clear();
            return result;
        }
        result.units.append(unit);
    }
    return result;
}

} // namespace mzc
