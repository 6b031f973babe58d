#pragma once

#include "core/image/codeplug_image.h"
#include "core/link/trace_replay.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace mzc {

// The radio's side of the programming dialogue, for trying the program without
// a radio and for tests: 1024 bytes of memory from address 0x0010, an
// identification with a chosen band code, and faults on demand. It only turns
// received bytes into what the radio puts on the line; a driver (the in-process
// transport, the pseudo-terminal program) carries them.
//
// Frames it understands: the wake-up string (starts a session, answered 0x06),
// 0x02 (answered with the identification), 0x06 (answered 0x06), 'R' address
// length (answered with a 'W' block of that length), 'W' address length data
// (stored, answered 0x06) and 'E' (ends the session, no answer). Before the
// wake-up string everything else is ignored; an unknown byte is skipped.
class VirtualRadio {
public:
    static constexpr int memorySize = 1024;
    static constexpr int baseAddress = 0x0010;
    static constexpr quint8 defaultBandCode = 0x33;

    // Faults count the frames of a session from 1, the wake-up string being frame 1.
    struct Faults {
        bool silent = false;           // never answers
        bool noModelWord = false;      // identification without the model word
        bool wrongReadAddress = false; // read replies carry the address of the next block
        int splitPieces = 1;           // every answer in this many pieces
        int stallAfterFrames = 0;      // > 0: answers only the first N frames of a session
        int strayByteFrame = 0;        // > 0: the answer to frame N gets one extra byte
        int breakFrame = 0;            // > 0: a break precedes the answer to frame N
        int floodFrame = 0;            // > 0: from frame N on, noise instead of answers until 'E'
        int corruptAddress = 0;        // > 0: a byte written to this radio address is stored inverted
    };

    // What the radio puts on the line, in order. A break is a break condition
    // followed by the NUL byte a receiver takes in with it.
    struct Action {
        enum class Kind { Bytes, Break };
        Kind kind = Kind::Bytes;
        QByteArray bytes;
        friend bool operator==(const Action&, const Action&) = default;
    };

    // One frame received, for logs and tests.
    struct Frame {
        char letter = 0; // 'Q' wake-up, 0x02, 0x06, 'R', 'W', 'E'
        int address = 0; // for 'R' and 'W'
        int length = 0;  // for 'R' and 'W'
        QString toString() const;
        friend bool operator==(const Frame&, const Frame&) = default;
    };

    VirtualRadio();

    const Faults& faults() const { return faults_; }
    void setFaults(const Faults& faults) { faults_ = faults; }
    quint8 bandCode() const { return bandCode_; }
    void setBandCode(quint8 code) { bandCode_ = code; }

    // The whole memory, radio addresses 0x0010..0x040F.
    const QByteArray& memory() const { return memory_; }
    // The first 848 bytes become the image; the rest of the memory is FF.
    void loadImage(const CodeplugImage& image);
    // The memory from address 0x0010 on; bytes beyond 1024 are ignored, missing ones stay.
    void setMemory(QByteArrayView bytes);
    CodeplugImage image() const { return CodeplugImage::fromBytes(memory_); }

    // The eight identification bytes the radio sends.
    QByteArray identification() const;

    // From now on the radio answers as the radio of a trace did (TraceReplay)
    // instead of by the protocol; faults and memory no longer matter.
    void replay(const QList<TraceChunk>& chunks) { replay_.emplace(chunks); }

    // Takes received bytes, returns what the radio answers.
    QList<Action> receive(QByteArrayView bytes);
    // Forgets an unfinished frame (after a pause on the line).
    void dropPartialFrame() { input_.clear(); }

    // True while the radio sends noise instead of answers.
    bool flooding() const { return flooding_; }
    // The next bytes of noise.
    QByteArray noise(qsizetype size);

    const QList<Frame>& frameLog() const { return frameLog_; }
    void clearFrameLog() { frameLog_.clear(); }

private:
    // Length of the complete frame at the start of the input, 0 while it is
    // unfinished, -1 when the first byte starts no frame.
    qsizetype frameLength() const;
    void handleFrame(QByteArrayView frame, QList<Action>& actions);
    QByteArray answerTo(const Frame& frame) const;
    QByteArray readReply(int address, int length) const;
    void store(int address, QByteArrayView data);
    void addAnswer(QByteArray answer, QList<Action>& actions) const;

    Faults faults_;
    quint8 bandCode_ = defaultBandCode;
    QByteArray memory_;
    QByteArray input_;
    bool awake_ = false;
    bool flooding_ = false;
    int sessionFrames_ = 0;
    quint32 noiseState_ = 0x2545F491u;
    QList<Frame> frameLog_;
    std::optional<TraceReplay> replay_;
};

} // namespace mzc
