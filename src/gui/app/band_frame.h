#pragma once

#include <QGroupBox>

class QComboBox;

namespace mzc {

// The band frame "Frame1": the label "Label3" and the band list "Combo1".
class BandFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit BandFrame(QWidget* parent = nullptr);

    QComboBox* bandList() const { return combo_; }
    // Shows a band without asking anything (start-up, read, open).
    void showBand(int position);

signals:
    // The user chose a band from the list (the same one included).
    void bandChosen(int position);

private:
    QComboBox* combo_;
};

} // namespace mzc
