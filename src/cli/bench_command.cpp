// The dealer's bench on the command line: one project into a fleet of radios,
// each radio with its own unit: bench.

#include "cli/cancel_signals.h"
#include "cli/command_registry.h"
#include "cli/command_support.h"
#include "cli/link_support.h"
#include "cli/log_support.h"
#include "cli/plan_check_support.h"
#include "core/bench/bench_progress.h"
#include "core/bench/bench_run.h"
#include "core/i18n/ui_language.h"
#include "core/link/port_name.h"
#include "link_texts/link_texts.h"

#include <QCommandLineParser>
#include <algorithm>
#include <QEventLoop>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace mzc::cli {

namespace {

// The usage text is shared by parseArguments, the message for a repeated option and the command's
// registration. The parser does not enforce the parenthesised choice between --units and --number;
// jobUnits checks it.
const std::string benchUsage =
    "bench FILE.DAT (--units UNITS.csv | --number COUNT [--first-id N] [--info1 PATTERN]) --port PORT "
    "[--port PORT ...] [--verify] [--customer NAME] [--start UNIT] [--again UNIT[,UNIT...]] [--log-db URL] [--yes] "
    "[--each-enter]";

// Each line is flushed at once, so a radio's result is on standard output before the loop waits on
// the next port or on Enter.
void printOut(const QString& line) {
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The job's units: from the list given, made by the numbering given, or from
// the list kept beside the project. Prints why on failure.
std::optional<QList<UnitValues>> jobUnits(const QCommandLineParser& parser, const QString& projectPath,
                                          const QCommandLineOption& units, const QCommandLineOption& number,
                                          const QCommandLineOption& firstId,
                                          const QCommandLineOption& info1) {
    // Prints the problem with the command's prefix and yields std::nullopt, so each check below
    // can return fail(...) directly.
    const auto fail = [](const QString& problem) {
        printError(QStringLiteral("bench: %1").arg(problem));
        return std::nullopt;
    };
    if (parser.isSet(units) && parser.isSet(number)) {
        return fail(QStringLiteral("--units and --number exclude each other"));
    }
    // Without --number there is no numbering, so --first-id or --info1 would have nothing to
    // shape.
    if (!parser.isSet(number) && (parser.isSet(firstId) || parser.isSet(info1))) {
        return fail(QStringLiteral("--first-id and --info1 go with --number"));
    }
    UnitListReadResult read;
    if (parser.isSet(number)) {
        UnitNumbering numbering;
        bool ok = false;
        // Only a count that is not a whole number is stopped here. A usable-looking count that
        // numberedUnits cannot use comes back as read.error or as an empty list, and the checks
        // below catch both.
        numbering.count = parser.value(number).toInt(&ok);
        if (!ok) {
            return fail(QStringLiteral("--number: '%1' is not a number").arg(parser.value(number)));
        }
        if (parser.isSet(firstId)) {
            // Without --first-id, firstIdCode keeps the value UnitNumbering starts with.
            numbering.firstIdCode = parser.value(firstId).toLongLong(&ok);
            if (!ok) {
                return fail(QStringLiteral("--first-id: '%1' is not a number").arg(parser.value(firstId)));
            }
        }
        // An unset --info1 gives an empty pattern.
        numbering.infoLine1Pattern = parser.value(info1);
        read = numberedUnits(numbering);
    } else {
        const QString path = parser.isSet(units) ? parser.value(units) : unitListPathFor(projectPath);
        // A missing default list is reported with the path it was looked for at. A missing file
        // given by --units is left to loadUnitList's error.
        if (!parser.isSet(units) && !QFileInfo::exists(path)) {
            return fail(
                QStringLiteral("no units: give --units UNITS.csv or --number COUNT, or keep the list as %1")
                    .arg(path));
        }
        read = loadUnitList(path);
        // The encoding note is only printed; the list is still used.
        if (const QString note = unitListEncodingNote(read, path); !note.isEmpty()) {
            printError(QStringLiteral("bench: ") + note);
        }
    }
    if (!read.error.isEmpty()) {
        return fail(read.error);
    }
    // One refused row stops the whole job before any radio is touched. Each refusal is printed
    // first.
    if (!read.refused.isEmpty()) {
        for (const QString& line : unitListRefusalLines(read.refused)) {
            printError(QStringLiteral("bench: ") + line);
        }
        return fail(QStringLiteral(
            "the unit list has refused rows; nothing was written. Correct them and run again."));
    }
    if (read.units.isEmpty()) {
        return fail(QStringLiteral("the unit list names no unit"));
    }
    return read.units;
}

// Asks for the radio of a unit and waits for a line on standard input, with
// the event loop running so that a cancel signal ends the wait at once; false
// at the end of the input or on a cancel.
bool waitForEnter(const QString& unit, const QString& port, const CancelSignals& cancelSignals) {
    // The prompt goes to standard error, so standard output holds only unit results.
    printError(QStringLiteral("Connect the radio for unit %1 to %2 and press Enter (end of input stops).")
                   .arg(unit, port));
    // A cancel that came earlier has already emitted cancelRequested, and the loop below would
    // never see it. So the wait ends here.
    if (cancelSignals.requested()) {
        return false;
    }
    QEventLoop loop;
    bool entered = false;
    // Each activation reads one byte. Whatever follows the newline stays unread in the descriptor
    // for the next unit's wait.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char byte = 0;
        const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        // A read interrupted by a signal just waits for the next activation.
        if (got < 0 && errno == EINTR) {
            return;
        }
        // End of input (0) or a read error ends the wait with entered false; a newline ends it
        // with true. The notifier is disabled so it stops firing while the loop unwinds.
        if (got <= 0 || byte == '\n') {
            entered = got > 0;
            input.setEnabled(false);
            loop.quit();
        }
    });
    QObject::connect(&cancelSignals, &CancelSignals::cancelRequested, &loop, &QEventLoop::quit);
    loop.exec();
    // A cancel during the wait gives false even if a line also arrived.
    return entered && !cancelSignals.requested();
}

