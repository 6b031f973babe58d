/*
 * Runs the radio's wake-up handshake over a Transport by nesting a local event loop. exchange
 * writes bytes and collects answers through bytesReceived until enough have come, the line is lost
 * or a timer runs out. probeWakeUp calls it twice, first for the acknowledgement and then for the
 * identification. It always ends with the end byte and sorts what came back into a WakeUpAnswer
 * kind.
 */
#include "core/doctor/wake_up_probe.h"

#include "core/link/link_protocol.h"

#include <QEventLoop>
#include <QTimer>

namespace mzc {

namespace P = LinkProtocol;

namespace {

// Bytes kept of what the line brings; a line that floods is cut off here.
constexpr qsizetype receiveLimit = 64;

// Sends bytes and waits until the received bytes reach wanted in number, or the time is up.
void exchange(Transport& line, QByteArray& received, const QByteArray& bytes, qsizetype wanted,
              int timeoutMs) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto connection =
        QObject::connect(&line, &Transport::bytesReceived, &loop, [&](const QByteArray& b) {
            // Keeps only what fits under the limit: with 60 bytes held and 10 arriving, 4 are kept
            // and the loop quits.
            received.append(b.left(receiveLimit - received.size()));
            if (received.size() >= wanted || received.size() >= receiveLimit) {
                loop.quit();
            }
        });
    QObject::connect(&line, &Transport::deviceLost, &loop, &QEventLoop::quit);
    line.writeBytes(bytes);
    // If the answer already came in while writing, a quit before exec would be lost and the loop
    // would sit out the full timeout, so the wait is skipped.
    if (received.size() < wanted) {
        timer.start(timeoutMs);
        loop.exec();
    }
    QObject::disconnect(connection);
}

} // namespace

WakeUpAnswer probeWakeUp(Transport& line, int timeoutMs) {
    WakeUpAnswer answer;
    exchange(line, answer.received, P::wakeUp(), 1, timeoutMs);
    if (answer.received.isEmpty()) {
        answer.kind = WakeUpAnswer::Kind::NoAnswer;
        return answer;
    }
    if (answer.received.front() != P::acknowledge) {
        answer.kind = WakeUpAnswer::Kind::WrongAnswer;
        return answer;
    }
    // Every byte held so far counts as the acknowledgement, so the identification is read from
    // just after them.
    const qsizetype acknowledged = answer.received.size();
    exchange(line, answer.received, QByteArray(1, P::identifyRequest), acknowledged + P::identificationLength,
             timeoutMs);
    const QByteArray identification = answer.received.mid(acknowledged, P::identificationLength);
    // Sent whatever came back, even after a timeout, so the radio is put back to sleep.
    line.writeBytes(QByteArray(1, P::endByte));
    line.flush();
    if (identification.size() == P::identificationLength && identification.contains(P::modelWord)) {
        answer.kind = WakeUpAnswer::Kind::Identified;
        answer.bandCode = static_cast<quint8>(identification.at(P::bandCodeOffset));
    } else {
        answer.kind = WakeUpAnswer::Kind::Acknowledged;
    }
    return answer;
}

} // namespace mzc
