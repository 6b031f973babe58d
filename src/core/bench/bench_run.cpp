/*
 * Programs a job's units one radio at a time. programNext encodes the image for the unit at next_,
 * wraps it in a PortWrite held in write_, and starts it. When that write finishes, onWriteFinished
 * releases the write, marks a successful unit done, moves next_ on, logs the attempt if a log was
 * given, and emits progress and the radio's result. done_ holds one flag per unit, and next_ is -1
 * when nothing is left to program. chooseUnit, skipUnit, repeatUnit, markDone and programNext do
 * nothing while running().
 */
#include "core/bench/bench_run.h"

#include "core/bench/log_detail.h"
#include "core/bench/log_site.h"
#include "core/log/programming_log.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QPointer>

namespace mzc {

BenchRun::BenchRun(BenchJob job, PortWrite::Options options, ProgrammingLog* log, QObject* parent)
    : QObject(parent)
    , job_(std::move(job))
    , options_(options)
    , log_(log)
    , done_(job_.units.size(), false)
    , next_(job_.units.isEmpty() ? -1 : 0) {}

BenchRun::~BenchRun() = default;

void BenchRun::chooseUnit(int unit) {
    if (!running() && job_.hasUnit(unit)) {
        next_ = unit;
    }
}

void BenchRun::skipUnit() {
    if (running() || next_ < 0) {
        return;
    }
    // The search wraps around. For example, with 4 units, next_ at 3 and unit 0 done, it tries 0
    // and then 1, giving 1. When every other unit is done, next_ stays where it is.
    const int after = nextNotDoneAfter(next_);
    if (after >= 0) {
        next_ = after;
    }
}

void BenchRun::repeatUnit() {
    // last_ is the unit last written successfully, so a repeat can choose a unit that is already
    // done.
    if (!running() && last_ >= 0) {
        next_ = last_;
    }
}

void BenchRun::markDone(const QList<int>& units) {
    if (running()) {
        return;
    }
    for (int unit : units) {
        if (job_.hasUnit(unit)) {
            done_[unit] = true;
        }
    }
    // next_ moves to the first unit not done; indexOf returns -1 when all are done.
    next_ = static_cast<int>(done_.indexOf(false));
}

bool BenchRun::done(int unit) const {
    return job_.hasUnit(unit) && done_.at(unit);
}

int BenchRun::doneCount() const {
    return static_cast<int>(done_.count(true));
}

QList<int> BenchRun::unitsLeft() const {
    QList<int> left;
    for (int unit = 0; unit < done_.size(); ++unit) {
        if (!done_.at(unit)) {
            left.append(unit);
        }
    }
    return left;
}

int BenchRun::nextNotDoneAfter(int unit) const {
    const int count = static_cast<int>(done_.size());
    // Starting at step 1 means the unit itself is never returned; with one unit or none the result
    // is -1.
    for (int step = 1; step < count; ++step) {
        const int candidate = (unit + step) % count;
        if (!done_.at(candidate)) {
            return candidate;
        }
    }
    return -1;
}

bool BenchRun::programNext(const QString& port, std::unique_ptr<Transport> line) {
    if (running() || next_ < 0) {
        return false;
    }
    // The image is built once and passed on, so the hash logged later is the hash of exactly what
    // was sent.
    const CodeplugImage image = job_.imageFor(next_);
    return begin(port, std::make_unique<PortWrite>(port, std::move(line), image, options_), next_, image);
}

bool BenchRun::programNext(const QString& port, Transport& line) {
    if (running() || next_ < 0) {
        return false;
    }
    const CodeplugImage image = job_.imageFor(next_);
    // Same as the overload above, except that the PortWrite receives the line by reference instead
    // of as a unique_ptr.
    return begin(port, std::make_unique<PortWrite>(port, line, image, options_), next_, image);
}

bool BenchRun::begin(const QString& port, std::unique_ptr<PortWrite> write, int unit,
                     const CodeplugImage& image) {
    write_ = std::move(write);
    connect(write_.get(), &PortWrite::bandQuestionRaised, this, &BenchRun::bandQuestionRaised);
    connect(write_.get(), &PortWrite::progressChanged, this, &BenchRun::radioProgressChanged);
    // The unit and image are captured so that onWriteFinished knows which unit and which image
    // this write was for.
    connect(write_.get(), &PortWrite::finished, this, [this, unit, image] { onWriteFinished(unit, image); });
    emit radioStarted(unit, port);
    // radioStarted is emitted before start, so listeners hear of the radio even when start fails
    // at once.
    return write_->start();
}

void BenchRun::answerBandQuestion(bool goOn) {
    if (write_) {
        write_->answerBandQuestion(goOn);
    }
}

void BenchRun::cancel() {
    if (write_) {
        write_->cancel();
    }
}

void BenchRun::onWriteFinished(int unit, const CodeplugImage& image) {
    // The write is done with its line: the port is free before anyone hears of
    // the result. The write itself goes once its signal has returned.
    write_->flush();
    write_->closeOwnLine();
    // From here write_ is empty, so answerBandQuestion and cancel no longer reach this finished
    // write.
    PortWrite* finished = write_.release();
    finished->deleteLater();

    BenchRadioResult result;
    result.unit = unit;
    result.unitName = job_.units.at(unit).unit;
    result.port = finished->port();
    result.write = *finished->result();
    result.verifyRequested = finished->verifyRequested();
    result.imageSha256 = QCryptographicHash::hash(image.toByteArray(), QCryptographicHash::Sha256);

    if (result.succeeded()) {
        done_[unit] = true;
        last_ = unit;
        if (next_ == unit) {
            // next_ moves on only if it still pointed at this unit; when no unit is left, it
            // becomes -1.
            next_ = done_.count(false) == 0 ? -1 : nextNotDoneAfter(unit);
        }
    }
    if (log_) {
        LogSite site = LogSite::ofPort(result.port);
        site.projectFile = QFileInfo(job_.projectPath).absoluteFilePath();
        site.customer = job_.customer;
        site.job = job_.name();
        // A failure detail is worded only for a failed write, and only when wording_ is set.
        const QString detail =
            result.succeeded() || !wording_ ? QString() : wording_(result.write, result.verifyRequested);
        LogEntry entry =
            logEntryFor(LogAction::Bench, site, image, logOutcomeOf(result.write),
                        logVerifiedOf(result.write, result.verifyRequested), detail, result.unitName);
        if (!result.succeeded()) {
            // Only a failed write carries a detail code.
            entry.detailCode = logDetailCode(result.write, result.verifyRequested);
        }
        // A log that could not keep the record is reported in the result; the radio's own outcome
        // stands.
        result.logFailure = log_->append(entry);
    }
    emit progressChanged(doneCount(), static_cast<int>(done_.size()));
    emit radioFinished(result);
}

} // namespace mzc
