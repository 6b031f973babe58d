/*
 * Turns the connection doctor's list of checks into what people and scripts read: a translated
 * title for each check name, a pass test over the whole report, an indented JSON array, and
 * readable text grouped by port. The formatters only read the report and keep its order.
 */
#include "core/doctor/doctor_check.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace mzc {

// The table holds untranslated source strings marked for extraction, and translation happens at
// lookup, so the language in effect at call time is used. An unknown name comes back unchanged.
QString doctorCheckTitle(const QString& check) {
    static const char* const titles[][2] = {
        {"device", QT_TRANSLATE_NOOP("mzc::Doctor", "设备")},
        {"usb-identity", QT_TRANSLATE_NOOP("mzc::Doctor", "USB 身份")},
        {"permission", QT_TRANSLATE_NOOP("mzc::Doctor", "读写权限")},
        {"holder", QT_TRANSLATE_NOOP("mzc::Doctor", "占用")},
        {"brltty", QT_TRANSLATE_NOOP("mzc::Doctor", "盲文显示器驱动")},
        {"modem-manager", QT_TRANSLATE_NOOP("mzc::Doctor", "调制解调器管理器")},
        {"wake-up", QT_TRANSLATE_NOOP("mzc::Doctor", "对讲机唤醒")},
    };
    for (const auto& title : titles) {
        if (check == QLatin1String(title[0])) {
            return QCoreApplication::translate("mzc::Doctor", title[1]);
        }
    }
    return check;
}

namespace DoctorReportFormat {

// An empty report counts as passed.
bool allPassed(const DoctorReport& report) {
    return std::all_of(report.cbegin(), report.cend(), [](const DoctorCheck& c) { return c.ok; });
}

QByteArray toJson(const DoctorReport& report) {
    QJsonArray checks;
    for (const DoctorCheck& c : report) {
        checks.append(QJsonObject{{QStringLiteral("port"), c.port},
                                  {QStringLiteral("check"), c.check},
                                  {QStringLiteral("code"), c.code},
                                  {QStringLiteral("ok"), c.ok},
                                  {QStringLiteral("words"), c.words},
                                  {QStringLiteral("fix"), c.fix}});
    }
    return QJsonDocument(checks).toJson(QJsonDocument::Indented);
}

QString toText(const DoctorReport& report) {
    QString text;
    QString port;
    for (const DoctorCheck& c : report) {
        // A port heading is written before the first check and whenever the port differs from the
        // previous check's, so a report whose ports alternate repeats headings. The isEmpty test
        // starts a heading even when the first port is empty.
        if (c.port != port || text.isEmpty()) {
            port = c.port;
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + port + QStringLiteral(":\n");
        }
        // Passing wins over everything; among failures only the code "skipped" gets [--].
        const QString mark = c.ok                                 ? QStringLiteral("[ok] ")
                             : c.code == QLatin1String("skipped") ? QStringLiteral("[--] ")
                                                                  : QStringLiteral("[!!] ");
        text += mark +
                QCoreApplication::translate("mzc::Doctor", "%1：%2").arg(doctorCheckTitle(c.check), c.words) +
                QLatin1Char('\n');
        if (!c.fix.isEmpty()) {
            // Every line of a multi-line fix is indented five spaces, the width of the mark, so it
            // sits under the title.
            text += QStringLiteral("     ") +
                    QString(c.fix).replace(QLatin1Char('\n'), QStringLiteral("\n     ")) + QLatin1Char('\n');
        }
    }
    return text;
}

} // namespace DoctorReportFormat

} // namespace mzc
