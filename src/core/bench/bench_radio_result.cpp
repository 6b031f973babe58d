#include "core/bench/bench_radio_result.h"

namespace mzc {

LogOutcome logOutcomeOfFailure(const SessionFailure& failure) {
    switch (failure.kind) {
    case SessionFailure::Kind::Cancelled:
        return LogOutcome::Cancelled;
    case SessionFailure::Kind::BandRefused:
    case SessionFailure::Kind::OutOfBand:
        return LogOutcome::Refused;
    case SessionFailure::Kind::TimedOut:
    case SessionFailure::Kind::DeviceLost:
        break;
    }
    return LogOutcome::Failed;
}

LogOutcome logOutcomeOf(const PortWrite::Result& result) {
    using Kind = PortWrite::Result::Kind;
    if (result.kind == Kind::Written) {
        return LogOutcome::Success;
    }
    std::optional<SessionFailure> failure = result.sessionFailure;
    if (!failure && result.verify) {
        if (result.verify->outcome == WriteVerifyResult::Outcome::Cancelled) {
            return LogOutcome::Cancelled;
        }
        failure = result.verify->sessionFailure;
    }
    if (failure) {
        return logOutcomeOfFailure(*failure);
    }
    return LogOutcome::Failed;
}

std::optional<bool> logVerifiedOf(const PortWrite::Result& result, bool verifyRequested) {
    if (!verifyRequested || !result.verify) {
        return std::nullopt;
    }
    // Only a read-back that was compared agrees or disagrees: a write that
    // failed or was cancelled, a radio that did not answer after the write and a
    // read-back that failed or was cancelled compared nothing.
    using Outcome = WriteVerifyResult::Outcome;
    switch (result.verify->outcome) {
    case Outcome::Verified:
        return true;
    case Outcome::Mismatch:
        return false;
    case Outcome::WriteFailed:
    case Outcome::NoAnswer:
    case Outcome::ReadFailed:
    case Outcome::Cancelled:
        break;
    }
    return std::nullopt;
}

} // namespace mzc
