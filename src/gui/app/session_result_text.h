#pragma once

#include "core/link/session_outcome.h"

#include <QString>

namespace mzc {

// The line a finished read or write leaves in the window's status line, in the
// current interface language: what happened, also where the text that blinked
// said something else (the band question, or nothing after a time-out).
QString sessionResultText(const SessionOutcome& outcome);
QString sessionResultText(const SessionFailure& failure);

// Nothing was written: the user declined to write to a radio of another band.
QString bandRefusedResult();

} // namespace mzc
