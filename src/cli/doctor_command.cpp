// The connection doctor on the command line: doctor.

#include "cli/command_registry.h"
#include "cli/command_support.h"
#include "core/doctor/connection_doctor.h"
#include "core/i18n/ui_language.h"
#include "core/link/serial_port_list.h"

#include <QCommandLineParser>
#include <cstdio>

namespace mzc::cli {

namespace {

const std::string doctorUsage = "doctor [--port PORT] [--json]";

// Checks one port, or every USB cable plugged in; prints the report as text or
// JSON on standard output. 0 when every check passed, 1 when one failed.
int runDoctor(const QStringList& args) {
    setUiLanguage(Language::English);
    const QString command = QStringLiteral("doctor");
    QCommandLineParser parser;
    const QCommandLineOption port(QStringLiteral("port"), {}, QStringLiteral("PORT"));
    const QCommandLineOption json(QStringLiteral("json"));
    parser.addOptions({port, json});
    if (!parseArguments(parser, command, args, doctorUsage, 0)) {
        return Exit::UsageOrFile;
    }
    if (parser.values(port).size() > 1) {
        printError(QStringLiteral("doctor: --port given more than once (usage: mzc216-cli %1)")
                       .arg(QString::fromStdString(doctorUsage)));
        return Exit::UsageOrFile;
    }
    const DoctorReport report =
        parser.isSet(port) ? diagnosePort(parser.value(port)) : diagnosePresentCables(availableSerialPorts());
    const QByteArray out = parser.isSet(json) ? DoctorReportFormat::toJson(report)
                                              : DoctorReportFormat::toText(report).toLocal8Bit();
    std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
    std::fflush(stdout);
    return DoctorReportFormat::allPassed(report) ? Exit::Ok : Exit::LinkFailed;
}

const CommandRegistration doctorCommand("doctor", {doctorUsage, runDoctor});

} // namespace

} // namespace mzc::cli
