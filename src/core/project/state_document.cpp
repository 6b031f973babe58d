#include "core/project/state_document.h"

#include "core/editor/band_list.h"
#include "core/editor/editing_state.h"
#include "core/editor/tone_entry.h"
#include "core/image/gbk_text.h"
#include "core/image/image_layout.h"
#include "core/project/text_excerpt.h"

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

constexpr std::initializer_list<const char*> topKeys = {
    "format",      "version",      "channels",        "functionSettings", "optionalFunctions",
    "keySettings", "embeddedInfo", "testFrequencies", "powerCalibration"};
constexpr std::initializer_list<const char*> channelKeys = {
    "rxFrequency", "txFrequency", "rxQtDqt", "txQtDqt", "power", "forbid", "bandwidth", "scan"};
constexpr std::initializer_list<const char*> functionKeys = {
    "model", "language", "timeOut", "timeOutWarn", "squelchGrade", "batterySave", "beep"};
constexpr std::initializer_list<const char*> optionalKeys = {
    "voxFunction",         "voxGbin",           "voxDelayTime",   "voxVolumeControl",
    "cancelOperation",     "receivedBannedVox", "priority",       "preferredChannel",
    "retraceTimeA",        "retraceTimeB",      "returnChannel",  "scanReceiveDelayTime",
    "scanLaunchDelayTime", "dtmfRate",          "firstDigitTime", "firstDigitDelay",
    "starHashTone",        "dKeySetting",       "dtmfSideTone",   "groupCallCode",
    "autoResetTimer",      "autoDialMemory",    "pttId",          "startupBeep",
    "launchStartCode",     "launchEndCode",     "idCode"};
