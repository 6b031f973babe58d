#pragma once

#include "core/link/session_observer.h"

#include <QString>

namespace mzc {

// The line a finished read or write leaves in the window's status line, in the
// current interface language: what happened, also where the session's own
// status text says something else (its question, or nothing after a time-out).
// statusText is the session's last status text.
QString sessionResultText(SessionResult result, const QString& statusText);

// Nothing was written: the user declined to write to a radio of another band.
QString bandRefusedResult();

} // namespace mzc
