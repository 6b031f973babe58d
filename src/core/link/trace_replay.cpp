#include "core/link/trace_replay.h"

namespace mzc {

TraceReplay::TraceReplay(const QList<TraceChunk>& chunks) {
    // Runs of chunks in one direction become one step: the program's bytes, then
    // the radio's. Radio bytes before the program first spoke answer nothing.
    for (const TraceChunk& chunk : chunks) {
        if (chunk.direction == TraceChunk::Direction::ToRadio) {
            if (steps_.isEmpty() || !steps_.constLast().answer.isEmpty()) {
                steps_.append(Step{});
            }
            steps_.last().expected += chunk.bytes;
        } else if (chunk.direction == TraceChunk::Direction::FromRadio && !steps_.isEmpty()) {
            steps_.last().answer += chunk.bytes;
        }
    }
}

QList<QByteArray> TraceReplay::receive(QByteArrayView bytes) {
    QList<QByteArray> answers;
    if (finished()) {
        return answers;
    }
    input_.append(bytes);
    while (!finished() && !input_.isEmpty()) {
        const QByteArray& expected = steps_.at(next_).expected;
        if (input_.size() < expected.size()) {
            if (expected.startsWith(input_)) {
                break; // the rest is still on its way
            }
            input_.remove(0, 1);
            continue;
        }
        if (!input_.startsWith(expected)) {
            input_.remove(0, 1);
            continue;
        }
        input_.remove(0, expected.size());
        if (!steps_.at(next_).answer.isEmpty()) {
            answers.append(steps_.at(next_).answer);
        }
        ++next_;
    }
    if (finished()) {
        input_.clear();
    }
    return answers;
}

} // namespace mzc
