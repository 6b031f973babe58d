#pragma once

#include "core/link/virtual_radio.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mzc::sim {

// What the command line of the virtual radio asks for.
struct SimOptions {
    QString loadPath;   // project file whose image the memory starts with
    QString dumpPath;   // project file the memory is written to on exit
    QString replayPath; // a trace whose radio this one plays (--replay)
    quint8 bandCode = VirtualRadio::defaultBandCode;
    bool paced = false;     // bytes take their real time on the line
    bool log = false;       // one line per received frame on standard error
    QString announceFolder; // where to put a by-id style link to the pseudo-terminal
    QString serialNumber;   // the serial number in that link's name (made up when empty)
    VirtualRadio::Faults faults;
};

struct ParsedOptions {
    std::optional<SimOptions> options; // nothing when the program should stop
    int exitCode = 0;
    QString message; // help text (exit 0) or the error (exit 2)
};

ParsedOptions parseSimOptions(const QStringList& arguments);

} // namespace mzc::sim