int runBench(const QStringList& args) {
    setUiLanguage(Language::English);
    const QString command = QStringLiteral("bench");
    QCommandLineParser parser;
    const QCommandLineOption units(QStringLiteral("units"), {}, QStringLiteral("UNITS.csv"));
    const QCommandLineOption number(QStringLiteral("number"), {}, QStringLiteral("COUNT"));
    const QCommandLineOption firstId(QStringLiteral("first-id"), {}, QStringLiteral("N"));
    const QCommandLineOption info1(QStringLiteral("info1"), {}, QStringLiteral("PATTERN"));
    const QCommandLineOption port(QStringLiteral("port"), {}, QStringLiteral("PORT"));
    const QCommandLineOption verify(QStringLiteral("verify"));
    const QCommandLineOption customer(QStringLiteral("customer"), {}, QStringLiteral("NAME"));
    const QCommandLineOption start(QStringLiteral("start"), {}, QStringLiteral("UNIT"));
    const QCommandLineOption logDb = logDatabaseOption();
    const QCommandLineOption yes(QStringLiteral("yes"));
    const QCommandLineOption eachEnter(QStringLiteral("each-enter"));
    const QCommandLineOption again(QStringLiteral("again"), {}, QStringLiteral("UNIT"));
    parser.addOptions({units, number, firstId, info1, port, verify, customer, start, logDb, yes, eachEnter, again});
    if (!parseArguments(parser, command, args, benchUsage, 1) ||
        !requireOptions(parser, command, benchUsage, {&port})) {
        return Exit::UsageOrFile;
    }
    // QCommandLineParser::value returns only one of a repeated option's values, so repeats of
    // these options are refused. --port and --again may repeat.
    for (const QCommandLineOption* single : {&units, &number, &firstId, &info1, &customer, &start, &logDb}) {
        if (parser.values(*single).size() > 1) {
            printError(QStringLiteral("bench: --%1 given more than once (usage: mzc216-cli %2)")
                           .arg(single->names().constFirst(), QString::fromStdString(benchUsage)));
            return Exit::UsageOrFile;
        }
    }
    const QStringList ports = parser.values(port);
    // Ports are compared as text. With ports COM1, COM2, COM1, indexOf finds index 0 at i=2, so
    // the third is refused. samePortDeviceGiven then checks the whole list once more, and its
    // message is printed as it is.
    for (qsizetype i = 0; i < ports.size(); ++i) {
        if (!PortName::parse(ports[i])) {
            printError(QStringLiteral("bench: '%1' is not a port name (COM1..COM8, a device path or sim)")
                           .arg(ports[i]));
            return Exit::UsageOrFile;
        }
        if (ports.indexOf(ports[i]) != i) {
            printError(QStringLiteral("bench: port %1 given more than once").arg(ports[i]));
            return Exit::UsageOrFile;
        }
    }
    if (const auto same = samePortDeviceGiven(ports)) {
        printError(QStringLiteral("bench: ") + *same);
        return Exit::UsageOrFile;
    }

    const QString projectPath = parser.positionalArguments().constFirst();
    // openBenchJob yields either the reason as text or the job.
    auto opened = openBenchJob(projectPath);
    if (const auto* why = std::get_if<QString>(&opened)) {
        printError(*why);
        return Exit::UsageOrFile;
    }
    BenchJob job = std::move(std::get<BenchJob>(opened));
    // Without --customer the job's customer is empty.
    job.customer = parser.value(customer);
    const auto unitList = jobUnits(parser, projectPath, units, number, firstId, info1);
    if (!unitList) {
        return Exit::UsageOrFile;
    }
    job.units = *unitList;
    // Units to program again although the log holds them: --again 03,07 (or given more than once).
    QStringList againNames;
    // The values are split on commas and empty parts are dropped: "03,,07" gives 03 and 07. Each
    // trimmed name must match a job unit, ignoring case, or the command stops.
    for (const QString& value : parser.values(again)) {
        for (const QString& name : value.split(u',', Qt::SkipEmptyParts)) {
            const QString unitName = name.trimmed();
            const bool known = std::any_of(job.units.cbegin(), job.units.cend(), [&](const UnitValues& u) {
                return u.unit.compare(unitName, Qt::CaseInsensitive) == 0;
            });
            if (!known) {
                printError(QStringLiteral("bench: --again: the job has no unit '%1'").arg(unitName));
                return Exit::UsageOrFile;
            }
            againNames << unitName;
        }
    }
    // The job starts at its first unit unless --start names one. The first unit matching the name,
    // ignoring case, is chosen.
    int firstUnit = 0;
    if (parser.isSet(start)) {
        const QString name = parser.value(start);
        firstUnit = -1;
        for (int i = 0; i < job.units.size(); ++i) {
            if (job.units[i].unit.compare(name, Qt::CaseInsensitive) == 0) {
                firstUnit = i;
                break;
            }
        }
        if (firstUnit < 0) {
            printError(QStringLiteral("bench: --start: the job has no unit '%1'").arg(name));
            return Exit::UsageOrFile;
        }
    }
    // One check for the whole job, before the first radio.
    if (!planCheckAllowsWrite(command, job.plan, !parser.isSet(yes))) {
        return Exit::UsageOrFile;
    }

    // With no log open, nothing is counted as done and every unit is offered. BenchRun then gets a
    // null log.
    const std::unique_ptr<ProgrammingLog> log = openRadioLog(parser.value(logDb));
    // The job's progress is its log: a unit it holds as programmed for this
    // customer and job gives no second radio its identity unless --again names it.
    QList<int> alreadyProgrammed;
    if (log) {
        // An error reading the log's records for this job stops before any radio is written.
        const auto given = programmedUnits(*log, job);
        if (const auto* reason = std::get_if<QString>(&given)) {
            printError(QStringLiteral("bench: ") + *reason);
            return Exit::UsageOrFile;
        }
        const UnitRecords& records = std::get<UnitRecords>(given);
        // Records are looked up by the unit's index. A unit found there is skipped unless --again
        // names it. The skip line gives the time in UTC, the record's id and, if one was recorded,
        // its ID code.
        for (int unit = 0; unit < job.units.size(); ++unit) {
            if (!records.contains(unit)) {
                continue;
            }
            const UnitValues& values = job.units.at(unit);
            const bool named = std::any_of(againNames.cbegin(), againNames.cend(), [&](const QString& name) {
                return values.unit.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (named) {
                continue;
            }
            alreadyProgrammed << unit;
            const LogEntry& record = records.value(unit);
            printOut(QStringLiteral("%1  skipped: programmed %2 (log record %3%4); --again %1 programs it again")
                         .arg(values.unit, record.at.toUTC().toString(Qt::ISODate))
                         .arg(record.id)
                         .arg(record.unitValues.idCode.isEmpty()
                                  ? QString()
                                  : QStringLiteral(", ID code ") + record.unitValues.idCode));
        }
    }
    // The second option follows --verify.
    BenchRun run(job, {false, parser.isSet(verify)}, log.get());
    run.setResultWording(LinkTexts::portWriteMessage);
    // Done units are marked before --start is applied. A --start unit that is already programmed
    // is not chosen, and the run picks the next unit itself.
    run.markDone(alreadyProgrammed);
    if (parser.isSet(start) && !alreadyProgrammed.contains(firstUnit)) {
        run.chooseUnit(firstUnit);
    }
    // A negative nextUnit means the log already holds every unit, so the command succeeds without
    // writing.
    if (run.nextUnit() < 0) {
        printOut(QStringLiteral("every unit of job %1 is programmed for this customer; nothing was written")
                     .arg(job.name()));
        return Exit::Ok;
    }
    // The band question is answered by --yes.
    const bool writeOtherBand = parser.isSet(yes);
    // Queued, so the answer arrives on a later event-loop pass (inside the per-radio loop.exec)
    // and not within the emit. --yes answers yes; otherwise the answer is no.
    QObject::connect(
        &run, &BenchRun::bandQuestionRaised, &run,
        [&run, writeOtherBand] { run.answerBandQuestion(writeOtherBand); }, Qt::QueuedConnection);
    const CancelSignals cancelSignals;
    QObject::connect(&cancelSignals, &CancelSignals::cancelRequested, &run, &BenchRun::cancel);

    bool anyFailed = false;
    const bool waitEach = parser.isSet(eachEnter);
    // Without --each-enter, each port serves one radio. With 3 ports and 10 units, three radios
    // are tried and the other units are listed as left. With --each-enter the ports are taken in
    // turn: radio 4 of 3 ports uses ports[1].
    for (qsizetype radio = 0; run.nextUnit() >= 0 && !cancelSignals.requested(); ++radio) {
        if (!waitEach && radio >= ports.size()) {
            break;
        }
        const QString portName = ports.at(radio % ports.size());
        const int unit = run.nextUnit();
        const QString unitName = job.units.at(unit).unit;
        if (waitEach && !waitForEnter(unitName, portName, cancelSignals)) {
            break;
        }
        const QString lead = unitName + QStringLiteral("  ") + portName + QStringLiteral(": ");
        QString openError;
        int openExit = Exit::Ok;
        // When a port fails to open, the pass still counts as one radio. The unit is not handed to
        // run, so run.nextUnit() gives the same unit again on the next pass.
        auto line = openNamedPort(portName, openExit, openError);
        if (!line) {
            printOut(lead + openError);
            anyFailed = true;
            continue;
        }
        std::optional<BenchRadioResult> result;
        QEventLoop loop;
        // The handler is connected before programNext, so a finish emitted inside programNext is
        // caught. In that case result is already set and the loop is not entered.
        const auto connection =
            QObject::connect(&run, &BenchRun::radioFinished, &loop, [&](const BenchRadioResult& finished) {
                result = finished;
                loop.quit();
            });
        if (run.programNext(portName, std::move(line)) && !result) {
            loop.exec();
        }
        // The handler refers to this pass's result and loop, so it is cut off before they go out
        // of scope.
        QObject::disconnect(connection);
        // No result means programNext did not take the port.
        if (!result) {
            printOut(lead + LinkTexts::portNotOpen());
            anyFailed = true;
            continue;
        }
        // Verify differences come before the unit's result line.
        if (result->write.verify) {
            for (const QString& difference :
                 LinkTexts::verifyDifferenceLines(result->write.verify->differences)) {
                printOut(lead + QStringLiteral("  ") + difference);
            }
        }
        printOut(lead + portWriteResult(result->write, result->verifyRequested));
        // A record that could not be logged is only warned about. It counts as a failure only
        // through succeeded().
        if (result->logFailure) {
            warnRecordNotKept(*result->logFailure);
        }
        anyFailed = anyFailed || !result->succeeded();
    }

    // Units still left are listed however the loop ended: ports used up, end of input or a cancel.
    const QList<int> left = run.unitsLeft();
    if (!left.isEmpty()) {
        QStringList names;
        for (int unit : left) {
            names << job.units.at(unit).unit;
        }
        printOut(QStringLiteral("units left: ") + names.join(QStringLiteral(", ")));
    }
    // A cancel ends with LinkFailed even if every radio written so far succeeded.
    if (cancelSignals.requested()) {
        printError(LinkTexts::transferCancelled());
        return Exit::LinkFailed;
    }
    return anyFailed ? Exit::LinkFailed : Exit::Ok;
}

// The command is registered under "bench" during static initialisation.
const CommandRegistration benchCommand("bench", {benchUsage, runBench});

} // namespace

} // namespace mzc::cli
