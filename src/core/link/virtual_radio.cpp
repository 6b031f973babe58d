/*
 * Simulates the radio end of the link protocol. receive buffers incoming bytes in input_, cuts
 * complete frames off its front with frameLength, and hands each frame to handleFrame. handleFrame
 * logs the frame, updates the session state (awake_, flooding_, sessionFrames_), stores write
 * data, and builds the answer through answerTo. addAnswer then splits that answer into actions as
 * the faults demand. Once a replay is set, receive skips all of this and returns the trace's
 * answers. Memory is a 1024-byte array offset by baseAddress, read through readReply and written
 * through store; addresses outside it are ignored.
 */
#include "core/link/virtual_radio.h"

#include "core/link/link_protocol.h"

#include <algorithm>

namespace mzc {

namespace P = LinkProtocol;

namespace {

// Cap on frameLog_ entries; the oldest entries are dropped first.
constexpr qsizetype frameLogLimit = 4096;
constexpr char strayByte = 0x00;

// Big-endian address from bytes 1 and 2: 'R' 0x01 0x20 gives 0x0120. It is called only for 'R' and
// 'W' frames, which are long enough.
int addressAt(QByteArrayView frame) {
    return (static_cast<quint8>(frame[1]) << 8) | static_cast<quint8>(frame[2]);
}

} // namespace

QString VirtualRadio::Frame::toString() const {
    switch (letter) {
    case 'Q':
        return QStringLiteral("wake-up");
    case P::identifyRequest:
        return QStringLiteral("identify");
    case P::acknowledge:
        return QStringLiteral("ack");
    case P::endByte:
        return QStringLiteral("end");
    default:
        // 'R' and 'W' frames show letter, address and length in hex. A read of 0x10 bytes at
        // 0x0120 reads "R 0120 10".
        return QStringLiteral("%1 %2 %3")
            .arg(QLatin1Char(letter))
            .arg(address, 4, 16, QLatin1Char('0'))
            .arg(length, 2, 16, QLatin1Char('0'))
            .toUpper();
    }
}

VirtualRadio::VirtualRadio()
    : memory_(memorySize, static_cast<char>(0xFF)) {}

void VirtualRadio::loadImage(const CodeplugImage& image) {
    // Filling first makes every byte past the image's end read 0xFF instead of keeping older
    // contents.
    memory_.fill(static_cast<char>(0xFF));
    const QByteArray bytes = image.toByteArray();
    std::copy(bytes.cbegin(), bytes.cend(), memory_.begin());
}

void VirtualRadio::setMemory(QByteArrayView bytes) {
    // Unlike loadImage, this leaves the memory past the given bytes unchanged.
    const QByteArrayView used = bytes.first(std::min<qsizetype>(bytes.size(), memorySize));
    std::copy(used.begin(), used.end(), memory_.begin());
}

QByteArray VirtualRadio::identification() const {
    QByteArray id = faults_.noModelWord ? QByteArrayLiteral("MZ-16") : QByteArray(P::modelWord);
    // Layout: the model word (or the fallback text), one band-code byte, then two zero bytes.
    id.append(static_cast<char>(bandCode_));
    id.append(2, '\0');
    return id;
}

QList<VirtualRadio::Action> VirtualRadio::receive(QByteArrayView bytes) {
    QList<Action> actions;
    // In replay mode the protocol, faults, memory and session state are bypassed entirely.
    if (replay_) {
        for (QByteArray& answer : replay_->receive(bytes)) {
            actions.append({Action::Kind::Bytes, std::move(answer)});
        }
        return actions;
    }
    for (const char c : bytes) {
        input_.append(c);
        if (!awake_) {
            // Asleep, the radio listens only for the wake-up string.
            if (input_.size() > P::wakeUpLength) {
                // While asleep, input_ is a sliding window of the last wakeUpLength bytes, so the
                // wake-up string is found even after any amount of garbage.
                input_.remove(0, input_.size() - P::wakeUpLength);
            }
            if (input_ == P::wakeUp()) {
                handleFrame(input_, actions);
                input_.clear();
            }
            continue;
        }
        // input_ persists across calls. Complete frames are taken while frameLength is positive;
        // -1 drops one byte and retries; 0 waits for the next call's bytes.
        for (qsizetype length = frameLength(); length != 0; length = frameLength()) {
            if (length < 0) {
                input_.remove(0, 1);
                continue;
            }
            const QByteArray frame = input_.first(length);
            input_.remove(0, length);
            handleFrame(frame, actions);
        }
    }
    return actions;
}

qsizetype VirtualRadio::frameLength() const {
    if (input_.isEmpty()) {
        return 0;
    }
    switch (input_.front()) {
    case 'Q':
        if (input_.size() < P::wakeUpLength) {
            // A partial 'Q' that is still a prefix of the wake-up string waits for more bytes;
            // anything else is dropped as a stray byte.
            return P::wakeUp().startsWith(input_) ? 0 : -1;
        }
        return input_.startsWith(P::wakeUp()) ? P::wakeUpLength : -1;
    case P::identifyRequest:
    case P::acknowledge:
    case P::endByte:
        return 1;
    case P::readRequest:
        // A read request has a fixed size; a shorter input waits.
        return input_.size() >= P::readRequestSize ? P::readRequestSize : 0;
    case P::dataBlock: {
        if (input_.size() < P::blockHeaderSize) {
            return 0;
        }
        // The block's data length is byte 3. A length byte of 0x10 gives blockHeaderSize + 16, and
        // the frame waits until that many bytes are in.
        const qsizetype length = P::blockHeaderSize + static_cast<quint8>(input_.at(3));
        return input_.size() >= length ? length : 0;
    }
    default:
        return -1;
    }
}

void VirtualRadio::handleFrame(QByteArrayView bytes, QList<Action>& actions) {
    Frame frame{bytes[0], 0, 0};
    if (frame.letter == P::readRequest || frame.letter == P::dataBlock) {
        frame.address = addressAt(bytes);
        frame.length = static_cast<quint8>(bytes[3]);
    }
    if (frameLog_.size() >= frameLogLimit) {
        // Trimming before the append keeps the log at no more than frameLogLimit entries.
        frameLog_.remove(0, frameLog_.size() - frameLogLimit + 1);
    }
    frameLog_.append(frame);

    if (frame.letter == 'Q') {
        awake_ = true;
        flooding_ = false;
        // A wake-up restarts the session: after the increment below it is frame 1, the numbering
        // the faults count by.
        sessionFrames_ = 0;
    }
    ++sessionFrames_;
    const int number = sessionFrames_;
    if (frame.letter == P::dataBlock) {
        // Write data is stored before any fault check, so a silent, stalled or flooding radio
        // still takes writes.
        store(frame.address, bytes.sliced(P::blockHeaderSize));
    }
    // 'E' sends the radio back to sleep with no answer and is not subject to the faults below.
    if (frame.letter == P::endByte) {
        awake_ = false;
        flooding_ = false;
        return;
    }

    if (faults_.floodFrame > 0 && number >= faults_.floodFrame) {
        // Flooding stays set until the next 'E' or wake-up. While flooding, frames go unanswered
        // and SimTransport sends noise.
        flooding_ = true;
    }
    // With stallAfterFrames 3, frames 1 to 3 are answered and every later frame of the session
    // goes unanswered.
    if (faults_.silent || flooding_ || (faults_.stallAfterFrames > 0 && number > faults_.stallAfterFrames)) {
        return;
    }
    QByteArray answer = answerTo(frame);
    if (number == faults_.strayByteFrame) {
        // The stray byte becomes part of the answer, so after splitting it is at the end of the
        // last piece.
        answer.append(strayByte);
    }
    if (number == faults_.breakFrame) {
        // The break action is queued before every piece of the answer.
        actions.append({Action::Kind::Break, {}});
    }
    addAnswer(std::move(answer), actions);
}

QByteArray VirtualRadio::answerTo(const Frame& frame) const {
    switch (frame.letter) {
    case P::identifyRequest:
        return identification();
    case P::readRequest: {
        // Only the reply's header address is shifted by readBlockSize; the data still comes from
        // the requested address.
        const int replyAddress = faults_.wrongReadAddress ? frame.address + P::readBlockSize : frame.address;
        return P::dataBlockFrame(replyAddress, readReply(frame.address, frame.length));
    }
    default: // wake-up, acknowledgement, write block
        return QByteArray(1, P::acknowledge);
    }
}

QByteArray VirtualRadio::readReply(int address, int length) const {
    // Addresses outside the memory read back as 0xFF.
    QByteArray data(length, static_cast<char>(0xFF));
    for (int i = 0; i < length; ++i) {
        const int offset = address + i - baseAddress;
        if (offset >= 0 && offset < memorySize) {
            data[i] = memory_[offset];
        }
    }
    return data;
}

void VirtualRadio::store(int address, QByteArrayView data) {
    for (qsizetype i = 0; i < data.size(); ++i) {
        const qsizetype offset = address + i - baseAddress;
        if (offset >= 0 && offset < memorySize) {
            // corruptAddress is matched against the radio address (address + i), not the memory
            // offset.
            const bool corrupt = faults_.corruptAddress > 0 && address + i == faults_.corruptAddress;
            memory_[offset] = corrupt ? static_cast<char>(~data[i]) : data[i];
        }
    }
}

void VirtualRadio::addAnswer(QByteArray answer, QList<Action>& actions) const {
    const qsizetype pieces =
        std::clamp<qsizetype>(faults_.splitPieces, 1, std::max<qsizetype>(answer.size(), 1));
    const qsizetype size = answer.size();
    qsizetype start = 0;
    for (qsizetype k = 1; k <= pieces; ++k) {
        const qsizetype end = size * k / pieces;
        actions.append({Action::Kind::Bytes, answer.sliced(start, end - start)});
        start = end;
    }
}

QByteArray VirtualRadio::noise(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (auto& byte : bytes) {
        // xorshift32: cheap, never stuck at zero.
        noiseState_ ^= noiseState_ << 13;
        noiseState_ ^= noiseState_ >> 17;
        noiseState_ ^= noiseState_ << 5;
        // The top byte of each new state is the noise byte. The state carries over between calls,
        // so each chunk continues the same sequence.
        byte = static_cast<char>(noiseState_ >> 24);
    }
    return bytes;
}

} // namespace mzc
