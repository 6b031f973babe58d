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
    // A write that failed or was cancelled before its read-back has nothing to
    // agree or disagree with.
    using Outcome = WriteVerifyResult::Outcome;
    const WriteVerifyResult& verify = *result.verify;
    if (verify.outcome == Outcome::WriteFailed ||
        (verify.outcome == Outcome::Cancelled && verify.sessionFailure)) {
        return std::nullopt;
    }
    return verify.verified();
}

} // namespace mzc
