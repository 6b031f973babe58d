#pragma once

#include "core/link/port_write.h"
#include "core/log/log_entry.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <functional>
#include <optional>

namespace mzc {

// How one radio of a bench run ended.
struct BenchRadioResult {
    int unit = -1;           // the unit's index in the job
    QString unitName;        // its name
    QString port;            // the port it was written through
    PortWrite::Result write; // the write's typed result; callers word it
    bool verifyRequested = false;
    QByteArray imageSha256; // of the image sent
    // The log could not keep the record: why (the radio's result stands).
    std::optional<QString> logFailure;

    bool succeeded() const { return write.succeeded(); }
    // Succeeded and read back: the radio holds what was sent.
    bool verified() const { return succeeded() && verifyRequested; }
};

// The words of a write's result for the log's record and for whoever shows it
// (the programs give the link's texts: LinkTexts::portWriteMessage).
using WriteResultWording = std::function<QString(const PortWrite::Result& result, bool verifyRequested)>;

// How a write's result is kept in the log: its outcome and whether the
// read-back agreed: true when it agreed, false only when it found a difference,
// nothing when nothing was compared (no read-back asked for, the write ended
// before it, the radio did not answer, the read-back failed or was cancelled).
LogOutcome logOutcomeOf(const PortWrite::Result& result);
// How a failed session is kept in the log: cancelled, refused (the band) or failed.
LogOutcome logOutcomeOfFailure(const SessionFailure& failure);
std::optional<bool> logVerifiedOf(const PortWrite::Result& result, bool verifyRequested);

} // namespace mzc

Q_DECLARE_METATYPE(mzc::BenchRadioResult)
