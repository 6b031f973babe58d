#pragma once

#include "gui/dialogs/setting_dialog.h"

class QLineEdit;

namespace mzc {

// Form7: the two lines of embedded information, each taking what its 32 bytes
// in the image hold.
class EmbeddedInfoDialog : public SettingDialog {
    Q_OBJECT

public:
    EmbeddedInfoDialog(EditingState& state, QWidget* parent);

protected:
    void fill() override;
    void store() override;

private:
    QLineEdit* line1_;
    QLineEdit* line2_;
};

} // namespace mzc
