#pragma once

#include "core/records/state_snapshot.h"
#include "core/image/codeplug_image.h"
#include "core/link/write_band_check.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace mzc {

enum class SessionCommand : char { Read = 'R', Write = 'W' };

// Where a session waits for the radio.
enum class SessionStep {
    WakeUp,                    // sent the wake-up string, waits for 0x06
    Identification,            // sent 0x02, waits for the identification
    IdentificationAcknowledge, // acknowledged the identification, waits for 0x06
    ReadBlock,                 // sent a read request, waits for the block
    BlockAcknowledge,          // acknowledged a block, waits for 0x06
    WriteBlock,                // sent a write block, waits for 0x06
};

// What a session was waiting for when it timed out.
struct SessionTimeout {
    SessionCommand command = SessionCommand::Read;
    SessionStep step = SessionStep::WakeUp;
    int address = 0;               // the block of ReadBlock, BlockAcknowledge, WriteBlock
    qsizetype unacceptedBytes = 0; // bytes received since the last accepted answer
    bool overflowed = false;       // more than LinkSession::receiveLimit of them

    friend bool operator==(const SessionTimeout&, const SessionTimeout&) = default;
};

// What a write to the radio sends: the image, made from the values, which the
// session checks against the band the radio reports before the first block.
struct WriteRequest {
    StateSnapshot values;
    CodeplugImage image;
    bool sendCalibration = false; // the calibration block is written too

    // The request for edited values: a fixed scan priority never stays on an
    // empty channel in what the radio gets (a project file may hold one).
    static WriteRequest of(StateSnapshot values, bool sendCalibration);
};

// A session that ended as it should.
struct SessionOutcome {
    SessionCommand command = SessionCommand::Read;
    // A read: the radio's memory from address 0x0010 on, exactly as the radio
    // sent it (1024 bytes), and the band the radio reported.
    QByteArray radioMemory;
    int radioBand = 0;
    // A write: the image sent and the start addresses of the blocks sent, in
    // order (the calibration block only when it was sent).
    CodeplugImage image;
    QList<int> writtenBlocks;

    // A read's memory as an image (its first 848 bytes).
    CodeplugImage readImage() const { return CodeplugImage::fromBytes(radioMemory); }
    // The values a read brings, decoded over base; the radio's band is taken as
    // the chosen band (without the clear-the-channels question).
    StateSnapshot readValues(StateSnapshot base) const;
};

// A session that did not end as it should, and why.
struct SessionFailure {
    enum class Kind {
        TimedOut,    // no accepted answer within the time-out: see timeOut
        BandRefused, // the radio reported another band than the image's and the write was declined
        OutOfBand,   // frequencies outside the radio's band: nothing was sent but the end byte
        Cancelled,   // the user ended the session; blocksSent says whether a write had sent any
        DeviceLost,  // the device of the port went away during the session
    };
    Kind kind = Kind::TimedOut;
    SessionCommand command = SessionCommand::Read;
    SessionTimeout timeOut;            // TimedOut
    int radioBand = 0;                 // OutOfBand: the band the frequencies were checked against
    QList<OutOfBandFrequency> outside; // OutOfBand
    bool blocksSent = false;           // Cancelled: a write had sent at least one block
    QString port;                      // DeviceLost: the port's name
};

} // namespace mzc
