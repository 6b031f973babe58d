#include "core/project/state_document.h"

#include "core/records/band_list.h"
#include "core/records/state_snapshot.h"
#include "core/records/tone_entry.h"
#include "core/records/gbk_text.h"
#include "core/project/channel_document_fields.h"
#include "core/project/text_excerpt.h"
#include "core/records/record_fields.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace mzc {

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* formatName = "mzc216-state";
constexpr int formatVersion = 1;

using Keys = std::vector<const char*>;

// The document's own keys, then one per section of the records.
Keys topKeys() {
    Keys keys{"format", "version", "channels"};
    for (const SectionDescription& section : recordSections) {
        keys.push_back(section.key);
    }
    return keys;
}

// The keys of a channel object, in the document's order.
Keys channelKeys() {
    Keys keys;
    for (const ChannelDocumentField& field : channelDocumentFields) {
        keys.push_back(field.key);
    }
    return keys;
}

// The keys of a section object, in the document's order.
Keys sectionKeys(RecordSection section) {
    Keys keys;
    for (const RecordField& field : recordFields) {
        if (field.section == section) {
            keys.push_back(field.key);
        }
    }
    return keys;
}

// The test frequencies' section is the array of pairs itself.
bool isPairArray(RecordSection section) {
    return section == recordField("testFrequencies").section;
}

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A field of a section as the document writes it: a list position (null for no
// selection), a text or an array of texts.
Json fieldJson(const RecordField& f, const SettingRecords& records) {
    if (f.holdsPosition()) {
        const auto position = selectedPosition(f, records);
        return position ? Json(*position) : Json(nullptr);
    }
    if (f.form == ImageForm::DialTexts) {
        Json texts = Json::array();
        for (int k = 0; k < f.count; ++k) {
            texts.push_back(utf8(f.textOf(records, k)));
        }
        return texts;
    }
    return utf8(f.textOf(records, 0));
}

// ---- reading ----

// The error of a failed check; the first one wins.
struct Failure {
    QString message;
};

// A value as JSON text for a message: a string longer than excerptLength characters
// is cut there, with "…" before its closing quote.
QString quoted(const Json& value) {
    if (value.is_string()) {
        const QString full = fromUtf8(value.get_ref<const std::string&>());
        const QString excerpt = textExcerpt(full);
        if (excerpt.size() != full.size()) {
            const std::string dumped =
                Json(utf8(excerpt.chopped(1))).dump(-1, ' ', false, Json::error_handler_t::replace);
            return fromUtf8(dumped).chopped(1) + excerpt.back() + u'"';
        }
    }
    return textExcerpt(fromUtf8(value.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

const Json& member(const Json& object, const char* key) {
    return object.find(key).value();
}

// Checks that value is an object holding exactly keys (unknown keys first, in the
// document's order, then missing keys, in the contract's order).
template <typename KeyList> void checkObject(const Json& value, const QString& path, const KeyList& keys) {
    if (!value.is_object()) {
        throw Failure{
            QStringLiteral("%1: expected an object, not %2").arg(path, QLatin1String(value.type_name()))};
    }
    const auto prefix = path.isEmpty() ? QString() : path + u'.';
    for (auto it = value.begin(); it != value.end(); ++it) {
        bool known = false;
        for (const char* k : keys) {
            known = known || it.key() == k;
        }
        if (!known) {
            throw Failure{QStringLiteral("%1%2: unknown key").arg(prefix, textExcerpt(fromUtf8(it.key())))};
        }
    }
    for (const char* k : keys) {
        if (!value.contains(k)) {
            throw Failure{QStringLiteral("%1%2: missing").arg(prefix, QLatin1String(k))};
        }
    }
}

QString field(const QString& path, const char* key) {
    return path + u'.' + QLatin1String(key);
}

QString text(const Json& value, const QString& name) {
    if (!value.is_string()) {
        throw Failure{
            QStringLiteral("%1: expected a string, not %2").arg(name, QLatin1String(value.type_name()))};
    }
    return fromUtf8(value.get_ref<const std::string&>());
}

// A text that goes into a character field of width bytes: every character must have
// a GBK code, and the whole text must fit (a character is never split, so fitting
// the width is all there is to it).
QString storedText(const Json& value, const QString& name, int width) {
    QString t = text(value, name);
    if (const auto bad = GbkText::firstUnencodable(t)) {
        throw Failure{
            QStringLiteral(
                "%1: the character \"%2\" (U+%3) cannot be stored in the image (it has no GBK code)")
                .arg(name, *bad)
                .arg(QString::number(bad->toUcs4().value(0), 16).toUpper().rightJustified(4, u'0'))};
    }
    if (const int size = GbkText::storedLength(t); size > width) {
        throw Failure{QStringLiteral("%1: %2 takes %3 bytes in GBK, the field holds %4 (a character outside "
                                     "ASCII takes two)")
                          .arg(name, quoted(value))
                          .arg(size)
                          .arg(width)};
    }
    return t;
}

// A scan delay box text: empty, or a whole number (an optional minus sign and
// decimal digits) that fits the signed 16-bit word the image stores.
QString scanDelay(const Json& value, const QString& name) {
    const QString t = text(value, name);
    constexpr int low = std::numeric_limits<qint16>::min();
    constexpr int high = std::numeric_limits<qint16>::max();
    const QStringView digits = QStringView(t).sliced(t.startsWith(u'-') ? 1 : 0);
    bool fits = !digits.isEmpty();
    qint64 magnitude = 0;
    for (const QChar c : digits) {
        fits = fits && c >= u'0' && c <= u'9';
        if (!fits) {
            break;
        }
        magnitude = std::min<qint64>(magnitude * 10 + (c.unicode() - u'0'), qint64{high} + 2);
    }
    const qint64 number = t.startsWith(u'-') ? -magnitude : magnitude;
    if (t.isEmpty() || (fits && number >= low && number <= high)) {
        return t;
    }
    throw Failure{QStringLiteral("%1: %2 is not a scan delay (empty, or a whole number of seconds %3..%4)")
                      .arg(name, quoted(value))
                      .arg(low)
                      .arg(high)};
}

int integer(const Json& value, const QString& name, int low, int high) {
    if (!value.is_number_integer()) {
        throw Failure{
            QStringLiteral("%1: expected an integer, not %2").arg(name, QLatin1String(value.type_name()))};
    }
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                             : (value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high);
    if (!inRange) {
        throw Failure{QStringLiteral("%1: %2 is outside %3..%4").arg(name, quoted(value)).arg(low).arg(high)};
    }
    return static_cast<int>(value.get<std::int64_t>());
}

bool isFrequencyDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

bool isFrequency(const QString& t) {
    if (t.size() != 9 || t[3] != u'.') {
        return false;
    }
    for (int i = 0; i < 9; ++i) {
        if (i != 3 && !isFrequencyDigit(t[i])) {
            return false;
        }
    }
    return true;
}

QString frequency(const Json& value, const QString& name, bool allowEmpty) {
    const QString t = text(value, name);
    if ((t.isEmpty() && allowEmpty) || isFrequency(t)) {
        return t;
    }
    throw Failure{QStringLiteral("%1: %2 is not a frequency (ddd.ddddd)").arg(name, quoted(value))};
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isSignallingCode(const QString& t) {
    if (isDcsCode(t)) {
        return true;
    }
    // CTCSS: digits, ".", one digit; the tone in 0.1 Hz must fit the 16-bit word.
    const qsizetype n = t.size();
    if (n < 2 || t[n - 2] != u'.' || !isDigit(t[n - 1])) {
        return false;
    }
    quint32 value = 0;
    for (qsizetype i = 0; i < n - 2; ++i) {
        if (!isDigit(t[i])) {
            return false;
        }
        value = value * 10 + static_cast<quint32>(t[i].unicode() - u'0');
        if (value > 6553) {
            return false;
        }
    }
    return value * 10 + static_cast<quint32>(t[n - 1].unicode() - u'0') <= 65535;
}

Signalling signalling(const Json& value, const QString& name) {
    const QString t = text(value, name);
    if (t.isEmpty()) {
        return Signalling::empty();
    }
    if (t == u"Off") {
        return Signalling::off();
    }
    if (isSignallingCode(t)) {
        return Signalling::fromCode(t);
    }
    if (t.size() == 5 && t[0] == u'D' && isDigit(t[1]) && isDigit(t[2]) && isDigit(t[3]) &&
        (t[4] == u'N' || t[4] == u'I')) {
        throw Failure{QStringLiteral("%1: %2 is not a signalling value (a DCS code has three octal digits, "
                                     "0 to 7)")
                          .arg(name, quoted(value))};
    }
    throw Failure{QStringLiteral("%1: %2 is not a signalling value").arg(name, quoted(value))};
}

const Json& array(const Json& value, const QString& name, std::size_t size, const char* what) {
    if (!value.is_array()) {
        throw Failure{
            QStringLiteral("%1: expected an array, not %2").arg(name, QLatin1String(value.type_name()))};
    }
    if (value.size() != size) {
        throw Failure{QStringLiteral("%1: expected %2 %3, not %4")
                          .arg(name)
                          .arg(size)
                          .arg(QLatin1String(what))
                          .arg(value.size())};
    }
    return value;
}

QString indexed(const QString& name, std::size_t i) {
    return QStringLiteral("%1[%2]").arg(name).arg(i);
}

void readChannels(const Json& doc, StateSnapshot& s) {
    const QString name = QStringLiteral("channels");
    const Json& channels = array(member(doc, "channels"), name, channelCount, "channels");
    for (std::size_t i = 0; i < channelCount; ++i) {
        const QString path = indexed(name, i);
        const Json& c = channels[i];
        checkObject(c, path, channelKeys());
        ChannelRow& row = s.channels[i];
        const QString rx = frequency(member(c, "rxFrequency"), field(path, "rxFrequency"), true);
        if (rx.isEmpty()) {
            row.clearCells(); // the other fields of a channel not in use are ignored
            continue;
        }
        row.rxFrequency = rx;
        row.txFrequency = frequency(member(c, "txFrequency"), field(path, "txFrequency"), true);
        row.rxQtDqt = signalling(member(c, "rxQtDqt"), field(path, "rxQtDqt"));
        row.txQtDqt = signalling(member(c, "txQtDqt"), field(path, "txQtDqt"));
        row.setOption(ChannelOption::Power,
                      static_cast<qint16>(integer(member(c, "power"), field(path, "power"), 0, 1)));
        row.setOption(ChannelOption::Forbid,
                      static_cast<qint16>(integer(member(c, "forbid"), field(path, "forbid"), 0, 1)));
        row.setOption(ChannelOption::Bandwidth,
                      static_cast<qint16>(integer(member(c, "bandwidth"), field(path, "bandwidth"), 0, 1)));
        row.setOption(ChannelOption::Scan,
                      static_cast<qint16>(integer(member(c, "scan"), field(path, "scan"), 0, 1)));
    }
}

// One field of a section object into the records.
void readField(const Json& object, const QString& path, const RecordField& f, SettingRecords& records) {
    const Json& value = member(object, f.key);
    const QString name = field(path, f.key);
    if (f.holdsPosition()) {
        if (f.form == ImageForm::PositionPlusOne && value.is_null()) {
            f.positionRef(records) = -1; // no selection
            return;
        }
        f.positionRef(records) = integer(value, name, 0, f.count - 1);
        if (f.form == ImageForm::BandCode) {
            records.functionSettings.confirmedModelIndex = f.positionOf(records); // loading confirms the band
        }
        return;
    }
    switch (f.form) {
    case ImageForm::ScanDelay:
        f.textRef(records, 0) = scanDelay(value, name);
        break;
    case ImageForm::DialTexts: {
        const Json& texts = array(value, name, static_cast<std::size_t>(f.count), "memories");
        for (int k = 0; k < f.count; ++k) {
            const auto i = static_cast<std::size_t>(k);
            f.textRef(records, k) = storedText(texts[i], indexed(name, i), f.width);
        }
        break;
    }
    default:
        f.textRef(records, 0) = storedText(value, name, f.width);
        break;
    }
}

// The test frequency pairs: an array of objects of a receive and a transmit frequency.
void readPairs(const Json& doc, const QString& name, const RecordField& f, SettingRecords& records) {
    const Json& pairs = array(member(doc, sectionDescription(f.section).key), name,
                              static_cast<std::size_t>(f.count), "pairs");
    for (int r = 0; r < f.count; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const QString path = indexed(name, i);
        checkObject(pairs[i], path, frequencyPairKeys);
        for (int side = 0; side < 2; ++side) {
            const char* key = frequencyPairKeys[static_cast<std::size_t>(side)];
            f.textRef(records, frequencyPairElement(r, side)) =
                frequency(member(pairs[i], key), field(path, key), true);
        }
    }
}

// Every section, in the document's order: the section's keys are checked, then its
// fields are read in order.
void readSections(const Json& doc, SettingRecords& records) {
    for (const SectionDescription& section : recordSections) {
        const QString path = QLatin1String(section.key);
        if (isPairArray(section.section)) {
            readPairs(doc, path, recordField("testFrequencies"), records);
            continue;
        }
        const Json& object = member(doc, section.key);
        checkObject(object, path, sectionKeys(section.section));
        for (const RecordField& f : recordFields) {
            if (f.section == section.section) {
                readField(object, path, f, records);
            }
        }
    }
}

// The number of keys of the largest section object.
constexpr int largestSectionKeyCount() {
    int most = 0;
    for (const SectionDescription& section : recordSections) {
        most = std::max(most, sectionFieldCount(section.section));
    }
    return most;
}

// The most keys one object of the input may have: more than the largest object of
// the document has (optionalFunctions), few enough that the reader, which looks keys
// up one by one, stays fast.
constexpr std::size_t maxObjectKeys = 64;
static_assert(largestSectionKeyCount() < static_cast<int>(maxObjectKeys));

// The nesting of the document itself: the document, channels, a channel.
constexpr int documentDepth = 3;
static_assert(documentDepth < maxStateDocumentDepth);

// Thrown from the parser's callback: the input goes beyond what a state document can
// be, and parsing stops at once.
struct InputLimit {
    QString message;
};

// Watches the parser: refuses nesting deeper than maxStateDocumentDepth (before the
// deeper value is built, so nothing deep is ever held) and objects with more than
// maxObjectKeys keys, and notes duplicate keys, which the parser would otherwise
// merge silently.
struct ParseGuard {
    std::vector<std::set<std::string>> open;
    std::optional<QString> duplicate;

    bool operator()(int depth, nlohmann::json::parse_event_t event, Json& parsed) {
        using E = nlohmann::json::parse_event_t;
        if ((event == E::object_start || event == E::array_start) && depth >= maxStateDocumentDepth) {
            throw InputLimit{
                QStringLiteral("document: nested deeper than %1 levels (a state document has %2)")
                    .arg(maxStateDocumentDepth)
                    .arg(documentDepth)};
        }
        if (event == E::object_start) {
            open.emplace_back();
        } else if (event == E::object_end && !open.empty()) {
            open.pop_back();
        } else if (event == E::key && !open.empty()) {
            const std::string& key = parsed.get_ref<const std::string&>();
            if (!open.back().insert(key).second && !duplicate) {
                duplicate = textExcerpt(fromUtf8(key));
            }
            if (open.back().size() > maxObjectKeys) {
                throw InputLimit{
                    QStringLiteral("document: an object with more than %1 keys (a state document "
                                   "has at most %2 in one object)")
                        .arg(maxObjectKeys)
                        .arg(largestSectionKeyCount())};
            }
        }
        return true;
    }
};

// A message of the JSON reader, without its "[json.exception...] " tag, and with the
// piece of input it quotes ('...') cut to an excerpt.
QString readerMessage(const char* what) {
    QString message = QString::fromUtf8(what);
    const qsizetype bracket = message.indexOf(QLatin1String("] "));
    if (message.startsWith(u'[') && bracket > 0) {
        message = message.mid(bracket + 2);
    }
    const qsizetype open = message.indexOf(u'\'');
    const qsizetype close = message.lastIndexOf(u'\'');
    if (open >= 0 && close > open) {
        message = message.left(open + 1) +
                  textExcerpt(QStringView(message).sliced(open + 1, close - open - 1)) +
                  message.sliced(close);
    }
    // The reader's own words are short; one line, and a bound for the unforeseen.
    message = message.simplified();
    constexpr qsizetype longest = 4 * excerptLength;
    return message.size() > longest ? message.first(longest) + QChar(0x2026) : message;
}

} // namespace

QByteArray toStateDocument(const StateSnapshot& state) {
    Json doc;
    doc["format"] = formatName;
    doc["version"] = formatVersion;

    Json channels = Json::array();
    for (const ChannelRow& row : state.channels) {
        Json c;
        for (const ChannelDocumentField& field : channelDocumentFields) {
            const ChannelDocumentValue value = channelDocumentValue(field, row);
            c[field.key] = value.text ? Json(utf8(*value.text)) : value.position ? Json(*value.position) : Json(nullptr);
        }
        channels.push_back(std::move(c));
    }
    doc["channels"] = std::move(channels);

    for (const SectionDescription& section : recordSections) {
        if (isPairArray(section.section)) {
            const RecordField& f = recordField("testFrequencies");
            Json pairs = Json::array();
            for (int r = 0; r < f.count; ++r) {
                Json pair;
                for (int side = 0; side < 2; ++side) {
                    pair[frequencyPairKeys[static_cast<std::size_t>(side)]] =
                        utf8(f.textOf(state, frequencyPairElement(r, side)));
                }
                pairs.push_back(std::move(pair));
            }
            doc[section.key] = std::move(pairs);
            continue;
        }
        Json object;
        for (const RecordField& f : recordFields) {
            if (f.section == section.section) {
                object[f.key] = fieldJson(f, state);
            }
        }
        doc[section.key] = std::move(object);
    }

    std::string out = doc.dump(2, ' ', false, Json::error_handler_t::replace);
    out.push_back('\n');
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

std::optional<QString> fromStateDocument(QByteArrayView json, StateSnapshot& values) {
    if (json.size() > maxStateDocumentSize) {
        return QStringLiteral("document: larger than %1 bytes (1 MiB), more than any state document takes")
            .arg(maxStateDocumentSize);
    }
    Json doc;
    ParseGuard guard;
    try {
        doc = Json::parse(json.begin(), json.end(), std::ref(guard));
    } catch (const InputLimit& limit) {
        return limit.message;
    } catch (const Json::exception& e) {
        // Syntax, a number beyond a double, invalid UTF-8: every error of the reader.
        return QStringLiteral("document: not valid JSON: %1").arg(readerMessage(e.what()));
    }
    if (guard.duplicate) {
        return QStringLiteral("document: the key \"%1\" appears twice in one object").arg(*guard.duplicate);
    }

    // Everything the document holds is read into a snapshot before anything is applied.
    StateSnapshot s = values;
    try {
        if (!doc.is_object()) {
            throw Failure{
                QStringLiteral("document: expected an object, not %1").arg(QLatin1String(doc.type_name()))};
        }
        checkObject(doc, QString(), topKeys());
        const Json& format = member(doc, "format");
        if (!format.is_string() || format.get_ref<const std::string&>() != formatName) {
            throw Failure{
                QStringLiteral("format: %1 is not \"%2\"").arg(quoted(format), QLatin1String(formatName))};
        }
        const Json& version = member(doc, "version");
        if (!version.is_number_integer() || version.get<std::int64_t>() != formatVersion ||
            (version.is_number_unsigned() && version.get<std::uint64_t>() != formatVersion)) {
            throw Failure{QStringLiteral("version: %1 is not supported (only %2)")
                              .arg(quoted(version))
                              .arg(formatVersion)};
        }
        readChannels(doc, s);
        readSections(doc, s);
    } catch (const Failure& failure) {
        return failure.message;
    } catch (const Json::exception& e) {
        // The checks above look before they take; this is a safety net, not a path.
        return QStringLiteral("document: %1").arg(readerMessage(e.what()));
    }

    values = std::move(s);
    return std::nullopt;
}

} // namespace mzc
