/*
 * Builds the band group box: a label tied to a combo box holding each band's text by list
 * position; user choices go out as bandChosen, while showBand sets the list from code.
 */
#include "gui/app/band_frame.h"

#include "core/records/band_list.h"
#include "gui/i18n/caption_catalogue.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace mzc {

BandFrame::BandFrame(QWidget* parent)
    : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame1"));
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label3"));
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_->setMinimumContentsLength(11); // "400-500MHz"
    for (int i = 0; i < bandCount; ++i) {
        combo_->addItem(bandText(i));
    }
    label->setBuddy(combo_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(combo_, 1);
    // activated fires only on a user choice, also for the item already shown, so showBand's
    // changes from code never emit bandChosen.
    connect(combo_, &QComboBox::activated, this, &BandFrame::bandChosen);
}

void BandFrame::showBand(int position) {
    if (combo_->currentIndex() != position) {
        combo_->setCurrentIndex(position);
    }
}

} // namespace mzc
