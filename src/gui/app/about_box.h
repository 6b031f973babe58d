#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace mzc {

// The about box "frmAbout": title, language edition and version, release date,
// the developer line (which opens the maker's web page) and the licence. Modeless; OK and
// the close box only hide it, so it is the same box the next time.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Shows the box, or brings it to the front when it is already shown.
    void present();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Sets every text in the installed language.
    void retranslateUi();

    QLabel* title_;
    QLabel* version_;
    QLabel* released_;
    QLabel* description_;
    QLabel* licence_;
    QPushButton* ok_;
    bool picturesLoaded_ = false;
};

} // namespace mzc
