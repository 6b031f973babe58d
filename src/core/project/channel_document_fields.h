#pragma once

#include "core/records/channel_row.h"

#include <QString>
#include <array>
#include <optional>

namespace mzc {

// The fields of a channel in the state document, in its key order, with their
// English names for messages, and their values as the document writes them.
struct ChannelDocumentField {
    enum class Kind : quint8 { RxFrequency, TxFrequency, RxSignalling, TxSignalling, Option };
    const char* key;
    const char* name;
    Kind kind;
    ChannelOption option; // for Kind::Option
};

inline constexpr std::array<ChannelDocumentField, 8> channelDocumentFields{{
    {"rxFrequency", "rx frequency", ChannelDocumentField::Kind::RxFrequency, ChannelOption::Power},
    {"txFrequency", "tx frequency", ChannelDocumentField::Kind::TxFrequency, ChannelOption::Power},
    {"rxQtDqt", "rx QT/DQT", ChannelDocumentField::Kind::RxSignalling, ChannelOption::Power},
    {"txQtDqt", "tx QT/DQT", ChannelDocumentField::Kind::TxSignalling, ChannelOption::Power},
    {"power", "power", ChannelDocumentField::Kind::Option, ChannelOption::Power},
    {"forbid", "forbid", ChannelDocumentField::Kind::Option, ChannelOption::Forbid},
    {"bandwidth", "bandwidth", ChannelDocumentField::Kind::Option, ChannelOption::Bandwidth},
    {"scan", "scan", ChannelDocumentField::Kind::Option, ChannelOption::Scan},
}};

// A signalling cell as the document writes it: "Off", the code, or "" for an empty cell.
QString signallingDocumentText(const Signalling& signalling);

// The value of a channel field as the document writes it: a text field's text
// (empty for a channel not in use), or an option's position (nothing, written
// null, for a channel not in use). Exactly one of the two is set.
struct ChannelDocumentValue {
    std::optional<QString> text;
    std::optional<int> position;
};
ChannelDocumentValue channelDocumentValue(const ChannelDocumentField& field, const ChannelRow& row);

} // namespace mzc
