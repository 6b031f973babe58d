/*
 * A header view that sizes each section either from the model's size hint or from the style
 * measuring the caption in the header's own font.
 */
#include "gui/editor/grid_header.h"

#include <QStyle>
#include <QStyleOptionHeader>

namespace mzc {

GridHeader::GridHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    setHighlightSections(false);
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const {
    if (!model()) {
        return {};
    }
    // Polishing first makes the font and style final before anything is measured.
    ensurePolished();
    const QVariant hint = model()->headerData(logicalIndex, orientation(), Qt::SizeHintRole);
    // A size hint from the model takes precedence over measuring.
    if (hint.isValid()) {
        return hint.toSize();
    }
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    // The widget's own font metrics are used, so the section is measured in the regular weight.
    option.fontMetrics = fontMetrics();
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

} // namespace mzc
