/*
 * Runs the keep-radio-identity update on one port from the command line. It opens the log and the
 * port, builds a RadioUpdate, saves a backup when the radio is read and answers the band question
 * with the request's choice. It then runs a local event loop until the update finishes or a cancel
 * signal arrives. The result's kind picks what is printed and the exit status: only Updated gives
 * Ok, a backup that could not be kept gives UsageOrFile, and every other end gives LinkFailed.
 */
#include "cli/radio_update_command.h"

#include "cli/cancel_signals.h"
#include "cli/command_registry.h"
#include "cli/link_support.h"
#include "cli/log_support.h"
#include "core/bench/radio_update.h"
#include "core/project/backup_store.h"
#include "link_texts/link_texts.h"

#include <QEventLoop>
#include <QFileInfo>
#include <cstdio>

namespace mzc::cli {

int runRadioUpdate(const RadioUpdateRequest& request) {
    const std::unique_ptr<ProgrammingLog> log = openRadioLog(request.logDatabase);
    int exitCode = Exit::Ok;
    // openNamedPort leaves its failure status in exitCode, so the early return passes that status
    // through.
    auto line = openNamedPort(request.port, exitCode);
    if (!line) {
        return exitCode;
    }
    LogSite site = LogSite::ofPort(request.port);
    site.projectFile = QFileInfo(request.projectPath).fileName();
    RadioUpdate update(request.project, site, std::move(line), {true}, log.get());
    update.setResultWording(LinkTexts::sessionFailureMessage, LinkTexts::portWriteMessage);

    // The radio's memory is kept before anything is written; without the
    // backup nothing is written.
    std::optional<QString> backupFailure;
    if (!request.noBackup) {
        // backupFailure is what later tells a Stopped result caused by the backup apart from a
        // cancel by the user.
        QObject::connect(&update, &RadioUpdate::radioRead, &update,
                         [&](const CodeplugImage& image, int band) {
                             const BackupStore::SaveResult backup = BackupStore().save(image, band);
                             if (!backup.error.isEmpty()) {
                                 backupFailure = backup.error;
                                 update.cancel();
                             }
                         });
    }
    const bool writeOtherBand = request.writeOtherBand;
    QObject::connect(
        &update, &RadioUpdate::bandQuestionRaised, &update,
        [&update, writeOtherBand] { update.answerBandQuestion(writeOtherBand); }, Qt::QueuedConnection);
    QEventLoop loop;
    QObject::connect(&update, &RadioUpdate::finished, &loop, &QEventLoop::quit);
    const CancelSignals cancelSignals;
    QObject::connect(&cancelSignals, &CancelSignals::cancelRequested, &update, &RadioUpdate::cancel);
    // The loop is skipped when a cancel came before start, when start fails, or when the update
    // finished at once; exec would otherwise wait for a finished signal that has already been
    // sent.
    if (!cancelSignals.requested() && update.start() && !update.done()) {
        loop.exec();
    }
    // Reached only when the loop was skipped with the update still running, so the update is
    // cancelled rather than left half done.
    if (!update.done()) {
        update.cancel();
    }
    const auto& result = update.result();
    if (result && result->logFailure) {
        warnRecordNotKept(*result->logFailure);
    }
    const QString lead = request.port + QStringLiteral(": ");
    // A cancel request takes precedence over any result the update reached.
    if (!result || cancelSignals.requested()) {
        printError(LinkTexts::transferCancelled());
        return Exit::LinkFailed;
    }
    switch (result->kind) {
    case RadioUpdate::Result::Kind::Updated:
        std::printf("%s\n", (lead + portWriteResult(*result->write, true)).toLocal8Bit().constData());
        std::fflush(stdout);
        return Exit::Ok;
    case RadioUpdate::Result::Kind::ReadFailed:
        // A read without a recorded session failure is reported as a port that did not open.
        printError(lead + (result->read && result->read->sessionFailure
                               ? sessionFailureText(*result->read->sessionFailure)
                               : LinkTexts::portNotOpen()));
        return Exit::LinkFailed;
    case RadioUpdate::Result::Kind::Stopped:
        if (backupFailure) {
            printError(lead + QStringLiteral("backup not kept: %1; nothing was written (--no-backup writes "
                                             "without a backup)")
                                  .arg(*backupFailure));
            return Exit::UsageOrFile;
        }
        printError(LinkTexts::transferCancelled());
        return Exit::LinkFailed;
    case RadioUpdate::Result::Kind::WriteFailed:
        break;
    }
    // Only a verify's differences are listed; each goes to stdout behind the port name, and the
    // error line then goes to stderr.
    for (const QString& difference :
         result->write->verify ? LinkTexts::verifyDifferenceLines(result->write->verify->differences)
                               : QStringList()) {
        std::printf("%s  %s\n", lead.toLocal8Bit().constData(), difference.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    printError(lead + portWriteResult(*result->write, true));
    return Exit::LinkFailed;
}

} // namespace mzc::cli
