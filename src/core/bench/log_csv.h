#pragma once

#include "core/log/log_entry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace mzc {

// The programming log as comma-separated values, the one form both the
// desktop program's Export CSV… and `mzc216-cli log --csv` write: a header of
// stable English column names, then one row per record with every field it
// keeps:
//   Time (UTC)       ISO 8601 with milliseconds and Z ("2026-12-01T08:00:00.000Z")
//   Action, Outcome  the log's keys ("write", "success")
//   Verified         "yes" (the read-back agreed), "no" (it found a difference),
//                    empty (nothing was compared)
//   Unit, ID code, Start code, End code, Info line 1, Info line 2
//   Band             the band's list position; empty when unknown
//   Port, Cable serial, Cable path (its /dev/serial/by-id name)
//   Customer, Job, Project, Program version, Image SHA-256 (hex)
//   Detail           the failure in words (detailText), one line each
//   Record           the record's id in the log
//   Detail code      the failure as its stable code (core/bench/log_detail.h)
// UTF-8 with a byte-order mark (spreadsheet programs then read Chinese right),
// RFC 4180 quoting, lines ended by CR LF; a value a spreadsheet would take as a
// formula (beginning with =, +, -, @, a tab or CR) is written with a leading
// apostrophe.
using LogDetailWording = std::function<QString(const LogEntry&)>;
QByteArray logEntriesCsv(const QList<LogEntry>& entries, const LogDetailWording& detailText);

// The column names of that header, in order.
QStringList logCsvHeader();

} // namespace mzc
