#pragma once

#include "core/bench/log_site.h"
#include "core/image/codeplug_image.h"
#include "core/link/session_outcome.h"
#include "core/link/write_verify.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace mzc {

class LinkSession;
class TransferController;
class WindowLog;

// Keeps one record in the programming log for every read, write and write and
// verify the window runs: the action, the image read or sent, the outcome, the
// verify result and, on failure, the failure's code and the words the window
// showed. A read radio whose identity the log knows is kept as that unit.
class TransferLog : public QObject {
    Q_OBJECT

public:
    // The site of the window's transfers (its port, the project's file) now.
    using SiteProvider = std::function<LogSite()>;
    // The image a write of the window sends now.
    using WriteImageProvider = std::function<CodeplugImage()>;

    TransferLog(LinkSession& session, TransferController& transfers, WindowLog& log, SiteProvider site,
                WriteImageProvider writeImage, QObject* parent = nullptr);

    // What the next write sends, when it is not the editor's plan: a unit
    // programmed again, with its customer and job.
    struct NextWrite {
        CodeplugImage image;
        QString unit;
        QString customer;
        QString job;
        QString projectFile; // the file the image was made from
    };
    void setNextWrite(std::optional<NextWrite> next) { nextWrite_ = std::move(next); }

private:
    void onStarted(SessionCommand command);
    void onFinished(const SessionOutcome& outcome);
    void onFailed(const SessionFailure& failure);
    void onVerifyFinished(const WriteVerifyResult& result);
    // Keeps one record: the detail as the words shown now and as its code.
    void keep(LogAction action, const CodeplugImage* image, LogOutcome outcome, std::optional<bool> verified,
              const QString& detail, const QString& detailCode);

    TransferController& transfers_;
    WindowLog& log_;
    SiteProvider site_;
    WriteImageProvider writeImage_;
    // The running session: part of a write and verify (recorded once, at its end),
    // the site it started at and the image a write sends.
    bool partOfVerify_ = false;
    LogSite startSite_;
    CodeplugImage sentImage_;
    QString unit_;
    std::optional<NextWrite> nextWrite_;
};

} // namespace mzc
