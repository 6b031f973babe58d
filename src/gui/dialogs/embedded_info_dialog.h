#pragma once

#include "gui/dialogs/field_controls.h"
#include "gui/dialogs/setting_dialog.h"

namespace mzc {

// Form7: the two lines of embedded information, each taking what its field in
// the image holds.
class EmbeddedInfoDialog : public SettingDialog {
    Q_OBJECT

public:
    EmbeddedInfoDialog(EditingState& state, QWidget* parent);

protected:
    void fill() override;
    void store() override;

private:
    FieldControls controls_;
};

} // namespace mzc
