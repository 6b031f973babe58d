#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace mzc::LinkProtocol {

// Bytes and frames of the programming dialogue between the program and the radio.
// The program always speaks first; the radio only answers.

inline constexpr int baudRate = 9600;
inline constexpr int bitsPerByte = 10; // start bit, 8 data bits, stop bit

inline constexpr char wakeUpString[] = "QV-PROG";
inline constexpr int wakeUpLength = 7;
inline constexpr char acknowledge = 0x06;
inline constexpr char identifyRequest = 0x02;
inline constexpr char readRequest = 'R';
inline constexpr char dataBlock = 'W';
inline constexpr char endByte = 'E';

// The identification reply: 8 bytes that carry the model word anywhere and the
// band code in their sixth byte.
inline constexpr int identificationLength = 8;
inline constexpr int bandCodeOffset = 5;
inline constexpr char modelWord[] = "MZ216";

// A read asks for 64 bytes per request; a write sends 16 bytes per block.
inline constexpr int readBlockSize = 0x40;
inline constexpr int writeBlockSize = 0x10;
inline constexpr int blockHeaderSize = 4; // letter, address high, address low, length
inline constexpr int readReplySize = blockHeaderSize + readBlockSize;   // 68
inline constexpr int writeFrameSize = blockHeaderSize + writeBlockSize; // 20
inline constexpr int readRequestSize = 4;

// Radio memory covered by a session: image byte k lives at radio address k + 0x10.
inline constexpr int firstAddress = 0x0010;
inline constexpr int readEndAddress = 0x0410;                  // 16 requests of 64 bytes
inline constexpr int readSize = readEndAddress - firstAddress; // 1024
inline constexpr int writeEndAddress = 0x0360;
// The calibration block, written only while the calibration lock is open, and
// the addresses a write skips.
inline constexpr int calibrationAddress = 0x0180;
inline constexpr int reservedAddress = 0x0190; // 0x0190..0x01B7 are never written
inline constexpr int bandBlockAddress = 0x01B8;
inline constexpr int gapAddress = 0x01C8; // 0x01C8..0x01FF are never written
inline constexpr int upperAreaAddress = 0x0200;

inline QByteArray wakeUp() {
    return QByteArray(wakeUpString, wakeUpLength);
}

inline char highByte(int address) {
    return static_cast<char>((address >> 8) & 0xFF);
}
inline char lowByte(int address) {
    return static_cast<char>(address & 0xFF);
}

// 'R', address, 0x40.
inline QByteArray readRequestFrame(int address) {
    QByteArray frame;
    frame.reserve(readRequestSize);
    frame.append(readRequest)
        .append(highByte(address))
        .append(lowByte(address))
        .append(static_cast<char>(readBlockSize));
    return frame;
}

// 'W', address, length, data: a write block or a read reply.
inline QByteArray dataBlockFrame(int address, QByteArrayView data) {
    QByteArray frame;
    frame.reserve(blockHeaderSize + data.size());
    frame.append(dataBlock)
        .append(highByte(address))
        .append(lowByte(address))
        .append(static_cast<char>(data.size()));
    frame.append(data);
    return frame;
}

// Wire time of a number of bytes at 9600 baud, in seconds.
inline constexpr double wireSeconds(qint64 bytes) {
    return static_cast<double>(bytes) * bitsPerByte / baudRate;
}

} // namespace mzc::LinkProtocol
