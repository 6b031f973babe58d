#pragma once

#include <QList>
#include <QString>

namespace mzc {

struct RecordField;
struct StateSnapshot;

// One field whose value differs between two states.
struct FieldDifference {
    QString name;    // English: "channel 3 tx frequency", "optional functions / scan receive delay time"
    QString path;    // the value's place in the state document: "channels[2].txFrequency"
    QString oldText; // the values as the state document writes them: a list position,
    QString newText; // a quoted text ("\"435.12500\""), or none for no selection

    // The same place for showing it as the editor does: a channel's cell (channel
    // 1..16 and the grid's column), or a field of the table and its text (element
    // as the table numbers them; 0 for a position or a single text).
    int channel = 0; // 0 for a setting
    int column = 0;
    const RecordField* field = nullptr;
    int element = 0;

    friend bool operator==(const FieldDifference&, const FieldDifference&) = default;
};

// The fields that differ between two states, field by field in the order of the
// state document: the channels, then the setting records by the field table. A
// list of texts (the auto-dial memories, the test frequencies) differs text by text.
// Whatever the document does not hold (the confirmed band) is not compared.
QList<FieldDifference> stateDifferences(const StateSnapshot& before, const StateSnapshot& after);

} // namespace mzc
