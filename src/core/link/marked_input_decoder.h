#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace mzc {

// Decodes the input of a terminal line that marks breaks in the data stream
// (termios PARMRK without IGNBRK and BRKINT): a data byte FF arrives as FF FF,
// a break as FF 00 00, and a byte c received with a framing or parity error as
// FF 00 c. The marks may be split over several reads; the decoder keeps the
// unfinished mark for the next call.
class MarkedInputDecoder {
public:
    struct Event {
        enum class Kind { Data, Break } kind;
        QByteArray bytes; // for Data
        friend bool operator==(const Event&, const Event&) = default;
    };

    // The events of the next raw bytes, in line order. A break is reported as
    // a Break event followed by the NUL byte the line received with it, as a
    // serial port that signals breaks delivers it.
    QList<Event> feed(QByteArrayView raw);

    // Forgets an unfinished mark (when the port is reopened).
    void reset() { pending_ = 0; }

private:
    int pending_ = 0; // bytes of a mark seen so far: 0, 1 (FF) or 2 (FF 00)
};

} // namespace mzc
