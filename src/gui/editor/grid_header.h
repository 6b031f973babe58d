#pragma once

#include <QHeaderView>

namespace mzc {

// The headers of the channel grid. Qt sizes a header section for a bold caption,
// in case the section is highlighted; these headers never highlight a section,
// so they measure their captions in their own font. That also spares loading a
// bold face (a large font file for Chinese) before the window first appears.
class GridHeader : public QHeaderView {
    Q_OBJECT

public:
    GridHeader(Qt::Orientation orientation, QWidget* parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

} // namespace mzc
