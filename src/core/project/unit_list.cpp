#include "core/project/unit_list.h"

#include "core/project/csv_text.h"
#include "core/project/text_excerpt.h"
#include "core/records/text_entry.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <array>

namespace mzc {

namespace {

enum Column : std::size_t { Unit, IdCode, StartCode, EndCode, InfoLine1, InfoLine2, ColumnCount };

constexpr std::array<const char*, ColumnCount> columnNames{"Unit",     "ID code",     "Start code",
                                                           "End code", "Info line 1", "Info line 2"};

// The text box rules each column's values follow; the unit's name is the
// dealer's own and only kept within a line's width.
constexpr std::array<TextField, ColumnCount> columnFields{TextFields::infoLine,   TextFields::idCode,
                                                          TextFields::launchCode, TextFields::launchCode,
                                                          TextFields::infoLine,   TextFields::infoLine};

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
    if (unit.unit.trimmed().isEmpty()) {
        return QCoreApplication::translate("mzc::UnitList", "没有单元名称。请在 Unit 列中给出名称。");
    }
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        QString& value = valueOf(unit, column);
        value = value.trimmed();
        const TextEntry entry = enterText(columnFields[column], {}, value);
        if (entry.refused()) {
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
            result += QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
        }
        from = m.capturedEnd();
    }
    return result + pattern.mid(from);
}

} // namespace

UnitListReadResult readUnitList(QByteArrayView utf8) {
    UnitListReadResult result;
    if (utf8.size() > unitListMaxBytes) {
        result.error = QCoreApplication::translate("mzc::UnitList",
                                                   "单元列表大于 %1 字节，未读取。请把它分成较小的列表。")
                           .arg(unitListMaxBytes);
        return result;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(utf8);
    if (decoder.hasError()) {
        result.error = QCoreApplication::translate("mzc::UnitList",
                                                   "单元列表不是 UTF-8 文本。请以 UTF-8 编码另存后再读取。");
        return result;
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    const CsvReadResult csv = readCsv(text, {unitListMaxRows + 1, unitListMaxFields});
    if (csv.records.empty()) {
        result.error = QCoreApplication::translate(
            "mzc::UnitList",
            "单元列表是空的。第一行应为列名：Unit, ID code, Start code, End code, Info line 1, "
            "Info line 2。");
        return result;
    }
    if (csv.tooManyRecords) {
        result.error =
            QCoreApplication::translate("mzc::UnitList", "单元列表多于 %1 行，未读取。请把它分成较小的列表。")
                .arg(unitListMaxRows);
        return result;
    }
    const CsvRecord& header = csv.records.front();
    std::array<qsizetype, ColumnCount> positions;
    positions.fill(-1);
    for (qsizetype i = 0; i < header.fields.size(); ++i) {
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            if (positions[c] < 0 &&
                header.fields[i].trimmed().compare(QLatin1String(columnNames[c]), Qt::CaseInsensitive) == 0) {
                positions[c] = i;
            }
        }
    }
    if (positions[Unit] < 0) {
        result.error = QCoreApplication::translate(
            "mzc::UnitList", "单元列表的第一行没有 Unit 列。第一行应为列名：Unit, ID code, Start code, End "
                             "code, Info line 1, Info line 2。");
        return result;
    }
    RepeatCheck repeats;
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
    for (UnitValues unit : units) {
        QStringList fields;
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            fields << valueOf(unit, c);
        }
        text += csvLine(fields);
    }
    return text.toUtf8();
}

UnitListReadResult numberedUnits(const UnitNumbering& numbering) {
    UnitListReadResult result;
    if (numbering.count < 1 || numbering.count > unitListMaxRows) {
        result.error =
            QCoreApplication::translate("mzc::UnitList", "单元数量应在 1 到 %1 之间。").arg(unitListMaxRows);
        return result;
    }
    if (numbering.firstIdCode < 0 || numbering.idCodeStep < 0) {
        result.error = QCoreApplication::translate("mzc::UnitList", "ID 码的起始值和步长不能为负数。");
        return result;
    }
    RepeatCheck repeats;
    for (int n = 1; n <= numbering.count; ++n) {
        UnitValues unit;
        unit.idCode = QString::number(numbering.firstIdCode + qint64(n - 1) * numbering.idCodeStep);
        unit.unit = filled(numbering.unitPattern, n, unit.idCode);
        unit.infoLine1 = filled(numbering.infoLine1Pattern, n, unit.idCode);
        unit.infoLine2 = filled(numbering.infoLine2Pattern, n, unit.idCode);
        auto problem = checkUnit(unit);
        if (!problem) {
            problem = repeats.check(unit);
        }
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
