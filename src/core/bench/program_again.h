#pragma once

#include "core/bench/bench_job.h"
#include "core/log/log_entry.h"

#include <QString>
#include <variant>

namespace mzc {

// What programming a logged unit again writes: the project file the record
// names, as it is on disk now, with the unit's values from the record.
struct ProgramAgainPlan {
    BenchJob job;           // that file's values and the one unit, the record's customer and job
    CodeplugImage image;    // what the radio gets
    bool fileChanged = false; // the file no longer gives the image the record kept
};

// The plan for a record: its project file (a full path; a bare name, as older
// records keep, is looked for in fallbackFolder) read from disk. On failure the
// reason in the interface language, naming the file and the way out: the
// record names no file, the file is gone, or it cannot be read.
std::variant<ProgramAgainPlan, QString> programAgainPlan(const LogEntry& record, const QString& fallbackFolder);

} // namespace mzc
