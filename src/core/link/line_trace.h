#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <optional>

namespace mzc {

// A record of every byte on the line to the radio, for support. The text form
// is small and readable, one line per chunk as it crossed the line:
//   # mzc216 trace 1
//   # port /dev/ttyUSB0
//   0 > 51 56 2d 50 52 4f 47
//   14 < 06
// milliseconds since the trace began, ">" to the radio or "<" from it, the
// bytes in hex; "!" marks a break received. Other lines starting with "#" are
// comments.
struct TraceChunk {
    enum class Direction { ToRadio, FromRadio, Break };
    qint64 ms = 0;
    Direction direction = Direction::ToRadio;
    QByteArray bytes;

    friend bool operator==(const TraceChunk&, const TraceChunk&) = default;
};

class LineTrace {
public:
    // A trace holds at most this many bytes of the line unless told fewer;
    // beyond, it notes that it was cut.
    static constexpr qint64 byteLimit = 1024 * 1024;
    // The longest trace file read back.
    static constexpr qint64 fileLimit = 8 * 1024 * 1024;

    explicit LineTrace(const QString& port = {}, qint64 limit = byteLimit);

    void record(TraceChunk::Direction direction, const QByteArray& bytes);
    const QList<TraceChunk>& chunks() const { return chunks_; }
    bool isEmpty() const { return chunks_.isEmpty(); }
    QByteArray text() const;

    // The chunks of a trace text; nothing, with the line's fault in error, for a
    // text that is not a trace.
    static std::optional<QList<TraceChunk>> parse(const QByteArray& text, QString* error = nullptr);

private:
    QString port_;
    QElapsedTimer clock_;
    QList<TraceChunk> chunks_;
    qint64 limit_ = byteLimit;
    qint64 bytes_ = 0;
    bool cut_ = false;
};

} // namespace mzc
