/*
 * Compares two snapshots by writing each value as the state document writes it and listing every
 * place where the two texts differ. The channels are compared first, field by field over
 * channelDocumentFields, then the record fields in recordFields order. Each difference carries its
 * English name, its document path and its old and new texts. It also carries the channel and
 * column, or the field and element, that shownDifference uses to show it as the editor does.
 * Values that write the same text are not reported.
 */
#include "core/project/state_difference.h"

#include "core/records/state_snapshot.h"
#include "core/project/channel_document_fields.h"
#include "core/records/record_fields.h"

#include <nlohmann/json.hpp>

namespace mzc {

namespace {

// A text as the state document writes it: a JSON string.
QString quotedText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // With ensure_ascii off, non-ASCII characters stay UTF-8, and the replace handler substitutes
    // invalid bytes instead of throwing, so abc always becomes "abc" in quotes.
    const std::string json =
        nlohmann::json(std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())))
            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return QString::fromUtf8(json.data(), static_cast<qsizetype>(json.size()));
}

QString positionText(std::optional<int> position) {
    return position ? QString::number(*position) : QStringLiteral("none");
}

QString channelValueText(const ChannelDocumentValue& value) {
    // A text is quoted while a position is a bare number or none, so a text never equals a
    // position.
    return value.text ? quotedText(*value.text) : positionText(value.position);
}

// The grid's column that shows a channel field.
int gridColumn(const ChannelDocumentField& field) {
    switch (field.kind) {
    case ChannelDocumentField::Kind::RxFrequency:
        return ChannelColumns::RxFrequencyColumn;
    case ChannelDocumentField::Kind::TxFrequency:
        return ChannelColumns::TxFrequencyColumn;
    case ChannelDocumentField::Kind::RxSignalling:
        return ChannelColumns::RxQtDqtColumn;
    case ChannelDocumentField::Kind::TxSignalling:
        return ChannelColumns::TxQtDqtColumn;
    case ChannelDocumentField::Kind::Option:
        break;
    }
    // Option columns follow PowerColumn, one per option value, so an option's column is
    // PowerColumn plus that value.
    return ChannelColumns::PowerColumn + static_cast<int>(field.option);
}

void compareChannels(const StateSnapshot& before, const StateSnapshot& after, QList<FieldDifference>& out) {
    // after.channels is read at the same index n, so after must hold at least as many channels as
    // before.
    for (std::size_t n = 0; n < before.channels.size(); ++n) {
        for (const ChannelDocumentField& field : channelDocumentFields) {
            const QString was = channelValueText(channelDocumentValue(field, before.channels[n]));
            const QString is = channelValueText(channelDocumentValue(field, after.channels[n]));
            if (was != is) {
                // The name counts channels from 1 and the path from 0: the fourth channel is
                // "channel 4 …" at "channels[3]…". The field pointer stays null, because a channel
                // cell is found by its channel and column.
                out.append({QStringLiteral("channel %1 %2").arg(n + 1).arg(QLatin1String(field.name)),
                            QStringLiteral("channels[%1].%2").arg(n).arg(QLatin1String(field.key)), was, is,
                            static_cast<int>(n) + 1, gridColumn(field), nullptr, 0});
            }
        }
    }
}

// The place of a text of a record field in the document.
QString elementPath(const RecordField& field, int element) {
    const QString section = QLatin1String(sectionDescription(field.section).key);
    switch (field.form) {
    case ImageForm::FrequencyPairs:
        // Pair texts alternate receive and transmit, so element 5 is pair 2, second key.
        return QStringLiteral("%1[%2].%3")
            .arg(section)
            .arg(element / 2)
            .arg(QLatin1String(frequencyPairKeys[static_cast<std::size_t>(element % 2)]));
    case ImageForm::DialTexts:
        return QStringLiteral("%1.%2[%3]").arg(section, QLatin1String(field.key)).arg(element);
    default:
        return section + u'.' + QLatin1String(field.key);
    }
}

void compareRecords(const StateSnapshot& before, const StateSnapshot& after, QList<FieldDifference>& out) {
    for (const RecordField& field : recordFields) {
        if (field.holdsPosition()) {
            const QString was = positionText(selectedPosition(field, before));
            const QString is = positionText(selectedPosition(field, after));
            if (was != is) {
                // A position is a single value, reported as element 0 with the field it belongs
                // to.
                out.append({fieldName(field), elementPath(field, 0), was, is, 0, 0, &field, 0});
            }
            continue;
        }
        // Each text of a list is compared on its own, so one changed memory gives one difference.
        for (int k = 0; k < field.elementCount(); ++k) {
            const QString& was = field.textOf(before, k);
            const QString& is = field.textOf(after, k);
            if (was != is) {
                out.append({fieldElementName(field, k), elementPath(field, k), quotedText(was), quotedText(is), 0,
                            0, &field, k});
            }
        }
    }
}

} // namespace

QList<FieldDifference> stateDifferences(const StateSnapshot& before, const StateSnapshot& after) {
    QList<FieldDifference> out;
    compareChannels(before, after, out);
    compareRecords(before, after, out);
    return out;
}

} // namespace mzc
