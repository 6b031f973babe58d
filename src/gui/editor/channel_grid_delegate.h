#pragma once

#include <QStyledItemDelegate>

namespace mzc {

// Paints the channel grid: the even channels tinted RGB(192, 192, 255) across
// all nine columns, the channel number column of the other rows in the colour
// of a fixed column. A cell the table gives a background of its own (a
// frequency outside the band) keeps it.
class ChannelGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QColor evenRowColor() { return {192, 192, 255}; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace mzc
