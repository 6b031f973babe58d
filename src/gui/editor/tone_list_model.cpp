/*
 * A list model serving the tone entries from one list built once and shared. Only the Off row is
 * held per model, and only it can be changed. For the root, rowCount is fixed at toneListSize, and
 * data answers only the display and edit roles.
 */
#include "gui/editor/tone_list_model.h"

#include "core/records/tone_entry.h"

namespace mzc {

namespace {
const QStringList& fixedEntries() {
    // A function-local static, built on first use and shared by every model.
    static const QStringList list = toneList(QString());
    return list;
}
} // namespace

ToneListModel::ToneListModel(const QString& offText, QObject* parent)
    : QAbstractListModel(parent)
    , offText_(offText) {}

int ToneListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : toneListSize; }

QVariant ToneListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= toneListSize ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    // The Off row always comes from offText_. Other rows rely on the shared list having at least
    // toneListSize entries.
    return index.row() == toneOffPosition ? offText_ : fixedEntries().at(index.row());
}

bool ToneListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() != toneOffPosition || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return false;
    }
    // dataChanged is emitted only on a real change. Setting the same text still returns true.
    if (value.toString() != offText_) {
        offText_ = value.toString();
        emit dataChanged(index, index);
    }
    return true;
}

} // namespace mzc
