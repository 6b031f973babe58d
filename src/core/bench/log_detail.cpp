/*
 * Turns session, verify and port-write results into versioned compact JSON codes, and parses them
 * back into a LogDetail. Enums map to fixed text keys through small constexpr tables that are
 * searched in both directions. sessionObject and verifyObject write the members, sessionOf and
 * verifyOf read them back, and a port-write code nests both. codeText wraps every code with a
 * version, a top-level key and an "of" member naming the object it carries; codeObject checks that
 * version, and parseLogDetailCode dispatches on "of".
 */
#include "core/bench/log_detail.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <array>
#include <utility>

namespace mzc {

namespace {

// The version of the code's layout; a code of another version is not read.
constexpr int codeVersion = 1;

// Pairs each enum value with its text key; N is the entry count, so adding an enumerator means
// adding an entry and raising N.
template <typename Value, std::size_t N>
using Keys = std::array<std::pair<Value, const char*>, N>;

// These strings are written into stored codes and matched when read, so renaming one makes older
// records of that kind unreadable as codes.
constexpr Keys<SessionFailure::Kind, 5> failureKeys{{
    {SessionFailure::Kind::TimedOut, "timed-out"},
    {SessionFailure::Kind::BandRefused, "band-refused"},
    {SessionFailure::Kind::OutOfBand, "out-of-band"},
    {SessionFailure::Kind::Cancelled, "cancelled"},
    {SessionFailure::Kind::DeviceLost, "device-lost"},
}};

constexpr Keys<SessionCommand, 2> commandKeys{{
    {SessionCommand::Read, "read"},
    {SessionCommand::Write, "write"},
}};

constexpr Keys<SessionStep, 6> stepKeys{{
    {SessionStep::WakeUp, "wake-up"},
    {SessionStep::Identification, "identification"},
    {SessionStep::IdentificationAcknowledge, "identification-acknowledge"},
    {SessionStep::ReadBlock, "read-block"},
    {SessionStep::BlockAcknowledge, "block-acknowledge"},
    {SessionStep::WriteBlock, "write-block"},
}};

using VerifyOutcome = WriteVerifyResult::Outcome;
// The prefixed keys differ from the session failure keys ("verify-cancelled" versus "cancelled"),
// so a top-level key drawn from either table names one kind.
constexpr Keys<VerifyOutcome, 6> verifyKeys{{
    {VerifyOutcome::Verified, "verified"},
    {VerifyOutcome::Mismatch, "verify-mismatch"},
    {VerifyOutcome::WriteFailed, "write-failed"},
    {VerifyOutcome::NoAnswer, "verify-no-answer"},
    {VerifyOutcome::ReadFailed, "verify-read-failed"},
    {VerifyOutcome::Cancelled, "verify-cancelled"},
}};

using WriteKind = PortWrite::Result::Kind;
constexpr Keys<WriteKind, 4> writeKeys{{
    {WriteKind::Written, "written"},
    {WriteKind::NotStarted, "not-started"},
    {WriteKind::Failed, "failed"},
    {WriteKind::VerifyFailed, "verify-failed"},
}};

template <typename Value, std::size_t N>
QString keyOf(const Keys<Value, N>& keys, Value value) {
    // Linear search; an enumerator missing from the table gives an empty string rather than
    // failing.
    for (const auto& [known, key] : keys) {
        if (known == value) {
            return QLatin1String(key);
        }
    }
    return {};
}

template <typename Value, std::size_t N>
std::optional<Value> valueOf(const Keys<Value, N>& keys, const QJsonValue& key) {
    // A non-string JSON value or a missing member becomes an empty string here, which matches no
    // key.
    const QString text = key.toString();
    for (const auto& [value, known] : keys) {
        if (text == QLatin1String(known)) {
            return value;
        }
    }
    return std::nullopt;
}

QJsonObject sessionObject(const SessionFailure& failure) {
    // Kind and command are always written; the other members depend on the kind, so a reader must
    // cope with their absence.
    QJsonObject object{{QStringLiteral("kind"), keyOf(failureKeys, failure.kind)},
                       {QStringLiteral("command"), keyOf(commandKeys, failure.command)}};
    switch (failure.kind) {
    // A time-out records where the exchange stalled: the step, the address, the count of bytes not
    // accepted, and the overflow flag.
    case SessionFailure::Kind::TimedOut:
        object.insert(QStringLiteral("step"), keyOf(stepKeys, failure.timeOut.step));
        object.insert(QStringLiteral("address"), failure.timeOut.address);
        object.insert(QStringLiteral("unaccepted"), qint64(failure.timeOut.unacceptedBytes));
        object.insert(QStringLiteral("overflowed"), failure.timeOut.overflowed);
        break;
    // Each frequency is saved with its source as "channel" or "test", its number, whether it is
    // the receive side, and its frequency text.
    case SessionFailure::Kind::OutOfBand: {
        object.insert(QStringLiteral("band"), failure.radioBand);
        QJsonArray outside;
        for (const OutOfBandFrequency& frequency : failure.outside) {
            outside.append(QJsonObject{
                {QStringLiteral("source"),
                 frequency.source == OutOfBandFrequency::Source::Channel ? QStringLiteral("channel")
                                                                         : QStringLiteral("test")},
                {QStringLiteral("number"), frequency.number},
                {QStringLiteral("rx"), frequency.receive},
                {QStringLiteral("frequency"), frequency.frequency}});
        }
        object.insert(QStringLiteral("outside"), outside);
        break;
    }
    case SessionFailure::Kind::Cancelled:
        object.insert(QStringLiteral("blocksSent"), failure.blocksSent);
        break;
    case SessionFailure::Kind::DeviceLost:
        object.insert(QStringLiteral("port"), failure.port);
        break;
    // A refused band carries nothing beyond kind and command.
    case SessionFailure::Kind::BandRefused:
        break;
    }
    return object;
}

// Only kind and command are required. Every other member falls back to a default when missing, so
// a code written for any kind still reads as a complete SessionFailure.
std::optional<SessionFailure> sessionOf(const QJsonObject& object) {
    const auto kind = valueOf(failureKeys, object.value(QStringLiteral("kind")));
    const auto command = valueOf(commandKeys, object.value(QStringLiteral("command")));
    if (!kind || !command) {
        return std::nullopt;
    }
    SessionFailure failure;
    failure.kind = *kind;
    failure.command = *command;
    // Only one command is stored, so the time-out's command is set to the failure's.
    failure.timeOut.command = *command;
    // A missing or unknown step reads as WakeUp rather than rejecting the code.
    failure.timeOut.step =
        valueOf(stepKeys, object.value(QStringLiteral("step"))).value_or(SessionStep::WakeUp);
    failure.timeOut.address = object.value(QStringLiteral("address")).toInt();
    // Read with toInteger to match the qint64 that sessionObject writes.
    failure.timeOut.unacceptedBytes = object.value(QStringLiteral("unaccepted")).toInteger();
    failure.timeOut.overflowed = object.value(QStringLiteral("overflowed")).toBool();
    failure.radioBand = object.value(QStringLiteral("band")).toInt();
    const QJsonArray outside = object.value(QStringLiteral("outside")).toArray();
    for (const QJsonValue& value : outside) {
        const QJsonObject entry = value.toObject();
        OutOfBandFrequency frequency;
        // Anything but "test", including a missing source, reads as Channel.
        frequency.source = entry.value(QStringLiteral("source")).toString() == QLatin1String("test")
                               ? OutOfBandFrequency::Source::TestPair
                               : OutOfBandFrequency::Source::Channel;
        frequency.number = entry.value(QStringLiteral("number")).toInt();
        // A missing rx reads as true, the receive side.
        frequency.receive = entry.value(QStringLiteral("rx")).toBool(true);
        frequency.frequency = entry.value(QStringLiteral("frequency")).toString();
        failure.outside.append(frequency);
    }
    failure.blocksSent = object.value(QStringLiteral("blocksSent")).toBool();
    failure.port = object.value(QStringLiteral("port")).toString();
    return failure;
}

// Optional parts are written only when present. Differences are cut to logDetailDifferenceLimit
// entries, and the full count is stored beside them.
QJsonObject verifyObject(const WriteVerifyResult& result) {
    QJsonObject object{{QStringLiteral("outcome"), keyOf(verifyKeys, result.outcome)}};
    if (result.sessionFailure) {
        object.insert(QStringLiteral("session"), sessionObject(*result.sessionFailure));
    }
    if (result.lostPort) {
        object.insert(QStringLiteral("lostPort"), *result.lostPort);
    }
    if (!result.differences.isEmpty()) {
        QJsonArray differences;
        // Example: a mismatch with 50 differences stores its first 32 entries and a
        // differenceCount of 50.
        for (const VerifyDifference& d : result.differences.mid(0, logDetailDifferenceLimit)) {
            // A field difference stores the field and both texts; any other kind stores a byte
            // address with the sent and held bytes.
            if (d.kind == VerifyDifference::Kind::Field) {
                differences.append(QJsonObject{{QStringLiteral("field"), d.field},
                                               {QStringLiteral("sent"), d.sent},
                                               {QStringLiteral("held"), d.held}});
            } else {
                differences.append(QJsonObject{{QStringLiteral("address"), d.address},
                                               {QStringLiteral("sentByte"), d.sentByte},
                                               {QStringLiteral("heldByte"), d.heldByte}});
            }
        }
        object.insert(QStringLiteral("differences"), differences);
        object.insert(QStringLiteral("differenceCount"), int(result.differences.size()));
    }
    return object;
}

// differenceCount is set only on success; it is left untouched when the outcome or an embedded
// session cannot be read.
std::optional<WriteVerifyResult> verifyOf(const QJsonObject& object, int& differenceCount) {
    const auto outcome = valueOf(verifyKeys, object.value(QStringLiteral("outcome")));
    if (!outcome) {
        return std::nullopt;
    }
    WriteVerifyResult result;
    result.outcome = *outcome;
    // A session that is present but unreadable fails the whole verify result, while a missing one
    // just leaves sessionFailure empty.
    if (object.contains(QStringLiteral("session"))) {
        result.sessionFailure = sessionOf(object.value(QStringLiteral("session")).toObject());
        if (!result.sessionFailure) {
            return std::nullopt;
        }
    }
    if (object.contains(QStringLiteral("lostPort"))) {
        result.lostPort = object.value(QStringLiteral("lostPort")).toString();
    }
    const QJsonArray differences = object.value(QStringLiteral("differences")).toArray();
    for (const QJsonValue& value : differences) {
        const QJsonObject entry = value.toObject();
        VerifyDifference d;
        // Whether "field" is present decides the kind, as in verifyObject. Entries without it are
        // read as byte differences, with missing members as 0.
        if (entry.contains(QStringLiteral("field"))) {
            d.kind = VerifyDifference::Kind::Field;
            d.field = entry.value(QStringLiteral("field")).toString();
            d.sent = entry.value(QStringLiteral("sent")).toString();
            d.held = entry.value(QStringLiteral("held")).toString();
        } else {
            d.kind = VerifyDifference::Kind::Byte;
            d.address = entry.value(QStringLiteral("address")).toInt();
            d.sentByte = entry.value(QStringLiteral("sentByte")).toInt();
            d.heldByte = entry.value(QStringLiteral("heldByte")).toInt();
        }
        result.differences.append(d);
    }
    // Takes the larger of the stored count and the entries read. A code with 32 entries and a
    // count of 50 gives 50; one without a count gives 32.
    differenceCount =
        std::max(object.value(QStringLiteral("differenceCount")).toInt(), int(result.differences.size()));
    return result;
}

// Members from more are inserted after the fixed ones and would replace any with the same name.
// The port-write code passes verifyRequested this way, so it sits at the top level.
QString codeText(const QString& key, const QString& of, const QString& member, const QJsonObject& value,
                 const QJsonObject& more = {}) {
    QJsonObject object{{QStringLiteral("v"), codeVersion},
                       {QStringLiteral("key"), key},
                       {QStringLiteral("of"), of},
                       {member, value}};
    for (auto it = more.begin(); it != more.end(); ++it) {
        object.insert(it.key(), it.value());
    }
    // The compact form keeps each code on one line; the text begins with '{', which codeObject
    // checks first.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<QJsonObject> codeObject(const QString& code) {
    // A stored detail that does not begin with '{' is taken as plain words, without trying to
    // parse it.
    if (!code.startsWith(QLatin1Char('{'))) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(code.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    // A missing or non-integer "v" reads as 0. It is rejected along with every version other than
    // codeVersion.
    if (object.value(QStringLiteral("v")).toInt() != codeVersion) {
        return std::nullopt;
    }
    return object;
}

} // namespace

QString logDetailCode(const SessionFailure& failure) {
    return codeText(keyOf(failureKeys, failure.kind), QStringLiteral("session"), QStringLiteral("session"),
                    sessionObject(failure));
}

QString logDetailCode(const WriteVerifyResult& result) {
    // A write that failed or was cancelled is keyed by its session's failure.
    QString key = keyOf(verifyKeys, result.outcome);
    // The override applies only when a session failure is attached. Example: WriteFailed with a
    // TimedOut session is keyed "timed-out", while Mismatch keeps "verify-mismatch" even with a
    // session present.
    if (result.sessionFailure &&
        (result.outcome == VerifyOutcome::WriteFailed || result.outcome == VerifyOutcome::Cancelled)) {
        key = keyOf(failureKeys, result.sessionFailure->kind);
    }
    return codeText(key, QStringLiteral("verify"), QStringLiteral("verify"), verifyObject(result));
}

// The key starts as the write kind. A session failure's key replaces it when one is attached, and
// for VerifyFailed the verify code's own key replaces that; the last rule that applies wins.
QString logDetailCode(const PortWrite::Result& result, bool verifyRequested) {
    QJsonObject write{{QStringLiteral("kind"), keyOf(writeKeys, result.kind)}};
    QString key = keyOf(writeKeys, result.kind);
    if (result.sessionFailure) {
        write.insert(QStringLiteral("session"), sessionObject(*result.sessionFailure));
        key = keyOf(failureKeys, result.sessionFailure->kind);
    }
    if (result.verify) {
        write.insert(QStringLiteral("verify"), verifyObject(*result.verify));
        if (result.kind == WriteKind::VerifyFailed) {
            // Builds the verify code and reads its key back, so a VerifyFailed write is keyed
            // exactly as its verify result would be, session override included.
            key = logDetailKey(logDetailCode(*result.verify));
        }
    }
    return codeText(key, QStringLiteral("write"), QStringLiteral("write"), write,
                    {{QStringLiteral("verifyRequested"), verifyRequested}});
}

// Empty for anything codeObject rejects, including a code of another version.
QString logDetailKey(const QString& code) {
    const auto object = codeObject(code);
    return object ? object->value(QStringLiteral("key")).toString() : QString();
}

// Each branch returns a LogDetail whose "of" matches the member it filled. An unknown "of", or any
// nested part that cannot be read, gives nothing rather than a partial detail.
std::optional<LogDetail> parseLogDetailCode(const QString& code) {
    const auto object = codeObject(code);
    if (!object) {
        return std::nullopt;
    }
    LogDetail detail;
    const QString of = object->value(QStringLiteral("of")).toString();
    if (of == QLatin1String("session")) {
        const auto session = sessionOf(object->value(QStringLiteral("session")).toObject());
        if (!session) {
            return std::nullopt;
        }
        detail.of = LogDetail::Of::Session;
        detail.session = *session;
        return detail;
    }
    if (of == QLatin1String("verify")) {
        const auto verify = verifyOf(object->value(QStringLiteral("verify")).toObject(), detail.differenceCount);
        if (!verify) {
            return std::nullopt;
        }
        detail.of = LogDetail::Of::Verify;
        detail.verify = *verify;
        return detail;
    }
    if (of == QLatin1String("write")) {
        const QJsonObject write = object->value(QStringLiteral("write")).toObject();
        const auto kind = valueOf(writeKeys, write.value(QStringLiteral("kind")));
        if (!kind) {
            return std::nullopt;
        }
        detail.of = LogDetail::Of::PortWrite;
        detail.write.kind = *kind;
        // Session and verify are each optional inside a write code, but when present they must
        // parse.
        if (write.contains(QStringLiteral("session"))) {
            detail.write.sessionFailure = sessionOf(write.value(QStringLiteral("session")).toObject());
            if (!detail.write.sessionFailure) {
                return std::nullopt;
            }
        }
        if (write.contains(QStringLiteral("verify"))) {
            detail.write.verify = verifyOf(write.value(QStringLiteral("verify")).toObject(), detail.differenceCount);
            if (!detail.write.verify) {
                return std::nullopt;
            }
        }
        // Read from the top level, where codeText placed it from more, not from inside the write
        // object.
        detail.verifyRequested = object->value(QStringLiteral("verifyRequested")).toBool();
        return detail;
    }
    return std::nullopt;
}

} // namespace mzc
