#pragma once

#include "gui/dialogs/setting_dialog.h"

#include <vector>

class QComboBox;

namespace mzc {

struct RecordField;

// Form6: the functions of the two programmable side keys PF1 and PF2.
class KeySettingsDialog : public SettingDialog {
    Q_OBJECT

public:
    KeySettingsDialog(EditingState& state, QWidget* parent);

protected:
    void fill() override;
    void store() override;

private:
    struct KeyList {
        const RecordField* field;
        QComboBox* list;
    };
    std::vector<KeyList> keys_;
};

} // namespace mzc
