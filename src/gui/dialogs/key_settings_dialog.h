#pragma once

#include "gui/dialogs/setting_dialog.h"

class QComboBox;

namespace mzc {

// Form6: the functions of the two programmable side keys PF1 and PF2.
class KeySettingsDialog : public SettingDialog {
    Q_OBJECT

public:
    KeySettingsDialog(EditingState& state, QWidget* parent);

protected:
    void fill() override;
    void store() override;

private:
    QComboBox* pf1_;
    QComboBox* pf2_;
};

} // namespace mzc
