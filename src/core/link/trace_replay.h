#pragma once

#include "core/link/line_trace.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace mzc {

// Plays the radio of a trace: the bytes the radio received in the trace, once
// they arrive again, bring the bytes it sent after them. Bytes that do not fit
// the trace are skipped one at a time until the next expected bytes come, as a
// radio ignores noise before a frame; after the last step the radio is quiet.
class TraceReplay {
public:
    explicit TraceReplay(const QList<TraceChunk>& chunks);

    // Takes received bytes; returns the answers due, in order.
    QList<QByteArray> receive(QByteArrayView bytes);
    // Whether every answer of the trace has been sent.
    bool finished() const { return next_ >= steps_.size(); }

private:
    struct Step {
        QByteArray expected; // what the program sent
        QByteArray answer;   // what the radio sent back (may be empty)
    };
    QList<Step> steps_;
    qsizetype next_ = 0;
    QByteArray input_;
};

} // namespace mzc
