#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace mzc::cli {

// Turns SIGINT, SIGTERM, SIGHUP and SIGQUIT into a Qt signal on the event loop:
// the handler only writes one byte to a pipe, which a socket notifier reads.
// While an object lives, these signals no longer end the program; they set
// requested() and emit cancelRequested().
class CancelSignals : public QObject {
    Q_OBJECT

public:
    CancelSignals();
    ~CancelSignals() override;
    CancelSignals(const CancelSignals&) = delete;
    CancelSignals& operator=(const CancelSignals&) = delete;

    bool requested() const { return requested_; }

signals:
    void cancelRequested();

private:
    void onPipeReadable();

    std::unique_ptr<QSocketNotifier> notifier_;
    bool requested_ = false;
};

} // namespace mzc::cli
