#pragma once

#include <QString>

namespace mzc::LinkTexts {

// The messages and status texts of the radio link, in the current interface
// language (localText).

// Asked to start a session while no port is open.
QString portNotOpen();
// Status text while a session runs.
QString communicating();
QString readSuccess();
QString writeSuccess();
// Asked when the radio's band differs from the chosen band before a write.
QString bandQuestion();
// A session that got no accepted answer in time.
QString communicationError();

// A port that could not be opened (missing or held by another program). The
// label is the port number 1..8 or the name of any other port.
QString portInUse(const QString& portLabel);
// A port that could not be opened for lack of permission. group is the group
// that owns the device (empty when unknown).
QString portPermissionDenied(const QString& portLabel, const QString& device, const QString& group);

} // namespace mzc::LinkTexts
