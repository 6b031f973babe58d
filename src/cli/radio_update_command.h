#pragma once

#include "core/records/state_snapshot.h"

#include <QString>

namespace mzc::cli {

// write --keep-radio-identity: updates the radio on one port from the project
// (read first, kept as a backup unless noBackup, the radio's own values kept,
// written, verified), one record in the log. Returns the exit status.
struct RadioUpdateRequest {
    QString port;
    QString projectPath;
    StateSnapshot project;
    bool noBackup = false;
    bool writeOtherBand = false; // the band question's answer (--yes)
    QString logDatabase;         // --log-db
};
int runRadioUpdate(const RadioUpdateRequest& request);

} // namespace mzc::cli
