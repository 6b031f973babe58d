#pragma once

#include <QStyledItemDelegate>

namespace mzc {

// Paints the channel grid: the even channels tinted across all nine columns
// (RGB(192, 192, 255) on a light palette, a dark blue on a dark one), the channel
// number column of the other rows in the colour of a fixed column, and the
// selection in a shade its text reads on. A cell the table gives a background of
// its own (a frequency outside the band) keeps it.
class ChannelGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace mzc
