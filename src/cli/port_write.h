#pragma once

#include "cli/link_support.h"
#include "core/editor/editing_state.h"
#include "core/image/codeplug_image.h"
#include "core/link/link_session.h"
#include "core/link/transport.h"
#include "core/link/write_verify.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

namespace mzc::cli {

// The write of one project image to one port, optionally verified, on the
// event loop of the main thread beside the writes to other ports.
class PortWrite : public QObject, private SessionObserver {
    Q_OBJECT

public:
    struct Options {
        bool unlockCalibration = false;
        bool yes = false;
        bool verify = false;
    };

    PortWrite(QString port, std::unique_ptr<Transport> transport, const CodeplugImage& image,
              const Options& options);
    ~PortWrite() override;

    // Starts the write; false (done, with its result) when it could not start.
    bool start();
    // Ends the write at once (the end byte sent).
    void cancel();

    const QString& port() const { return port_; }
    bool done() const { return outcome_.has_value(); }
    bool succeeded() const { return outcome_.value_or(false); }
    // "PORT: ok", "PORT: verified" or "PORT: <the error>".
    QString resultLine() const { return port_ + QStringLiteral(": ") + result_; }
    // The result alone: "ok", "verified" or the error.
    const QString& result() const { return result_; }
    // After a verify that found differences, one line each.
    const QStringList& differences() const { return differences_; }
    // Waits until the last bytes have left the program.
    void flush();

signals:
    void finished();

private:
    void sessionFinished(SessionResult result) override;
    void onVerified(const WriteVerifyResult& result);
    void finish(bool ok, const QString& result);

    QString port_;
    std::unique_ptr<Transport> transport_;
    EditingState state_;
    CommandLinePrompter prompter_;
    LinkSession session_;
    std::optional<WriteVerify> verify_;
    std::optional<bool> outcome_;
    QString result_;
    QStringList differences_;
};

} // namespace mzc::cli
