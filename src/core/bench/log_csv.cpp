/*
 * Builds the CSV export of programming log records. Every row, the header included, passes each
 * field through guarded and then csvLine. logEntriesCsv must list its fields in the same order and
 * number as logCsvHeader names its columns.
 */
#include "core/bench/log_csv.h"

#include "core/project/csv_text.h"

namespace mzc {

namespace {

// A field as text a spreadsheet never runs: a log holds text read from radios
// and typed by users.
QString guarded(QString value) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Only the first character is checked: "-5" becomes "'-5", "a=b" stays as it is, and an empty
    // field stays empty.
    if (!value.isEmpty() && formulaStarts.contains(value.front())) {
        value.prepend(QLatin1Char('\''));
    }
    return value;
}

QString row(const QStringList& fields) {
    QStringList guardedFields;
    guardedFields.reserve(fields.size());
    for (const QString& field : fields) {
        guardedFields << guarded(field);
    }
    return csvLine(guardedFields);
}

} // namespace

QStringList logCsvHeader() {
    return {QStringLiteral("Time (UTC)"),    QStringLiteral("Action"),     QStringLiteral("Outcome"),
            QStringLiteral("Verified"),      QStringLiteral("Unit"),       QStringLiteral("ID code"),
            QStringLiteral("Start code"),    QStringLiteral("End code"),   QStringLiteral("Info line 1"),
            QStringLiteral("Info line 2"),   QStringLiteral("Band"),       QStringLiteral("Port"),
            QStringLiteral("Cable serial"),  QStringLiteral("Cable path"), QStringLiteral("Customer"),
            QStringLiteral("Job"),           QStringLiteral("Project"),    QStringLiteral("Program version"),
            QStringLiteral("Image SHA-256"), QStringLiteral("Detail"),     QStringLiteral("Record"),
            QStringLiteral("Detail code")};
}

QByteArray logEntriesCsv(const QList<LogEntry>& entries, const LogDetailWording& detailText) {
    // The header goes through the same guard; none of its names starts with a guarded character,
    // so it is written unchanged.
    QString text = row(logCsvHeader());
    for (const LogEntry& entry : entries) {
        const UnitValues& unit = entry.unitValues;
        // Fields follow header order. The time is converted to UTC with milliseconds. An unset
        // verified flag, a negative band and a non-positive id each become an empty cell. Detail
        // uses detailText when one is given, else the stored words, while the raw code goes in the
        // last column.
        text += row({entry.at.toUTC().toString(Qt::ISODateWithMs),
                     QString::fromLatin1(logActionKey(entry.action)),
                     QString::fromLatin1(logOutcomeKey(entry.outcome)),
                     entry.verified ? (*entry.verified ? QStringLiteral("yes") : QStringLiteral("no")) : QString(),
                     unit.unit,
                     unit.idCode,
                     unit.startCode,
                     unit.endCode,
                     unit.infoLine1,
                     unit.infoLine2,
                     entry.band < 0 ? QString() : QString::number(entry.band),
                     entry.port,
                     entry.cableSerial,
                     entry.cableStablePath,
                     entry.customer,
                     entry.job,
                     entry.projectFile,
                     entry.programVersion,
                     QString::fromLatin1(entry.imageSha256.toHex()),
                     detailText ? detailText(entry) : entry.detail,
                     entry.id > 0 ? QString::number(entry.id) : QString(),
                     entry.detailCode});
    }
    // The mark is put before the UTF-8 bytes rather than into the text, so it appears once, at the
    // very start of the output.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace mzc
