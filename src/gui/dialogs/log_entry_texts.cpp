/*
 * Turns programming-log records into the texts that the log dialog's table shows. It gives a title
 * for each column, a name for each action and outcome, and through logCellText the text of one
 * cell. logCellText picks the record's field for the column and words it through the other
 * helpers. Every wording is looked up in the "mzc::ProgrammingLogDialog" translation context, and
 * the detail wording is taken from LinkTexts.
 */
#include "gui/dialogs/log_entry_texts.h"

#include "link_texts/link_texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace mzc {

QString logColumnTitle(LogColumn column) {
    // Each LogColumn has a case here; the order of the cases does not affect the result.
    switch (column) {
    case LogColumn::Time:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "时间");
    case LogColumn::Action:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "操作");
    case LogColumn::Unit:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "单元");
    case LogColumn::Customer:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "客户");
    case LogColumn::Job:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "任务");
    case LogColumn::Port:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "端口");
    case LogColumn::Result:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "结果");
    case LogColumn::Verified:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "校验结果");
    case LogColumn::Project:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "工程文件");
    case LogColumn::Detail:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "说明");
    }
    // A value outside the enumerators falls through to an empty title. The same holds for the
    // other three switches.
    return {};
}

QString logActionText(LogAction action) {
    switch (action) {
    case LogAction::Read:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "读频");
    case LogAction::Write:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "写频");
    case LogAction::Verify:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "校验");
    case LogAction::Bench:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "编程工作台");
    case LogAction::Update:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "更新信道");
    }
    return {};
}

QString logOutcomeText(LogOutcome outcome) {
    switch (outcome) {
    case LogOutcome::Success:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "成功");
    case LogOutcome::Failed:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "失败");
    case LogOutcome::Cancelled:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "已取消");
    case LogOutcome::Refused:
        return QCoreApplication::translate("mzc::ProgrammingLogDialog", "未写入");
    }
    return {};
}

QString logCellText(const LogEntry& entry, LogColumn column) {
    switch (column) {
    case LogColumn::Time:
        // The fixed pattern is used whatever the locale. Example: a record stored at 06:03:12 UTC
        // shows as "2026-12-13 14:03:12" on a UTC+8 machine.
        return entry.at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case LogColumn::Action:
        return logActionText(entry.action);
    case LogColumn::Unit:
        // The unit's name, or nothing: an ID code is not a unit.
        return entry.unitValues.unit;
    case LogColumn::Customer:
        // Customer, job, port and project are shown just as the record holds them.
        return entry.customer;
    case LogColumn::Job:
        return entry.job;
    case LogColumn::Port:
        return entry.port;
    case LogColumn::Result:
        return logOutcomeText(entry.outcome);
    case LogColumn::Verified:
        if (!entry.verified) {
            // Nothing was compared: a read has nothing to compare, a write that
            // was not read back shows a dash.
            return entry.action == LogAction::Read ? QString() : QStringLiteral("—");
        }
        // verified is an optional bool: true means the read-back agreed and false means it found a
        // difference.
        return *entry.verified ? QCoreApplication::translate("mzc::ProgrammingLogDialog", "一致")
                               : QCoreApplication::translate("mzc::ProgrammingLogDialog", "不一致");
    case LogColumn::Project:
        return entry.projectFile;
    case LogColumn::Detail:
        // Example: a detail of "A\n\nB" becomes "A  B". Empty lines are dropped and the rest are
        // joined by two spaces, so the cell stays on one line.
        return logDetailText(entry).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral("  "));
    }
    return {};
}

QString logDetailText(const LogEntry& entry) {
    // The full detail, line breaks kept, is LinkTexts' wording; only the table cell above flattens
    // it.
    return LinkTexts::logDetailText(entry);
}

} // namespace mzc
