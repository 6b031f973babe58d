#pragma once

#include "core/bench/bench_radio_result.h"
#include "core/bench/log_site.h"
#include "core/bench/port_read.h"
#include "core/image/codeplug_image.h"
#include "core/link/port_write.h"
#include "core/project/state_difference.h"
#include "core/records/state_snapshot.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace mzc {

class ProgrammingLog;

// The values an update gives a radio: the project's channels and settings,
// except what belongs to the radio itself (its identity, test frequencies and
// calibration), which keeps what the radio holds.
StateSnapshot updatedValues(const StateSnapshot& project, const StateSnapshot& radio);

// The fields in which a radio's values differ from the editor's, each with the
// editor's value first: the comparison of two project files.
QList<FieldDifference> compareWithRadio(const StateSnapshot& editor, const StateSnapshot& radio);

// Brings a radio in service up to a project without taking its own values
// away: reads the radio, hands the read to the caller (to keep as a backup),
// writes the project with the radio's own fields kept (the calibration block
// is not sent), verifies when asked, and keeps one record in the log.
class RadioUpdate : public QObject {
    Q_OBJECT

public:
    struct Options {
        bool verify = true;
    };

    struct Result {
        enum class Kind {
            Updated,    // the radio holds the update (verified when asked for)
            ReadFailed, // the first read failed: read; nothing was written
            Stopped,    // stopped after the read (cancel); nothing was written
            WriteFailed // the write (or its read-back) failed: write
        };
        Kind kind = Kind::ReadFailed;
        std::optional<PortRead::Result> read;
        std::optional<PortWrite::Result> write;
        std::optional<CodeplugImage> radioImage; // what the radio held before, exactly as read
        int radioBand = 0;                       // the band it reported
        std::optional<CodeplugImage> sentImage;  // what the update sent
        bool verifyRequested = false;
        std::optional<QString> logFailure; // the log could not keep the record: why

        bool succeeded() const { return kind == Kind::Updated; }
    };

    // site names the port and the job; log may be null and must outlive the update.
    RadioUpdate(StateSnapshot project, LogSite site, std::unique_ptr<Transport> line, Options options,
                ProgrammingLog* log, QObject* parent = nullptr);
    // Over a line someone else keeps open until the update is done.
    RadioUpdate(StateSnapshot project, LogSite site, Transport& line, Options options, ProgrammingLog* log,
                QObject* parent = nullptr);
    ~RadioUpdate() override;

    // The words of failures kept in the log's record (none by default).
    void setResultWording(std::function<QString(const SessionFailure&)> readWords,
                          WriteResultWording writeWords);

    // Starts with the read; false (done, with its result) when it could not start.
    bool start();
    // Ends the step under way; from radioRead's handler it stops the update
    // before anything is written.
    void cancel();
    void answerBandQuestion(bool goOn);

    bool done() const { return result_.has_value(); }
    const std::optional<Result>& result() const { return result_; }

signals:
    // The radio's memory as read, before anything is written: keep it as a backup.
    void radioRead(const mzc::CodeplugImage& image, int band);
    // The radio reports another band than the project's; the write waits for answerBandQuestion.
    void bandQuestionRaised(int radioBand, int imageBand);
    void finished();

private:
    void onReadFinished();
    void startWrite();
    void onWriteFinished();
    void finish(Result result);

    StateSnapshot project_;
    LogSite site_;
    std::unique_ptr<Transport> ownLine_;
    QPointer<Transport> line_;
    Options options_;
    ProgrammingLog* log_;
    std::function<QString(const SessionFailure&)> readWords_;
    WriteResultWording writeWords_;
    std::unique_ptr<PortRead> read_;
    std::unique_ptr<PortWrite> write_;
    Result progress_;
    bool stopRequested_ = false;
    std::optional<Result> result_;
};

} // namespace mzc
