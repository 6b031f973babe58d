#pragma once

#include "core/link/transport.h"

#include <QByteArray>

namespace mzc {

// The wake-up exchange with the radio: the wake-up string, then the request for
// its identification, then the end byte that puts it back to sleep.
struct WakeUpAnswer {
    enum class Kind {
        Identified,   // acknowledged the wake-up and sent an identification with the model word
        Acknowledged, // acknowledged the wake-up but did not identify itself as this model
        WrongAnswer,  // sent bytes, but not the acknowledgement
        NoAnswer,     // sent nothing
    };
    Kind kind = Kind::NoAnswer;
    QByteArray received; // every byte the line brought (at most a few dozen)
    int bandCode = -1;   // the band code of the identification
};

inline constexpr int wakeUpAnswerTimeoutMs = 1500;

// Runs the exchange on an open line, waiting at most timeoutMs for each answer
// (the event loop runs meanwhile).
WakeUpAnswer probeWakeUp(Transport& line, int timeoutMs = wakeUpAnswerTimeoutMs);

} // namespace mzc
