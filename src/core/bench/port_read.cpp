/*
 * Runs one radio read over a transport it either owns or borrows, and turns the LinkSession's
 * finished or failed signals into one stored Result while passing its progress straight through.
 * Both constructors end in setUp, which points the session at the line and wires its signals.
 * finish keeps only the first result, so done() turns true once and finished is emitted once.
 */
#include "core/bench/port_read.h"

namespace mzc {

PortRead::PortRead(QString port, std::unique_ptr<Transport> transport)
    : port_(std::move(port))
    , ownLine_(std::move(transport))
    , line_(ownLine_.get()) {
    setUp();
}

PortRead::PortRead(QString port, Transport& line)
    : port_(std::move(port))
    , line_(&line) {
    setUp();
}

PortRead::~PortRead() {
    // A borrowed line goes on without this session.
    session_.setTransport(nullptr);
}

void PortRead::setUp() {
    session_.setTransport(line_);
    connect(&session_, &LinkSession::progressChanged, this, &PortRead::progressChanged);
    connect(&session_, &LinkSession::finished, this, [this](const SessionOutcome& outcome) {
        finish({Result::Kind::Read, std::nullopt, outcome});
    });
    connect(&session_, &LinkSession::failed, this, [this](const SessionFailure& failure) {
        finish({Result::Kind::Failed, failure, std::nullopt});
    });
}

bool PortRead::start() {
    const bool started = session_.startRead();
    // A start that fails may already have ended through the session's failed signal; only when no
    // result exists yet is NotStarted recorded.
    if (!started && !done()) {
        finish({Result::Kind::NotStarted, std::nullopt, std::nullopt});
    }
    return started;
}

void PortRead::cancel() {
    if (!done()) {
        session_.cancel();
    }
}

void PortRead::flush() {
    if (line_) {
        line_->flush();
    }
}

void PortRead::closeOwnLine() {
    if (ownLine_) {
        ownLine_->flush();
        ownLine_->close();
    }
}

void PortRead::finish(Result result) {
    if (done()) {
        return;
    }
    result_ = std::move(result);
    emit finished();
}

} // namespace mzc
