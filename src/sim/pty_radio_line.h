#pragma once

#include "core/link/virtual_radio.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <deque>
#include <optional>

namespace mzc::sim {

// Carries the virtual radio over a pseudo-terminal: what a program writes to
// the terminal's device reaches the radio, and the radio's answers come back.
// Paced, every byte takes its real time on the line (10 bits at 9600 baud) in
// both directions: the radio hears a frame only when its last byte would have
// arrived and its answer arrives byte by byte.
class PtyRadioLine {
public:
    using Clock = std::chrono::steady_clock;

    PtyRadioLine(VirtualRadio& radio, bool paced, bool log);
    ~PtyRadioLine();
    PtyRadioLine(const PtyRadioLine&) = delete;
    PtyRadioLine& operator=(const PtyRadioLine&) = delete;

    // Creates the pseudo-terminal; the reason when that fails.
    std::optional<QString> open();
    // The device a program opens to talk to the radio ("/dev/pts/3").
    QString devicePath() const { return devicePath_; }

    // Serves the line until stopFd becomes readable.
    void run(int stopFd);

private:
    struct Outgoing {
        Clock::time_point due;
        QByteArray bytes; // empty for a break
        bool isBreak = false;
    };

    void readInput(Clock::time_point now);
    void feedRadio(QByteArrayView bytes, Clock::time_point now);
    void scheduleAnswers(const QList<VirtualRadio::Action>& actions, Clock::time_point start);
    void writeDue(Clock::time_point now);
    void keepFlooding(Clock::time_point now);
    void printFrames();
    std::optional<Clock::time_point> nextDeadline() const;

    VirtualRadio& radio_;
    const bool paced_;
    const bool log_;
    int master_ = -1;
    int slave_ = -1; // held open so the line stays up between programs
    QString devicePath_;
    std::deque<std::pair<Clock::time_point, char>> incoming_; // paced: bytes still on their way
    std::deque<Outgoing> outgoing_;
    Clock::time_point rxFreeAt_{};
    Clock::time_point txFreeAt_{};
    Clock::time_point lastInputAt_{};
};

} // namespace mzc::sim
