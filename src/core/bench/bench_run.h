#pragma once

#include "core/bench/bench_job.h"
#include "core/bench/bench_radio_result.h"
#include "core/link/port_write.h"
#include "core/link/transport.h"

#include <QList>
#include <QObject>
#include <memory>

namespace mzc {

class ProgrammingLog;

// A bench run: the job's units programmed radio after radio, one at a time,
// each radio getting the next unit. A radio that fails keeps its unit (the
// next radio gets it again); a success moves on to the next unit not yet done.
// Every radio is one record in the log (when there is one).
class BenchRun : public QObject {
    Q_OBJECT

public:
    // log may be null (nothing is recorded); it must outlive the run.
    BenchRun(BenchJob job, PortWrite::Options options, ProgrammingLog* log, QObject* parent = nullptr);
    ~BenchRun() override;

    const BenchJob& job() const { return job_; }
    const PortWrite::Options& options() const { return options_; }
    // The words of a failed write kept in the log's record (none by default).
    void setResultWording(WriteResultWording wording) { wording_ = std::move(wording); }

    // Units programmed before this run (the log holds them): done, and never
    // offered as the next unit; the next is the first unit left.
    void markDone(const QList<int>& units);

    // The unit the next radio gets; -1 when every unit is done.
    int nextUnit() const { return next_; }
    // The next radio gets this unit (done or not); ignored while a radio is
    // written or for an index outside the job.
    void chooseUnit(int unit);
    // The next radio gets the next unit not yet done after the current one
    // (round the end); the current one stays when it is the only one left.
    void skipUnit();
    // The next radio gets the unit programmed last again (nothing before the
    // first success).
    void repeatUnit();
    // Whether the unit was programmed successfully in this run.
    bool done(int unit) const;
    int doneCount() const;
    // The units not done, in order.
    QList<int> unitsLeft() const;
    // The unit programmed successfully last; -1 before the first.
    int lastProgrammed() const { return last_; }
    // A radio is being written.
    bool running() const { return write_ != nullptr; }

    // Writes the next unit's image to the radio on the port (read back when the
    // options ask). Over a line of its own, closed when the radio is done, or
    // over a line someone else keeps open. False when nothing started: a radio
    // is being written, every unit is done, or the port is not open (then the
    // radio has failed and radioFinished has been emitted).
    bool programNext(const QString& port, std::unique_ptr<Transport> line);
    bool programNext(const QString& port, Transport& line);
    // The answer to bandQuestionRaised.
    void answerBandQuestion(bool goOn);
    // Ends the radio being written (it fails as cancelled and keeps its unit).
    void cancel();

signals:
    void radioStarted(int unit, const QString& port);
    // The radio being written: blocks moved of the session's blocks.
    void radioProgressChanged(int done, int total);
    // The units done of the job's units.
    void progressChanged(int done, int total);
    // The radio reports another band than the plan's; the write waits for answerBandQuestion.
    void bandQuestionRaised(int radioBand, int imageBand);
    void radioFinished(const mzc::BenchRadioResult& result);

private:
    bool begin(const QString& port, std::unique_ptr<PortWrite> write, int unit, const CodeplugImage& image);
    void onWriteFinished(int unit, const CodeplugImage& image);
    int nextNotDoneAfter(int unit) const;

    BenchJob job_;
    PortWrite::Options options_;
    ProgrammingLog* log_;
    WriteResultWording wording_;
    QList<bool> done_;
    int next_ = -1;
    int last_ = -1;
    std::unique_ptr<PortWrite> write_;
};

} // namespace mzc
