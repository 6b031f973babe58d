#pragma once

#include <QDialog>

class QLineEdit;

namespace mzc {

class CalibrationLock;
class Prompter;

// Form3: asks for the access code that opens the calibration lock. The box shows
// "*" for every character; Enter acts as OK. OK hands the text to the lock, which
// opens on the right code and reports a wrong one; either way the dialog hides.
class AccessCodeDialog : public QDialog {
    Q_OBJECT

public:
    AccessCodeDialog(CalibrationLock& lock, Prompter& prompter, QWidget* parent);

    // Shows the dialog with an empty box, or brings it to the front.
    void open() override;
    void accept() override;

private:
    CalibrationLock& lock_;
    Prompter& prompter_;
    QLineEdit* code_;
};

} // namespace mzc
