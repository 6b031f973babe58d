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
//
// A pseudo-terminal takes bytes far faster than a serial line carries them.
// What the line holds on its way is bounded, as a radio's UART is: input
// beyond lineLimit bytes not yet heard is lost (and the radio drops the frame
// it was in the middle of), and so are answers beyond lineLimit bytes that the
// program has not taken. A flood therefore costs no memory, and once it ends
// the radio answers new frames within the time of lineLimit bytes.
class PtyRadioLine {
public:
    using Clock = std::chrono::steady_clock;

    // More than the longest frame (a write block of 255 bytes and its header),
    // and about half a second at 9600 baud.
    static constexpr qsizetype lineLimit = 512;

    // Bytes lost so far because the line held lineLimit of them.
    qint64 droppedInput() const { return droppedInput_; }
    qint64 droppedAnswers() const { return droppedAnswers_; }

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
        bool isNoise = false; // the flood fault's noise, which keeps its own bound
    };
    // A byte on its way to the radio; a gap marks where input was lost.
    struct Incoming {
        Clock::time_point arrival;
        char byte = 0;
        bool gap = false;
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
    std::deque<Incoming> incoming_; // paced: bytes still on their way
    qsizetype incomingBytes_ = 0;   // the bytes among them (gaps not counted)
    std::deque<Outgoing> outgoing_;
    qsizetype outgoingBytes_ = 0; // answer bytes not yet written (noise not counted)
    qint64 droppedInput_ = 0;
    qint64 droppedAnswers_ = 0;
    Clock::time_point rxFreeAt_{};
    Clock::time_point txFreeAt_{};
    Clock::time_point lastInputAt_{};
};

} // namespace mzc::sim
