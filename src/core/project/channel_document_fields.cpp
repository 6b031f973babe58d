/*
 * Turns a channel row into the value the state document writes for one field. A frequency or
 * signalling field gives text, and an option gives its position. A channel not in use gives empty
 * text or no position.
 */
#include "core/project/channel_document_fields.h"

namespace mzc {

QString signallingDocumentText(const Signalling& signalling) {
    switch (signalling.kind) {
    case Signalling::Kind::Off:
        return QStringLiteral("Off");
    case Signalling::Kind::Code:
        return signalling.code;
    case Signalling::Kind::Empty:
        break;
    }
    return {};
}

ChannelDocumentValue channelDocumentValue(const ChannelDocumentField& field, const ChannelRow& row) {
    using Kind = ChannelDocumentField::Kind;
    // An option never carries text. Its position is left empty for a channel not in use, so this
    // case is settled before the in-use test below.
    if (field.kind == Kind::Option) {
        return {std::nullopt,
                row.isProgrammed() ? std::optional<int>(row.option(field.option)) : std::nullopt};
    }
    if (!row.isProgrammed()) {
        return {QString(), std::nullopt};
    }
    switch (field.kind) {
    case Kind::RxFrequency:
        return {row.rxFrequency, std::nullopt};
    case Kind::TxFrequency:
        return {row.txFrequency, std::nullopt};
    case Kind::RxSignalling:
        return {signallingDocumentText(row.rxQtDqt), std::nullopt};
    // The default case is TxSignalling, because Option has already returned above.
    default:
        return {signallingDocumentText(row.txQtDqt), std::nullopt};
    }
}

} // namespace mzc
