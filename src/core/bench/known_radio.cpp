/*
 * Recognises a radio already in the programming log from its identity values, and turns the
 * matching record into a one-line note joined with middle dots. recognitionNote formats the entry
 * that lastProgrammingOf returns.
 */
#include "core/bench/known_radio.h"

#include "core/log/programming_log.h"
#include "core/records/visible_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace mzc {

std::optional<LogEntry> lastProgrammingOf(const ProgrammingLog& log, const UnitValues& identity) {
    if (identity.idCode.isEmpty() && identity.infoLine1.isEmpty() && identity.infoLine2.isEmpty()) {
        return std::nullopt;
    }
    return log.lastForIdentity(identity);
}

QString recognitionNote(const LogEntry& last) {
    QStringList parts;
    if (!last.unitValues.unit.isEmpty()) {
        parts << QCoreApplication::translate("mzc::RadioRecognition", "单元 %1")
                     .arg(visibleText(last.unitValues.unit));
    }
    if (!last.customer.isEmpty()) {
        parts << QCoreApplication::translate("mzc::RadioRecognition", "客户 %1").arg(visibleText(last.customer));
    }
    if (!last.job.isEmpty()) {
        parts << QCoreApplication::translate("mzc::RadioRecognition", "任务 %1").arg(visibleText(last.job));
    }
    // The date part is always added, so the note is never empty even when unit, customer and job
    // are blank. The time is made local before the date is taken, so a record made late in the UTC
    // day can show the next day's date.
    parts << QCoreApplication::translate("mzc::RadioRecognition", "上次编程 %1")
                 .arg(last.at.toLocalTime().date().toString(Qt::ISODate));
    return parts.join(QStringLiteral(" · "));
}

} // namespace mzc
