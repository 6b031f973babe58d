/*
 * Converts a channel's transmit and receive signalling to and from the columns Tone through
 * CrossMode. Writing reduces a pair to the simplest tone mode that holds it and fills the unused
 * columns with fixed values. Reading uses the Tone column to choose which columns to read, and
 * passes each tone or code through endToneEdit as the signalling cell takes it. Any unreadable
 * value stops reading with a refusal. A value stored differently from what was given, or missing
 * from the radio's tone list, adds one note to the adjustments.
 */
#include "core/project/channel_csv_signalling.h"

#include "core/records/decimal_number.h"
#include "core/records/tone_entry.h"
#include "core/project/channel_csv_texts.h"
#include "core/project/text_excerpt.h"

namespace mzc {

namespace {

using Col = ChannelCsvColumn;

const QString toneWord = QStringLiteral("Tone");
const QString dtcsWord = QStringLiteral("DTCS");
const QString arrow = QStringLiteral("->");

// What one side of the pair is, as the columns see it.
enum class SideKind { Off, Ctcss, Dcs };

// Off leaves value empty and polarity N, and writeSignallingPair puts that N into DtcsPolarity for
// a side without DCS.
struct Side {
    SideKind kind = SideKind::Off;
    QString value;                     // the tone ("88.5") or the three octal digits ("023")
    QChar polarity = QLatin1Char('N'); // N or R, for a DCS code
};

// A DCS code such as D023I (D, three octal digits and a polarity letter, as dcsFrom builds it)
// splits into "023" and R. Any other code is taken as a CTCSS tone, and a signalling that is not a
// code is Off.
Side sideOf(const Signalling& s) {
    if (!s.isCode()) {
        return {};
    }
    if (isDcsCode(s.code)) {
        return {SideKind::Dcs, s.code.mid(1, 3),
                s.code.back() == QLatin1Char('I') ? QLatin1Char('R') : QLatin1Char('N')};
    }
    return {SideKind::Ctcss, s.code, QLatin1Char('N')};
}

QString columnName(Col column) {
    return QString::fromLatin1(channelCsvColumnNames[static_cast<std::size_t>(column)]);
}

// The list is built once, on first use. Only entries after the Off position count, so Off is never
// a listed tone.
bool inToneList(const Signalling& tone) {
    static const QStringList list = toneList(QString());
    return list.indexOf(tone.code) > toneOffPosition;
}

// A note is given once per row: a value read for both sides (TSQL, DTCS with
// one polarity) is reported once.
void addNote(QStringList& notes, const QString& note) {
    if (!notes.contains(note)) {
        notes.append(note);
    }
}

// A CTCSS tone from a column: a plain number the signalling cell accepts typed.
// The cell keeps one decimal, so a tone given with more is stored rounded: that
// is reported with both values, as is a tone the radio's list lacks.
std::optional<Signalling> ctcssFrom(const ChannelCsvFields& fields, Col column, QString& refusal,
                                    QStringList& adjustments) {
    const QString text = fields[column].trimmed();
    // Only text that is a plain decimal number reaches endToneEdit, and the result must be a code
    // that is not DCS; anything else is refused.
    if (const auto given = DecimalNumber::parse(text)) {
        if (const auto tone = endToneEdit(text, std::nullopt);
            tone && tone->isCode() && !isDcsCode(tone->code)) {
            const bool listed = inToneList(*tone);
            // The comparison is numeric. A rounded tone gets one note that also says whether the
            // stored tone is listed, so unusualTone is added only when nothing was rounded.
            if (!(*DecimalNumber::parse(tone->code) == *given)) {
                addNote(adjustments, ChannelCsvTexts::toneAdjusted(columnName(column), textExcerpt(text),
                                                                   tone->code, listed));
            } else if (!listed) {
                addNote(adjustments, ChannelCsvTexts::unusualTone(tone->code));
            }
            return tone;
        }
    }
    refusal = ChannelCsvTexts::ctcssNotAvailable(columnName(column), textExcerpt(text));
    return std::nullopt;
}

// A DCS code from a column (octal digits up to 777) with the polarity letter of
// its side (N normal, R or I inverted), as the signalling cell takes it typed;
// a code the radio's list lacks is reported. Only leading zeros can differ
// from the code stored, so a code is never adjusted.
std::optional<Signalling> dcsFrom(const ChannelCsvFields& fields, Col column, QChar polarity,
                                  QString& refusal, QStringList& adjustments) {
    const QString text = fields[column].trimmed();
    // Empty text is never octal. Every character must be 0 to 7, so "023" passes and "089" fails
    // before any parse.
    bool octal = !text.isEmpty();
    for (const QChar c : text) {
        octal = octal && c >= QLatin1Char('0') && c <= QLatin1Char('7');
    }
    // The parse cannot fail on octal digits. The bound keeps longer codes out: "0777" passes and
    // "1000" does not.
    if (octal && *DecimalNumber::parse(text) <= DecimalNumber::fromInteger(777)) {
        // The cell's code takes N or I, so an R from polarities becomes I.
        const QChar letter = polarity == QLatin1Char('N') ? QLatin1Char('N') : QLatin1Char('I');
        if (const auto code = endToneEdit(QLatin1Char('D') + text + letter, std::nullopt);
            code && code->isCode()) {
            if (!inToneList(*code)) {
                addNote(adjustments, ChannelCsvTexts::unusualTone(code->code));
            }
            return code;
        }
    }
    refusal = ChannelCsvTexts::dcsNotAvailable(columnName(column), textExcerpt(text));
    return std::nullopt;
}

// The two polarity letters, transmit first, N or R (I is taken for R).
std::optional<std::pair<QChar, QChar>> polarities(const ChannelCsvFields& fields, QString& refusal) {
    // Upper-cased so "nr" reads like "NR". Anything other than exactly two accepted letters is
    // refused, an empty cell included.
    const QString text = fields[Col::DtcsPolarity].trimmed().toUpper();
    const auto letter = [](QChar c) -> std::optional<QChar> {
        if (c == QLatin1Char('N')) {
            return QLatin1Char('N');
        }
        if (c == QLatin1Char('R') || c == QLatin1Char('I')) {
            return QLatin1Char('R');
        }
        return std::nullopt;
    };
    if (text.size() == 2) {
        const auto tx = letter(text[0]);
        const auto rx = letter(text[1]);
        if (tx && rx) {
            return std::pair{*tx, *rx};
        }
    }
    refusal = ChannelCsvTexts::polarityNotAvailable(textExcerpt(fields[Col::DtcsPolarity].trimmed()));
    return std::nullopt;
}

// One side of a Cross pair: "" Off, "Tone" a CTCSS tone, "DTCS" a DCS code.
std::optional<Signalling> crossSide(const QString& word, const ChannelCsvFields& fields, Col toneColumn,
                                    Col codeColumn, bool transmit, QString& refusal,
                                    QStringList& adjustments) {
    if (word.isEmpty()) {
        return Signalling::off();
    }
    // isCrossWord has already limited word to empty, Tone or DTCS, so what remains here is DTCS.
    // Polarities are read only in that case, so Tone->Tone ignores DtcsPolarity.
    if (word.compare(toneWord, Qt::CaseInsensitive) == 0) {
        return ctcssFrom(fields, toneColumn, refusal, adjustments);
    }
    const auto letters = polarities(fields, refusal);
    if (!letters) {
        return std::nullopt;
    }
    return dcsFrom(fields, codeColumn, transmit ? letters->first : letters->second, refusal, adjustments);
}

bool isCrossWord(const QString& word) {
    return word.isEmpty() || word.compare(toneWord, Qt::CaseInsensitive) == 0 ||
           word.compare(dtcsWord, Qt::CaseInsensitive) == 0;
}

std::optional<SignallingPair> readCross(const ChannelCsvFields& fields, QString& refusal,
                                        QStringList& adjustments) {
    const QString mode = fields[Col::CrossMode].trimmed();
    // The mode splits at the first "->" and both sides are trimmed: "Tone -> DTCS" gives Tone and
    // DTCS, "->" alone gives Off both ways, and text without an arrow is refused.
    const qsizetype at = mode.indexOf(arrow);
    const QString x = at < 0 ? QString() : mode.left(at).trimmed();
    const QString y = at < 0 ? QString() : mode.mid(at + arrow.size()).trimmed();
    if (at < 0 || !isCrossWord(x) || !isCrossWord(y)) {
        refusal = ChannelCsvTexts::crossModeNotAvailable(textExcerpt(mode));
        return std::nullopt;
    }
    // The transmit side reads rToneFreq or DtcsCode and the receive side reads cToneFreq or
    // RxDtcsCode. The receive side is not read once the transmit side is refused.
    const auto tx = crossSide(x, fields, Col::RToneFreq, Col::DtcsCode, true, refusal, adjustments);
    if (!tx) {
        return std::nullopt;
    }
    const auto rx = crossSide(y, fields, Col::CToneFreq, Col::RxDtcsCode, false, refusal, adjustments);
    if (!rx) {
        return std::nullopt;
    }
    return SignallingPair{*tx, *rx};
}

} // namespace

void writeSignallingPair(const SignallingPair& pair, ChannelCsvFields& fields) {
    // Every pair starts from the same fill, so the columns a mode does not use always carry these
    // values.
    fields[Col::Tone].clear();
    fields[Col::RToneFreq] = QStringLiteral("88.5");
    fields[Col::CToneFreq] = QStringLiteral("88.5");
    fields[Col::DtcsCode] = QStringLiteral("023");
    fields[Col::DtcsPolarity] = QStringLiteral("NN");
    fields[Col::RxDtcsCode] = QStringLiteral("023");
    fields[Col::CrossMode] = QStringLiteral("Tone->Tone");

    const Side tx = sideOf(pair.tx);
    const Side rx = sideOf(pair.rx);
    // The cases are tried in this order. A pair that matches none of them falls to Cross, e.g.
    // Off/CTCSS, two different tones, DCS/Off, or two DCS codes with different digits.
    if (tx.kind == SideKind::Off && rx.kind == SideKind::Off) {
        return;
    }
    if (tx.kind == SideKind::Ctcss && rx.kind == SideKind::Off) {
        fields[Col::Tone] = toneWord;
        fields[Col::RToneFreq] = tx.value;
        return;
    }
    if (tx.kind == SideKind::Ctcss && rx.kind == SideKind::Ctcss && tx.value == rx.value) {
        fields[Col::Tone] = QStringLiteral("TSQL");
        fields[Col::RToneFreq] = tx.value;
        fields[Col::CToneFreq] = tx.value;
        return;
    }
    // Only the digits have to match; differing polarities still write DTCS, e.g. D023N with D023I
    // writes 023 and NR.
    if (tx.kind == SideKind::Dcs && rx.kind == SideKind::Dcs && tx.value == rx.value) {
        fields[Col::Tone] = dtcsWord;
        fields[Col::DtcsCode] = tx.value;
        fields[Col::DtcsPolarity] = QString(tx.polarity) + rx.polarity;
        return;
    }
    // An Off side leaves its word empty, so DCS transmit with Off receive writes "DTCS->", which
    // readCross reads back as DCS and Off.
    fields[Col::Tone] = QStringLiteral("Cross");
    QString x;
    QString y;
    if (tx.kind == SideKind::Ctcss) {
        x = toneWord;
        fields[Col::RToneFreq] = tx.value;
    } else if (tx.kind == SideKind::Dcs) {
        x = dtcsWord;
        fields[Col::DtcsCode] = tx.value;
    }
    if (rx.kind == SideKind::Ctcss) {
        y = toneWord;
        fields[Col::CToneFreq] = rx.value;
    } else if (rx.kind == SideKind::Dcs) {
        y = dtcsWord;
        fields[Col::RxDtcsCode] = rx.value;
    }
    fields[Col::DtcsPolarity] = QString(tx.polarity) + rx.polarity;
    fields[Col::CrossMode] = x + arrow + y;
}

std::optional<SignallingPair> readSignallingPair(const ChannelCsvFields& fields, QString& refusal,
                                                 QStringList& adjustments) {
    // The word is matched case-insensitively, and each mode reads only the columns it needs.
    const QString mode = fields[Col::Tone].trimmed();
    if (mode.isEmpty()) {
        return SignallingPair{Signalling::off(), Signalling::off()};
    }
    if (mode.compare(toneWord, Qt::CaseInsensitive) == 0) {
        const auto tx = ctcssFrom(fields, Col::RToneFreq, refusal, adjustments);
        return tx ? std::optional(SignallingPair{*tx, Signalling::off()}) : std::nullopt;
    }
    if (mode.compare(QStringLiteral("TSQL"), Qt::CaseInsensitive) == 0) {
        // TSQL takes its tone only from cToneFreq, for both sides; the writer puts the same tone
        // in rToneFreq as well.
        const auto both = ctcssFrom(fields, Col::CToneFreq, refusal, adjustments);
        return both ? std::optional(SignallingPair{*both, *both}) : std::nullopt;
    }
    if (mode.compare(dtcsWord, Qt::CaseInsensitive) == 0) {
        const auto letters = polarities(fields, refusal);
        if (!letters) {
            return std::nullopt;
        }
        // Both sides read DtcsCode, each with its own polarity letter, and the receive side is
        // read only if the transmit side succeeded.
        const auto tx = dcsFrom(fields, Col::DtcsCode, letters->first, refusal, adjustments);
        const auto rx =
            tx ? dcsFrom(fields, Col::DtcsCode, letters->second, refusal, adjustments) : std::nullopt;
        return rx ? std::optional(SignallingPair{*tx, *rx}) : std::nullopt;
    }
    if (mode.compare(QStringLiteral("Cross"), Qt::CaseInsensitive) == 0) {
        return readCross(fields, refusal, adjustments);
    }
    refusal = ChannelCsvTexts::toneModeNotAvailable(textExcerpt(mode));
    return std::nullopt;
}

} // namespace mzc
