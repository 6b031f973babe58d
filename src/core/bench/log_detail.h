#pragma once

#include "core/link/port_write.h"
#include "core/link/session_outcome.h"
#include "core/link/write_verify.h"

#include <QString>
#include <optional>

namespace mzc {

// The detail of a programming log record kept as a stable code rather than as
// words: a compact JSON object whose "key" names the kind of failure
// ("timed-out", "band-refused", "out-of-band", "cancelled", "device-lost",
// "not-started", "verify-mismatch", "verify-no-answer", "verify-read-failed",
// "verify-cancelled", "verified", "written") and whose other members are the
// typed result's values (the step and block of a time-out, the frequencies
// outside the band, the fields that differ, the port that went away). Whoever
// shows a record words it in the interface language of that moment
// (LinkTexts::logDetailText); a record kept in Chinese reads in English in an
// English window.
struct LogDetail {
    enum class Of : quint8 { Session, Verify, PortWrite };

    Of of = Of::Session;
    SessionFailure session;   // Session
    WriteVerifyResult verify; // Verify
    PortWrite::Result write;  // PortWrite
    bool verifyRequested = false;
    // Verify, PortWrite: the differences a mismatch found, of which at most
    // logDetailDifferenceLimit are kept in the code.
    int differenceCount = 0;
};

// The most differences of a mismatch one record keeps (the count is kept whole).
inline constexpr int logDetailDifferenceLimit = 32;

// The codes of a failed session, of a write and verify, and of one port's write.
QString logDetailCode(const SessionFailure& failure);
QString logDetailCode(const WriteVerifyResult& result);
QString logDetailCode(const PortWrite::Result& result, bool verifyRequested);

// The code's key alone ("verify-mismatch"); empty for text that is no code.
QString logDetailKey(const QString& code);

// The typed result a code holds; nothing for an empty text, a text that is no
// code, or a code of a kind this program does not know (a newer program's):
// such a record is shown with the words it was kept with.
std::optional<LogDetail> parseLogDetailCode(const QString& code);

} // namespace mzc
