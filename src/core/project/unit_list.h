#pragma once

#include "core/records/radio_identity.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace mzc {

// The units of a job: one radio each, with its own identity, as
// comma-separated values with the columns Unit, ID code, Start code, End code,
// Info line 1 and Info line 2 (Unit required, the others optional, in any
// order, names compared without regard to case). Kept beside the project as
// NAME.job.csv.

inline constexpr qsizetype unitListMaxBytes = 1024 * 1024;
inline constexpr qsizetype unitListMaxRows = 10000; // data rows, blank ones not counted
inline constexpr qsizetype unitListMaxFields = 64;  // fields of one row

// A row that was refused and why, in the interface language.
struct UnitListRefusal {
    int line = 0; // where the row begins in the text, counted from 1 (the header is line 1)
    QString reason;

    friend bool operator==(const UnitListRefusal&, const UnitListRefusal&) = default;
};

struct UnitListReadResult {
    QString error; // the whole text was refused: why; empty otherwise
    QList<UnitValues> units;
    QList<UnitListRefusal> refused;
};

// Reads a unit list (UTF-8, a byte-order mark allowed). Each value is checked as
// the setting dialogs check what is typed (DTMF characters for the codes, a
// lower-case letter taken as upper case; characters GBK can hold for the info
// lines; each within its field's width). A row with a value the radio cannot
// hold, without a unit name, or naming a unit or ID code an earlier row named,
// is refused whole and reported.
UnitListReadResult readUnitList(QByteArrayView utf8);

// The header and one row per unit, UTF-8, lines ended by CR LF.
QByteArray writeUnitList(const QList<UnitValues>& units);

// Units made by a rule rather than listed: count units numbered n = 1..count,
// the ID code of unit n firstIdCode + (n - 1) * idCodeStep, and each text
// pattern filled in: "{n}" is the unit's number, "{n:02}" the number with at
// least two digits, "{id}" its ID code ("UNIT {n:02}" gives "UNIT 07").
struct UnitNumbering {
    int count = 0;
    qint64 firstIdCode = 101;
    qint64 idCodeStep = 1;
    QString unitPattern = QStringLiteral("{n:02}");
    QString infoLine1Pattern;
    QString infoLine2Pattern;
};

// The units of the rule, checked as readUnitList checks rows; the first unit
// the radio could not hold ends it with the reason.
UnitListReadResult numberedUnits(const UnitNumbering& numbering);

} // namespace mzc
