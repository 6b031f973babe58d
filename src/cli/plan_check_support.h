#pragma once

#include <QString>

namespace mzc {
struct StateSnapshot;
}

namespace mzc::cli {

// The plan check before the first radio is touched. Errors are printed on
// standard error and refuse (false); warnings are printed and refuse only when
// refuseWarnings is set; notes are not shown.
bool planCheckAllowsWrite(const QString& command, const StateSnapshot& plan, bool refuseWarnings);

} // namespace mzc::cli
