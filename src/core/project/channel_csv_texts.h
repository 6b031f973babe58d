#pragma once

#include "core/records/band_limits.h"

#include <QString>

// The messages of reading channels from comma-separated values, in the interface
// language. Quoted values are passed in already shortened (textExcerpt).
namespace mzc::ChannelCsvTexts {

// Why a whole text is refused.
QString textTooLarge(qsizetype maxBytes);
QString notUtf8();
QString emptyText();
QString headerNotReadable(qsizetype maxFields);
QString missingColumns(const QString& names);
QString tooManyRows(qsizetype maxRows);

// Why one row is refused.
QString unterminatedQuote();
QString tooManyFields(qsizetype maxFields);
QString locationNotNumber(const QString& value);
QString beyondLastChannel(int channel, int lastChannel);
QString frequencyNotNumber(const QString& column, const QString& value);
QString receiveOutOfBand(const QString& value, BandLimits band);
QString transmitOutOfBand(const QString& value, BandLimits band);
QString duplexNotAvailable(const QString& value);
QString toneModeNotAvailable(const QString& value);
QString crossModeNotAvailable(const QString& value);
QString ctcssNotAvailable(const QString& column, const QString& value);
QString dcsNotAvailable(const QString& column, const QString& value);
QString polarityNotAvailable(const QString& value);
QString modeNotAvailable(const QString& value);
QString powerNotReadable(const QString& value);
QString replacedByLaterRow(int channel, int laterLine);

// What was adjusted in an accepted row.
QString receiveMoved(const QString& typed, const QString& written);
QString transmitMoved(const QString& typed, const QString& written);
// A tone or code stored as given that the radio's tone list lacks.
QString unusualTone(const QString& tone);
// A tone stored otherwise than given (rounded to one decimal): the column, the
// value as given and as stored, and whether the stored tone is in the list.
QString toneAdjusted(const QString& column, const QString& given, const QString& stored, bool listed);

// "Line n: reason".
QString lineNote(int line, const QString& reason);
// Every row was refused.
QString nothingChanged();

} // namespace mzc::ChannelCsvTexts
