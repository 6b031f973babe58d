#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace mzc {

// Comma-separated values by RFC 4180: fields holding a comma, a quote or a line
// break are quoted with their quotes doubled; lines end in CR LF.
QString csvField(const QString& value);
// One record: the fields quoted as needed, joined by commas, ended by CR LF.
QString csvLine(const QStringList& fields);

// The most a reader keeps of untrusted text, so that hostile input costs bounded
// memory and time: records beyond maxRecords are not read, fields beyond
// maxFields in one record are counted but not kept.
struct CsvLimits {
    qsizetype maxRecords = 0;
    qsizetype maxFields = 0;
};

struct CsvRecord {
    int line = 0; // the line the record begins on, counted from 1
    QStringList fields;
    bool unterminatedQuote = false; // a quoted field ran to the end of the text
    bool tooManyFields = false;     // more than CsvLimits::maxFields fields
};

struct CsvReadResult {
    std::vector<CsvRecord> records;
    bool tooManyRecords = false; // text went on after CsvLimits::maxRecords records
};

// Reads records from text whose lines end in CR LF, LF or CR. A quoted field may
// hold line breaks; text after its closing quote is kept as part of the field;
// a quote inside an unquoted field is an ordinary character. Records whose every
// field is empty (empty lines, a spreadsheet's ",,,," rows) are skipped and do
// not count towards maxRecords.
CsvReadResult readCsv(QStringView text, CsvLimits limits);

} // namespace mzc
