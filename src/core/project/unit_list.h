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

// How a unit list's text was stored: spreadsheet programs on Chinese systems
// save "CSV" in GBK (code page 936), "CSV UTF-8" with a byte-order mark.
enum class UnitListEncoding : quint8 { Utf8, Utf8WithBom, Gbk };

struct UnitListReadResult {
    QString error; // the whole text was refused: why (naming the file); empty otherwise
    QList<UnitValues> units;
    QList<UnitListRefusal> refused;
    UnitListEncoding encoding = UnitListEncoding::Utf8; // as the text was read
};

// The encoding as a message names it: "UTF-8", "UTF-8 with BOM", "GBK".
QString unitListEncodingName(UnitListEncoding encoding);
// What a reader says of a list read from another encoding than plain UTF-8, in
// the interface language: "“FLEET.job.csv” was read as GBK text." (empty for
// UTF-8, with or without a byte-order mark).
QString unitListEncodingNote(const UnitListReadResult& read, const QString& fileName);

// Reads a unit list. The text is UTF-8 (a byte-order mark allowed) when it is
// valid UTF-8, else GBK when it decodes as GBK, else refused; the result says
// which. A file that is no text at all (NUL or other control bytes: a project
// file loaded by mistake), UTF-16 text, or text without a header row naming a
// Unit column is refused as not being a unit list, not with encoding advice.
// Every message about the whole file names it (fileName, as the user knows it;
// "the unit list" when empty). Each value is checked as
// the setting dialogs check what is typed (DTMF characters for the codes, a
// lower-case letter taken as upper case; characters GBK can hold for the info
// lines; each within its field's width). A row with a value the radio cannot
// hold, without a unit name, or naming a unit or ID code an earlier row named,
// is refused whole and reported.
UnitListReadResult readUnitList(QByteArrayView bytes, const QString& fileName = {});

// The header and one row per unit, UTF-8 (without a byte-order mark), lines
// ended by CR LF.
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
