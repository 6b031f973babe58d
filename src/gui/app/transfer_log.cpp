#include "gui/app/transfer_log.h"

#include "core/bench/bench_radio_result.h"
#include "core/bench/log_detail.h"
#include "core/link/link_session.h"
#include "gui/app/transfer_controller.h"
#include "gui/app/window_log.h"
#include "link_texts/link_texts.h"

namespace mzc {

TransferLog::TransferLog(LinkSession& session, TransferController& transfers, WindowLog& log,
                         SiteProvider site, WriteImageProvider writeImage, QObject* parent)
    : QObject(parent)
    , transfers_(transfers)
    , log_(log)
    , site_(std::move(site))
    , writeImage_(std::move(writeImage)) {
    connect(&session, &LinkSession::started, this, &TransferLog::onStarted);
    connect(&session, &LinkSession::finished, this, &TransferLog::onFinished);
    connect(&session, &LinkSession::failed, this, &TransferLog::onFailed);
    connect(&transfers_.writeVerify(), &WriteVerify::finished, this, &TransferLog::onVerifyFinished);
}

void TransferLog::onStarted(SessionCommand command) {
    // A write and verify is one record, kept when its read-back has ended.
    partOfVerify_ = transfers_.verifying();
    startSite_ = site_();
    unit_.clear();
    if (command != SessionCommand::Write) {
        return;
    }
    if (const auto next = std::exchange(nextWrite_, std::nullopt)) {
        sentImage_ = next->image;
        unit_ = next->unit;
        startSite_.customer = next->customer;
        startSite_.job = next->job;
        startSite_.projectFile = next->projectFile;
    } else {
        sentImage_ = writeImage_();
    }
}

void TransferLog::onFinished(const SessionOutcome& outcome) {
    if (partOfVerify_) {
        return;
    }
    if (outcome.command == SessionCommand::Read) {
        const CodeplugImage read = outcome.readImage();
        keep(LogAction::Read, &read, LogOutcome::Success, std::nullopt, {}, {});
    } else {
        keep(LogAction::Write, &outcome.image, LogOutcome::Success, std::nullopt, {}, {});
    }
}

void TransferLog::onFailed(const SessionFailure& failure) {
    if (partOfVerify_) {
        return;
    }
    const bool write = failure.command == SessionCommand::Write;
    // A failed read brought no image; a failed write is kept with the image it was sending.
    keep(write ? LogAction::Write : LogAction::Read, write ? &sentImage_ : nullptr,
         logOutcomeOfFailure(failure), std::nullopt, LinkTexts::sessionFailureMessage(failure),
         logDetailCode(failure));
}

void TransferLog::onVerifyFinished(const WriteVerifyResult& result) {
    partOfVerify_ = false;
    using Outcome = WriteVerifyResult::Outcome;
    const QString words = LinkTexts::writeVerifyMessage(result);
    // The detail is kept as the result's code (worded in whatever language
    // the log is read in) and as the words shown now.
    const QString code = logDetailCode(result);
    switch (result.outcome) {
    case Outcome::Verified:
        keep(LogAction::Write, &sentImage_, LogOutcome::Success, true, {}, {});
        return;
    case Outcome::Mismatch: {
        const QStringList lines = QStringList{words} + LinkTexts::verifyDifferenceLines(result.differences);
        keep(LogAction::Write, &sentImage_, LogOutcome::Failed, false, lines.join(QLatin1Char('\n')), code);
        return;
    }
    case Outcome::WriteFailed:
        keep(LogAction::Write, &sentImage_,
             result.sessionFailure ? logOutcomeOfFailure(*result.sessionFailure) : LogOutcome::Failed,
             std::nullopt,
             result.sessionFailure ? LinkTexts::sessionFailureMessage(*result.sessionFailure) : words, code);
        return;
    case Outcome::NoAnswer:
    case Outcome::ReadFailed:
        // The write ended; whether the radio holds it is not known.
        keep(LogAction::Write, &sentImage_, LogOutcome::Failed, std::nullopt, words, code);
        return;
    case Outcome::Cancelled:
        keep(LogAction::Write, &sentImage_, LogOutcome::Cancelled, std::nullopt, words, code);
        return;
    }
}

void TransferLog::keep(LogAction action, const CodeplugImage* image, LogOutcome outcome,
                       std::optional<bool> verified, const QString& detail, const QString& detailCode) {
    LogEntry entry =
        logEntryFor(action, startSite_, image ? *image : CodeplugImage(), outcome, verified, detail, unit_);
    entry.detailCode = detailCode;
    if (!image) {
        // Nothing was read: no band, identity or image to keep.
        entry.band = -1;
        entry.unitValues = UnitValues{};
        entry.imageSha256.clear();
    } else if (action == LogAction::Read && entry.unitValues.unit.isEmpty()) {
        // A read radio is the unit the log knows its identity as, if it knows it.
        entry.unitValues.unit = recognisedUnit(log_.log(), entry.unitValues);
    }
    log_.record(std::move(entry));
}

} // namespace mzc
