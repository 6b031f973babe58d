#pragma once

// The script a fuzz input stands for: a set-up byte, then events on the line of
// a LinkSession. The target reads it; the seed writer writes it.
//
// Set-up byte:
//   bits 0-2  the band chosen in the editor (modulo the band count)
//   bit  3    the calibration lock is open
//   bit  4    the first session is a write (else a read)
//   bits 5-6  the editing state: 0 start-up values, 1 decoded from a pattern image,
//             2 start-up values with channel 1 on 435.125 MHz, 3 as 1
//   bit  7    the virtual radio reports the next band of the list (else the chosen one)
//
// Each event is one byte: the low three bits say what happens, the high five bits
// (p, 0..31) how much.
//   Bytes        p+1 bytes of the input arrive as one receive event; p = 31 takes
//                the next byte n and delivers n+1 bytes
//   Break        a break condition on the line
//   TimeoutTick  p+1 ticks of the time-out timer
//   BlinkTick    p+1 ticks of the blink timer
//   Start        a session starts: a write when p is odd, else a read
//   RadioAnswer  p < 16: the virtual radio's next p+1 answers to what the session
//                sent arrive; p >= 16: its next answer arrives with one byte changed,
//                the byte at (next byte modulo its length) becoming the byte after
//   RadioForget  the virtual radio's undelivered answers are lost
//   Line         the line closes (p even) or opens again (p odd)
//
// When the session shows a message or asks a question, the next input byte
// answers it: bit 0 set is No (else Yes), bits 1-3 the number of events that
// happen while the message is open (no session starts then).

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <cstdint>

namespace mzc::fuzz {

enum class LinkEvent : std::uint8_t {
    Bytes = 0,
    Break = 1,
    TimeoutTick = 2,
    BlinkTick = 3,
    Start = 4,
    RadioAnswer = 5,
    RadioForget = 6,
    Line = 7,
};

inline constexpr int eventKindBits = 3;
inline constexpr int eventAmountLimit = 31; // the largest p
inline constexpr int longBytesLimit = 256;  // the most bytes of one receive event
inline constexpr int radioAnswerLimit = 16; // the most answers of one RadioAnswer event
inline constexpr int radioCorruption = 16;  // a RadioAnswer amount from here on changes a byte

namespace Setup {
inline constexpr std::uint8_t bandMask = 0x07;
inline constexpr std::uint8_t calibrationUnlocked = 0x08;
inline constexpr std::uint8_t firstSessionWrites = 0x10;
inline constexpr int stateShift = 5;
inline constexpr std::uint8_t stateMask = 0x03;
inline constexpr std::uint8_t radioOnOtherBand = 0x80;
} // namespace Setup

enum class InitialState : std::uint8_t { StartUp = 0, Pattern = 1, OneChannel = 2 };

namespace Answer {
inline constexpr std::uint8_t no = 0x01;
inline constexpr int nestedShift = 1;
inline constexpr std::uint8_t nestedMask = 0x07;
} // namespace Answer

// Writes scripts (for the seed corpus).
class LinkScriptWriter {
public:
    explicit LinkScriptWriter(std::uint8_t setup) { bytes_.append(static_cast<char>(setup)); }

    LinkScriptWriter& event(LinkEvent kind, int amount = 0) {
        bytes_.append(static_cast<char>((amount << eventKindBits) | static_cast<int>(kind)));
        return *this;
    }
    // Bytes as receive events of at most longBytesLimit bytes each.
    LinkScriptWriter& bytes(QByteArrayView data) {
        while (!data.isEmpty()) {
            const qsizetype piece = std::min<qsizetype>(data.size(), longBytesLimit);
            if (piece <= eventAmountLimit) {
                event(LinkEvent::Bytes, static_cast<int>(piece - 1));
            } else {
                event(LinkEvent::Bytes, eventAmountLimit);
                bytes_.append(static_cast<char>(piece - 1));
            }
            bytes_.append(data.first(piece));
            data = data.sliced(piece);
        }
        return *this;
    }
    // The radio's next answer with the byte at offset replaced by value.
    LinkScriptWriter& corruptedAnswer(std::uint8_t offset, std::uint8_t value) {
        event(LinkEvent::RadioAnswer, radioCorruption);
        bytes_.append(static_cast<char>(offset));
        bytes_.append(static_cast<char>(value));
        return *this;
    }
    LinkScriptWriter& answer(bool yes, int nestedEvents = 0) {
        bytes_.append(static_cast<char>((yes ? 0 : Answer::no) | (nestedEvents << Answer::nestedShift)));
        return *this;
    }

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

} // namespace mzc::fuzz
