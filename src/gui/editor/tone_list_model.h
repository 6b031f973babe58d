#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace mzc {

// The 261 entries of the tone editor's list as a light model: the fixed CTCSS
// and DCS texts are shared, only the Off entry (position 0) can be renamed.
class ToneListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ToneListModel(const QString& offText, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Renames the Off entry; the other entries are fixed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QString offText_;
};

} // namespace mzc
