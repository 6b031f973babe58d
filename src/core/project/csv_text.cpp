/*
 * Writes and reads comma-separated values. csvField and csvLine quote and join fields for output.
 * readCsv walks the text with RecordReader, one record per next() call, dropping blank records and
 * stopping at maxRecords kept records. RecordReader's position and line number are shared by its
 * helpers. next() is only called while atEnd() is false, since skipLineBreak reads the character
 * at the position.
 */
#include "core/project/csv_text.h"

namespace mzc {

namespace {

constexpr QChar quote = QLatin1Char('"');
constexpr QChar comma = QLatin1Char(',');
constexpr QChar cr = QLatin1Char('\r');
constexpr QChar lf = QLatin1Char('\n');

// Reads one record from text at pos; pos ends after the record's line break.
class RecordReader {
public:
    RecordReader(QStringView text, qsizetype maxFields)
        : text_(text)
        , maxFields_(maxFields) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    CsvRecord next() {
        CsvRecord record;
        record.line = line_;
        qsizetype fieldCount = 0;
        for (;;) {
            QString field = readField(record);
            // Fields past maxFields are still read so the position reaches the record's end, but
            // they are not kept. A five-field record with maxFields 3 keeps three fields and is
            // flagged.
            if (++fieldCount > maxFields_) {
                record.tooManyFields = true;
            } else {
                record.fields.append(std::move(field));
            }
            if (atEnd()) {
                return record;
            }
            const QChar c = text_[pos_];
            if (c == comma) {
                ++pos_;
                continue;
            }
            // Neither a comma nor the end, so readField stopped at a CR or LF.
            skipLineBreak();
            return record;
        }
    }

private:
    // A field ends before a comma, a line break or the end of the text.
    QString readField(CsvRecord& record) {
        QString field;
        if (!atEnd() && text_[pos_] == quote) {
            ++pos_;
            for (;;) {
                if (atEnd()) {
                    record.unterminatedQuote = true;
                    return field;
                }
                const QChar c = text_[pos_++];
                // A doubled quote stands for one quote, and a single quote closes the field. Text
                // after the closing quote, up to the delimiter, is appended by the loop below, so
                // "ab"cd reads as abcd.
                if (c == quote) {
                    if (!atEnd() && text_[pos_] == quote) {
                        field.append(quote);
                        ++pos_;
                        continue;
                    }
                    break;
                }
                countLineBreak(c);
                field.append(c);
            }
        }
        const qsizetype start = pos_;
        while (!atEnd()) {
            const QChar c = text_[pos_];
            if (c == comma || c == cr || c == lf) {
                break;
            }
            ++pos_;
        }
        field.append(text_.sliced(start, pos_ - start));
        return field;
    }

    // Inside a quoted field: a LF, or a CR not followed by LF, ends a line.
    void countLineBreak(QChar c) {
        // pos_ already points past c. A CR followed by LF is not counted here, and the LF then
        // counts, so CR LF is one line.
        if (c == lf || (c == cr && (atEnd() || text_[pos_] != lf))) {
            ++line_;
        }
    }

    void skipLineBreak() {
        // CR LF, a lone CR and a lone LF each count as one line break.
        if (text_[pos_] == cr) {
            ++pos_;
            if (!atEnd() && text_[pos_] == lf) {
                ++pos_;
            }
        } else {
            ++pos_; // lf
        }
        ++line_;
    }

    QStringView text_;
    qsizetype maxFields_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

bool isBlank(const CsvRecord& record) {
    // A refused record is kept even when all its fields are empty, so the caller can report it.
    if (record.unterminatedQuote || record.tooManyFields) {
        return false;
    }
    for (const QString& field : record.fields) {
        if (!field.isEmpty()) {
            return false;
        }
    }
    return true;
}

} // namespace

QString csvField(const QString& value) {
    const bool needsQuotes =
        value.contains(comma) || value.contains(quote) || value.contains(cr) || value.contains(lf);
    if (!needsQuotes) {
        return value;
    }
    QString doubled = value;
    doubled.replace(quote, QStringLiteral("\"\""));
    return quote + doubled + quote;
}

QString csvLine(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields) {
        quoted.append(csvField(field));
    }
    return quoted.join(comma) + QStringLiteral("\r\n");
}

CsvReadResult readCsv(QStringView text, CsvLimits limits) {
    CsvReadResult result;
    RecordReader reader(text, limits.maxFields);
    while (!reader.atEnd()) {
        // The limit is checked before reading the next record. Any text left after maxRecords kept
        // records therefore sets tooManyRecords, even if that text is only blank lines.
        if (static_cast<qsizetype>(result.records.size()) >= limits.maxRecords) {
            result.tooManyRecords = true;
            break;
        }
        CsvRecord record = reader.next();
        if (!isBlank(record)) {
            result.records.push_back(std::move(record));
        }
    }
    return result;
}

} // namespace mzc
