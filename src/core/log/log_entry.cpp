#include "core/log/log_entry.h"

#include <array>
#include <utility>

namespace mzc {

namespace {

constexpr std::array<std::pair<LogAction, const char*>, 5> actionKeys{{
    {LogAction::Read, "read"},
    {LogAction::Write, "write"},
    {LogAction::Verify, "verify"},
    {LogAction::Bench, "bench"},
    {LogAction::Update, "update"},
}};

constexpr std::array<std::pair<LogOutcome, const char*>, 4> outcomeKeys{{
    {LogOutcome::Success, "success"},
    {LogOutcome::Failed, "failed"},
    {LogOutcome::Cancelled, "cancelled"},
    {LogOutcome::Refused, "refused"},
}};

template <typename Value, std::size_t N>
const char* keyOf(const std::array<std::pair<Value, const char*>, N>& keys, Value value) {
    for (const auto& [known, key] : keys) {
        if (known == value) {
            return key;
        }
    }
    return "";
}

template <typename Value, std::size_t N>
std::optional<Value> valueOf(const std::array<std::pair<Value, const char*>, N>& keys, QStringView key) {
    for (const auto& [value, known] : keys) {
        if (key == QLatin1String(known)) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

const char* logActionKey(LogAction action) {
    return keyOf(actionKeys, action);
}
std::optional<LogAction> logActionFromKey(QStringView key) {
    return valueOf(actionKeys, key);
}
const char* logOutcomeKey(LogOutcome outcome) {
    return keyOf(outcomeKeys, outcome);
}
std::optional<LogOutcome> logOutcomeFromKey(QStringView key) {
    return valueOf(outcomeKeys, key);
}

} // namespace mzc
