/*
 * Collects timed chunks of line traffic up to a byte limit, turns them into the text trace format
 * and parses that text back into chunks. record() stamps each chunk with the clock started in the
 * constructor; text() writes the header, the port and one line per chunk; parse() reverses text(),
 * giving up at the first line it cannot read.
 */
#include "core/link/line_trace.h"

namespace mzc {

namespace {

constexpr char header[] = "# mzc216 trace 1";

} // namespace

LineTrace::LineTrace(const QString& port, qint64 limit)
    : port_(port)
    , limit_(qBound(qint64(0), limit, byteLimit)) {
    clock_.start();
}

void LineTrace::record(TraceChunk::Direction direction, const QByteArray& bytes) {
    // Once cut, nothing more is recorded, even chunks that would fit, so the trace stays an
    // unbroken prefix of the traffic.
    if (cut_ || (bytes.isEmpty() && direction != TraceChunk::Direction::Break)) {
        return;
    }
    // With a limit of 100 and 90 bytes held, a 20-byte chunk sets cut_ and is not stored; the
    // total held never exceeds the limit.
    if (bytes_ + bytes.size() > limit_) {
        cut_ = true;
        return;
    }
    bytes_ += bytes.size();
    chunks_.append({clock_.elapsed(), direction, bytes});
}

QByteArray LineTrace::text() const {
    QByteArray out = QByteArray(header) + '\n';
    if (!port_.isEmpty()) {
        // Newlines in the port name become spaces so the name cannot spill onto a line of its own.
        out += "# port " + port_.toUtf8().replace('\n', ' ') + '\n';
    }
    for (const TraceChunk& chunk : chunks_) {
        out += QByteArray::number(chunk.ms);
        switch (chunk.direction) {
        case TraceChunk::Direction::ToRadio:
            out += " > " + chunk.bytes.toHex(' ');
            break;
        case TraceChunk::Direction::FromRadio:
            out += " < " + chunk.bytes.toHex(' ');
            break;
        case TraceChunk::Direction::Break:
            out += " !";
            break;
        }
        out += '\n';
    }
    if (cut_) {
        out += "# cut: the trace holds at most " + QByteArray::number(limit_) + " bytes\n";
    }
    return out;
}

std::optional<QList<TraceChunk>> LineTrace::parse(const QByteArray& text, QString* error) {
    const auto fail = [error](qsizetype lineNumber, const QString& why) -> std::optional<QList<TraceChunk>> {
        if (error) {
            *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(why);
        }
        return std::nullopt;
    };
    if (text.size() > fileLimit) {
        return fail(0, QStringLiteral("a trace is at most %1 bytes").arg(fileLimit));
    }
    // Only the prefix before the version number is checked, so a trace of any version is accepted
    // here.
    if (!text.startsWith("# mzc216 trace")) {
        return fail(1, QStringLiteral("not a trace (it begins with \"%1\")").arg(QLatin1String(header)));
    }
    QList<TraceChunk> chunks;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const qsizetype space = line.indexOf(' ');
        bool isNumber = false;
        const qint64 ms = line.left(space).toLongLong(&isNumber);
        // A line without a space gives space -1, and left(-1) returns the whole line, so the space
        // test is what rejects it.
        if (space < 0 || !isNumber || ms < 0) {
            return fail(i + 1, QStringLiteral("no time in milliseconds at its start"));
        }
        const QByteArray rest = line.mid(space + 1).trimmed();
        TraceChunk chunk{ms, TraceChunk::Direction::ToRadio, {}};
        if (rest == "!") {
            chunk.direction = TraceChunk::Direction::Break;
            chunks.append(chunk);
            continue;
        }
        if (!rest.startsWith("> ") && !rest.startsWith("< ")) {
            return fail(i + 1, QStringLiteral("no direction (\">\" or \"<\") after the time"));
        }
        chunk.direction =
            rest.startsWith('>') ? TraceChunk::Direction::ToRadio : TraceChunk::Direction::FromRadio;
        const QByteArray hex = rest.mid(2).trimmed();
        // Bytes must be two hex digits separated by single spaces; a doubled space yields an empty
        // element that fails the size check.
        for (const QByteArray& pair : hex.split(' ')) {
            bool isHex = false;
            const uint value = pair.toUInt(&isHex, 16);
            if (pair.size() != 2 || !isHex) {
                return fail(i + 1,
                            QStringLiteral("\"%1\" is not a byte in hex").arg(QString::fromLatin1(pair)));
            }
            chunk.bytes.append(static_cast<char>(value));
        }
        chunks.append(chunk);
    }
    return chunks;
}

} // namespace mzc