constexpr std::initializer_list<const char*> keyKeys = {"pf1", "pf2"};
constexpr std::initializer_list<const char*> infoKeys = {"infoLine1", "infoLine2"};
constexpr std::initializer_list<const char*> pairKeys = {"rxFrequency", "txFrequency"};
constexpr std::initializer_list<const char*> powerKeys = {"txHightPower", "txLowPower"};

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Json signallingJson(const Signalling& s) {
    switch (s.kind) {
    case Signalling::Kind::Off:
        return "Off";
    case Signalling::Kind::Code:
        return utf8(s.code);
    case Signalling::Kind::Empty:
        break;
    }
    return "";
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
void checkObject(const Json& value, const QString& path, std::initializer_list<const char*> keys) {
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

template <std::size_t N> const Json& array(const Json& value, const QString& name, const char* what) {
    if (!value.is_array()) {
        throw Failure{
            QStringLiteral("%1: expected an array, not %2").arg(name, QLatin1String(value.type_name()))};
    }
    if (value.size() != N) {
        throw Failure{QStringLiteral("%1: expected %2 %3, not %4")
                          .arg(name)
                          .arg(N)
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
    const Json& channels = array<ChannelTable::channelCount>(member(doc, "channels"), name, "channels");
    for (std::size_t i = 0; i < ChannelTable::channelCount; ++i) {
        const QString path = indexed(name, i);
        const Json& c = channels[i];
        checkObject(c, path, channelKeys);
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

void readFunctionSettings(const Json& doc, StateSnapshot& s) {
    const QString path = QStringLiteral("functionSettings");
    const Json& v = member(doc, "functionSettings");
    checkObject(v, path, functionKeys);
    FunctionSettings& f = s.functionSettings;
    const auto get = [&](const char* key, int high) {
        return integer(member(v, key), field(path, key), 0, high);
    };
    f.model = get("model", bandCount - 1);
    f.confirmedModelIndex = f.model; // loading sets the confirmed band first
    f.language = get("language", 2);
    f.timeOut = member(v, "timeOut").is_null() ? -1 : get("timeOut", 39);
    f.timeOutWarn = get("timeOutWarn", 10);
    f.squelchGrade = get("squelchGrade", 9);
    f.batterySave = get("batterySave", 1);
    f.beep = get("beep", 1);
}

void readOptionalFunctions(const Json& doc, StateSnapshot& s) {
    const QString path = QStringLiteral("optionalFunctions");
    const Json& v = member(doc, "optionalFunctions");
    checkObject(v, path, optionalKeys);
    OptionalFunctions& o = s.optionalFunctions;
    const auto get = [&](const char* key, int high) {
        return integer(member(v, key), field(path, key), 0, high);
    };
    o.voxFunction = get("voxFunction", 1);
    o.voxGbin = get("voxGbin", 10);
    o.voxDelayTime = get("voxDelayTime", 5);
    o.voxVolumeControl = get("voxVolumeControl", 1);
    o.cancelOperation = get("cancelOperation", 1);
    o.receivedBannedVox = get("receivedBannedVox", 1);
    o.priority = get("priority", 2);
    o.preferredChannel = get("preferredChannel", 15);
    o.retraceTimeA = get("retraceTimeA", 91);
    o.retraceTimeB = get("retraceTimeB", 91);
    o.returnChannel = get("returnChannel", 3);
    o.scanReceiveDelayTime =
        scanDelay(member(v, "scanReceiveDelayTime"), field(path, "scanReceiveDelayTime"));
    o.scanLaunchDelayTime = scanDelay(member(v, "scanLaunchDelayTime"), field(path, "scanLaunchDelayTime"));
    o.dtmfRate = get("dtmfRate", 3);
    o.firstDigitTime = get("firstDigitTime", 3);
    o.firstDigitDelay = get("firstDigitDelay", 18);
    o.starHashTone = get("starHashTone", 3);
    o.dKeySetting = get("dKeySetting", 16);
    o.dtmfSideTone = get("dtmfSideTone", 1);
    o.groupCallCode = get("groupCallCode", 6);
    o.autoResetTimer = get("autoResetTimer", 15);
    const QString memoriesName = field(path, "autoDialMemory");
    const Json& memories = array<8>(member(v, "autoDialMemory"), memoriesName, "memories");
    for (std::size_t k = 0; k < 8; ++k) {
        o.autoDialMemory[k] = storedText(memories[k], indexed(memoriesName, k), ImageLayout::autoDialWidth);
    }
    o.pttId = get("pttId", 2);
    o.startupBeep = get("startupBeep", 1);
    o.launchStartCode = storedText(member(v, "launchStartCode"), field(path, "launchStartCode"),
                                   ImageLayout::launchCodeWidth);
    o.launchEndCode =
        storedText(member(v, "launchEndCode"), field(path, "launchEndCode"), ImageLayout::launchCodeWidth);
    o.idCode = storedText(member(v, "idCode"), field(path, "idCode"), ImageLayout::idCodeWidth);
}

void readRest(const Json& doc, StateSnapshot& s) {
    {
        const QString path = QStringLiteral("keySettings");
        const Json& v = member(doc, "keySettings");
        checkObject(v, path, keyKeys);
        s.keySettings.pf1 = integer(member(v, "pf1"), field(path, "pf1"), 0, 11);
        s.keySettings.pf2 = integer(member(v, "pf2"), field(path, "pf2"), 0, 11);
    }
    {
        const QString path = QStringLiteral("embeddedInfo");
        const Json& v = member(doc, "embeddedInfo");
        checkObject(v, path, infoKeys);
        s.embeddedInfo.infoLine1 =
            storedText(member(v, "infoLine1"), field(path, "infoLine1"), ImageLayout::infoLineWidth);
        s.embeddedInfo.infoLine2 =
            storedText(member(v, "infoLine2"), field(path, "infoLine2"), ImageLayout::infoLineWidth);
    }
    {
        const QString name = QStringLiteral("testFrequencies");
        const Json& pairs = array<16>(member(doc, "testFrequencies"), name, "pairs");
        for (std::size_t r = 0; r < 16; ++r) {
            const QString path = indexed(name, r);
            checkObject(pairs[r], path, pairKeys);
            TestFrequencyPair& p = s.testFrequencies.pairs[r];
            p.rxFrequency = frequency(member(pairs[r], "rxFrequency"), field(path, "rxFrequency"), true);
            p.txFrequency = frequency(member(pairs[r], "txFrequency"), field(path, "txFrequency"), true);
        }
    }
    {
        const QString path = QStringLiteral("powerCalibration");
        const Json& v = member(doc, "powerCalibration");
        checkObject(v, path, powerKeys);
        s.powerCalibration.txHightPower =
            integer(member(v, "txHightPower"), field(path, "txHightPower"), 0, 255);
        s.powerCalibration.txLowPower = integer(member(v, "txLowPower"), field(path, "txLowPower"), 0, 255);
    }
}

// The most keys one object of the input may have: more than the largest object of
// the document has (optionalFunctions), few enough that the reader, which looks keys
// up one by one, stays fast.
constexpr std::size_t maxObjectKeys = 64;
static_assert(optionalKeys.size() < maxObjectKeys);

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
                        .arg(optionalKeys.size())};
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

QByteArray toStateDocument(const EditingState& state) {
    Json doc;
    doc["format"] = formatName;
    doc["version"] = formatVersion;

    Json channels = Json::array();
    for (const ChannelRow& row : state.channels.rows()) {
        Json c;
        if (row.isProgrammed()) {
            c["rxFrequency"] = utf8(row.rxFrequency);
            c["txFrequency"] = utf8(row.txFrequency);
            c["rxQtDqt"] = signallingJson(row.rxQtDqt);
            c["txQtDqt"] = signallingJson(row.txQtDqt);
            c["power"] = row.option(ChannelOption::Power);
            c["forbid"] = row.option(ChannelOption::Forbid);
            c["bandwidth"] = row.option(ChannelOption::Bandwidth);
            c["scan"] = row.option(ChannelOption::Scan);
        } else {
            c["rxFrequency"] = "";
            c["txFrequency"] = "";
            c["rxQtDqt"] = "";
            c["txQtDqt"] = "";
            c["power"] = nullptr;
            c["forbid"] = nullptr;
            c["bandwidth"] = nullptr;
            c["scan"] = nullptr;
        }
        channels.push_back(std::move(c));
    }
    doc["channels"] = std::move(channels);

    const FunctionSettings& f = state.functionSettings;
    Json fs;
    fs["model"] = f.model;
    fs["language"] = f.language;
    fs["timeOut"] = f.timeOut < 0 ? Json(nullptr) : Json(f.timeOut);
    fs["timeOutWarn"] = f.timeOutWarn;
    fs["squelchGrade"] = f.squelchGrade;
    fs["batterySave"] = f.batterySave;
    fs["beep"] = f.beep;
    doc["functionSettings"] = std::move(fs);

    const OptionalFunctions& o = state.optionalFunctions;
    Json of;
    of["voxFunction"] = o.voxFunction;
    of["voxGbin"] = o.voxGbin;
    of["voxDelayTime"] = o.voxDelayTime;
    of["voxVolumeControl"] = o.voxVolumeControl;
    of["cancelOperation"] = o.cancelOperation;
    of["receivedBannedVox"] = o.receivedBannedVox;
    of["priority"] = o.priority;
    of["preferredChannel"] = o.preferredChannel;
    of["retraceTimeA"] = o.retraceTimeA;
    of["retraceTimeB"] = o.retraceTimeB;
    of["returnChannel"] = o.returnChannel;
    of["scanReceiveDelayTime"] = utf8(o.scanReceiveDelayTime);
    of["scanLaunchDelayTime"] = utf8(o.scanLaunchDelayTime);
    of["dtmfRate"] = o.dtmfRate;
    of["firstDigitTime"] = o.firstDigitTime;
    of["firstDigitDelay"] = o.firstDigitDelay;
    of["starHashTone"] = o.starHashTone;
    of["dKeySetting"] = o.dKeySetting;
    of["dtmfSideTone"] = o.dtmfSideTone;
    of["groupCallCode"] = o.groupCallCode;
    of["autoResetTimer"] = o.autoResetTimer;
    Json memories = Json::array();
    for (const QString& m : o.autoDialMemory) {
        memories.push_back(utf8(m));
    }
    of["autoDialMemory"] = std::move(memories);
    of["pttId"] = o.pttId;
    of["startupBeep"] = o.startupBeep;
    of["launchStartCode"] = utf8(o.launchStartCode);
    of["launchEndCode"] = utf8(o.launchEndCode);
    of["idCode"] = utf8(o.idCode);
    doc["optionalFunctions"] = std::move(of);

    Json keys;
    keys["pf1"] = state.keySettings.pf1;
    keys["pf2"] = state.keySettings.pf2;
    doc["keySettings"] = std::move(keys);

    Json info;
    info["infoLine1"] = utf8(state.embeddedInfo.infoLine1);
    info["infoLine2"] = utf8(state.embeddedInfo.infoLine2);
    doc["embeddedInfo"] = std::move(info);

    Json pairs = Json::array();
    for (const TestFrequencyPair& p : state.testFrequencies.pairs) {
        Json pair;
        pair["rxFrequency"] = utf8(p.rxFrequency);
        pair["txFrequency"] = utf8(p.txFrequency);
        pairs.push_back(std::move(pair));
    }
    doc["testFrequencies"] = std::move(pairs);

    Json power;
    power["txHightPower"] = state.powerCalibration.txHightPower;
    power["txLowPower"] = state.powerCalibration.txLowPower;
    doc["powerCalibration"] = std::move(power);

    std::string out = doc.dump(2, ' ', false, Json::error_handler_t::replace);
    out.push_back('\n');
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

std::optional<QString> fromStateDocument(QByteArrayView json, EditingState& state) {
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
    StateSnapshot s = state.snapshot();
    try {
        if (!doc.is_object()) {
            throw Failure{
                QStringLiteral("document: expected an object, not %1").arg(QLatin1String(doc.type_name()))};
        }
        checkObject(doc, QString(), topKeys);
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
        readFunctionSettings(doc, s);
        readOptionalFunctions(doc, s);
        readRest(doc, s);
    } catch (const Failure& failure) {
        return failure.message;
    } catch (const Json::exception& e) {
        // The checks above look before they take; this is a safety net, not a path.
        return QStringLiteral("document: %1").arg(readerMessage(e.what()));
    }

    state.restore(s);
    return std::nullopt;
}

} // namespace mzc
