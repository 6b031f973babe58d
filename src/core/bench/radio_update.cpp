/*
 * Updates a radio in place with two chained steps on one line: a PortRead, then, on the next
 * event-loop turn, a PortWrite of the project merged with the radio's own values. progress_
 * collects each step's result, the images and the band as the steps end. finish then stores it in
 * result_, appends one Update record when a log is given, and closes a line the update owns.
 * Signals let the caller back up the read image and answer a band mismatch before the write goes
 * on.
 */
#include "core/bench/radio_update.h"

#include "core/bench/known_radio.h"
#include "core/bench/log_detail.h"
#include "core/image/image_codec.h"
#include "core/log/programming_log.h"
#include "core/records/radio_identity.h"

namespace mzc {

StateSnapshot updatedValues(const StateSnapshot& project, const StateSnapshot& radio) {
    StateSnapshot values = project;
    // Only the SettingRecords base of the snapshot is replaced by keepingRadioOwn's merge;
    // anything else StateSnapshot holds stays as in the project.
    static_cast<SettingRecords&>(values) = keepingRadioOwn(project, radio);
    return values;
}

QList<FieldDifference> compareWithRadio(const StateSnapshot& editor, const StateSnapshot& radio) {
    return stateDifferences(editor, radio);
}

RadioUpdate::RadioUpdate(StateSnapshot project, LogSite site, std::unique_ptr<Transport> line,
                         Options options, ProgrammingLog* log, QObject* parent)
    : QObject(parent)
    , project_(std::move(project))
    , site_(std::move(site))
    , ownLine_(std::move(line))
    , line_(ownLine_.get())
    , options_(options)
    , log_(log) {}

RadioUpdate::RadioUpdate(StateSnapshot project, LogSite site, Transport& line, Options options,
                         ProgrammingLog* log, QObject* parent)
    : QObject(parent)
    , project_(std::move(project))
    , site_(std::move(site))
    , line_(&line)
    , options_(options)
    , log_(log) {}

RadioUpdate::~RadioUpdate() {
    // The steps let go of the line before a line of its own closes.
    write_.reset();
    read_.reset();
}

void RadioUpdate::setResultWording(std::function<QString(const SessionFailure&)> readWords,
                                   WriteResultWording writeWords) {
    readWords_ = std::move(readWords);
    writeWords_ = std::move(writeWords);
}

bool RadioUpdate::start() {
    // A second start, or a start after the update has ended, is refused without changing anything.
    if (read_ || done()) {
        return false;
    }
    progress_.verifyRequested = options_.verify;
    // line_ is a QPointer, so it is null when the line given was null or has since been destroyed;
    // the update then ends as ReadFailed with an empty NotStarted read result.
    if (!line_) {
        progress_.read = PortRead::Result{};
        finish(progress_);
        return false;
    }
    read_ = std::make_unique<PortRead>(site_.port, *line_);
    connect(read_.get(), &PortRead::finished, this, &RadioUpdate::onReadFinished);
    // When the read cannot start, PortRead has already emitted finished, so onReadFinished has
    // already run and the update has ended as ReadFailed before this returns.
    return read_->start();
}

void RadioUpdate::cancel() {
    if (done()) {
        return;
    }
    if (write_) {
        write_->cancel();
    } else if (read_ && !read_->done()) {
        read_->cancel();
    } else {
        // Between the read and the write no step is running, so the flag is left for
        // onReadFinished (when cancel is called from a radioRead handler) or startWrite, and
        // either ends the update as Stopped.
        stopRequested_ = true;
    }
}

void RadioUpdate::answerBandQuestion(bool goOn) {
    if (write_) {
        write_->answerBandQuestion(goOn);
    }
}

void RadioUpdate::onReadFinished() {
    progress_.read = *read_->result();
    if (!progress_.read->succeeded()) {
        progress_.kind = Result::Kind::ReadFailed;
        finish(progress_);
        return;
    }
    const SessionOutcome& outcome = *progress_.read->outcome;
    progress_.radioImage = outcome.readImage();
    progress_.radioBand = outcome.radioBand;
    // Emitted before the stop test, so a handler that calls cancel here still ends the update
    // before anything is written.
    emit radioRead(*progress_.radioImage, progress_.radioBand);
    if (stopRequested_) {
        progress_.kind = Result::Kind::Stopped;
        finish(progress_);
        return;
    }
    const StateSnapshot radio = outcome.readValues(StateSnapshot{});
    progress_.sentImage = encodeImage(updatedValues(project_, radio));
    // The write starts on the next turn, once the read's session has let go of
    // the last bytes it was handed.
    QMetaObject::invokeMethod(this, &RadioUpdate::startWrite, Qt::QueuedConnection);
}

void RadioUpdate::startWrite() {
    if (done()) {
        return;
    }
    if (stopRequested_ || !line_) {
        progress_.kind = Result::Kind::Stopped;
        // Dropping sentImage keeps the log record from naming an image that was never sent; the
        // radio's read image is named instead.
        progress_.sentImage.reset();
        finish(progress_);
        return;
    }
    // Destroying the finished read detaches its session from the line before the write's session
    // takes it over.
    read_.reset();
    write_ = std::make_unique<PortWrite>(site_.port, *line_, *progress_.sentImage,
                                         PortWrite::Options{false, options_.verify});
    connect(write_.get(), &PortWrite::bandQuestionRaised, this, &RadioUpdate::bandQuestionRaised);
    connect(write_.get(), &PortWrite::finished, this, &RadioUpdate::onWriteFinished);
    write_->start();
}

void RadioUpdate::onWriteFinished() {
    progress_.write = *write_->result();
    progress_.kind = progress_.write->succeeded() ? Result::Kind::Updated : Result::Kind::WriteFailed;
    // Lets the last bytes leave before finish may close a line the update owns.
    write_->flush();
    finish(progress_);
}

void RadioUpdate::finish(Result result) {
    if (done()) {
        return;
    }
    if (log_) {
        LogOutcome outcome = LogOutcome::Failed;
        std::optional<bool> verified;
        QString detail;
        QString detailCode;
        if (result.write) {
            outcome = logOutcomeOf(*result.write);
            verified = logVerifiedOf(*result.write, result.verifyRequested);
            if (!result.write->succeeded()) {
                detailCode = logDetailCode(*result.write, result.verifyRequested);
                if (writeWords_) {
                    detail = writeWords_(*result.write, result.verifyRequested);
                }
            }
        } else if (result.kind == Result::Kind::Stopped) {
            outcome = LogOutcome::Cancelled;
        } else if (result.read && result.read->sessionFailure) {
            const SessionFailure& failure = *result.read->sessionFailure;
            outcome =
                failure.kind == SessionFailure::Kind::Cancelled ? LogOutcome::Cancelled : LogOutcome::Failed;
            detailCode = logDetailCode(failure);
            if (readWords_) {
                detail = readWords_(failure);
            }
        }
        // The record names the image sent; before any write, the radio's (as
        // read) or, when nothing was read, none.
        const CodeplugImage image = result.sentImage    ? *result.sentImage
                                    : result.radioImage ? *result.radioImage
                                                        : encodeImage(project_);
        // The radio is known by the identity it held: the unit a bench gave it,
        // and the customer and job it was programmed for, unless the site names its own.
        QString unitName;
        LogSite site = site_;
        if (result.radioImage) {
            if (const auto last = lastProgrammingOf(*log_, identityOf(decodeImage(*result.radioImage)))) {
                unitName = last->unitValues.unit;
                // Both site fields must be empty; a site naming only one of them keeps its own
                // pair.
                if (site.customer.isEmpty() && site.job.isEmpty()) {
                    site.customer = last->customer;
                    site.job = last->job;
                }
            }
        }
        LogEntry entry = logEntryFor(LogAction::Update, site, image, outcome, verified, detail, unitName);
        entry.detailCode = detailCode;
        // With nothing read and nothing sent, the project's image only fills the entry, and its
        // hash is cleared so the record names no image.
        if (!result.sentImage && !result.radioImage) {
            entry.imageSha256.clear();
        }
        // A failed append does not change kind; the reason is kept in logFailure for the caller.
        result.logFailure = log_->append(entry);
    }
    if (ownLine_) {
        ownLine_->flush();
        ownLine_->close();
    }
    // Set only after logging and closing an owned line, so a finished handler sees the complete
    // result.
    result_ = std::move(result);
    emit finished();
}

} // namespace mzc
