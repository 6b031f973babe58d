#pragma once

#include "core/records/scan_priority_rules.h"
#include "gui/dialogs/field_controls.h"
#include "gui/dialogs/setting_dialog.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace mzc {

class CalibrationLock;
class GridCellDelegate;
class Prompter;
class ScanDelayField;
struct RecordField;
struct TextField;

// Form5: the optional functions (VOX, scan, PTT ID and start-up beep, DTMF, the
// eight auto-dial memories, the launch codes and the ID code), all of them on
// screen. Choosing the priority Fixed or a preferred channel runs the scan
// priority rules; three captions of the scan frame are the knock labels of the
// calibration lock.
class OptionalFunctionsDialog : public SettingDialog {
    Q_OBJECT

public:
    OptionalFunctionsDialog(EditingState& state, CalibrationLock& lock, Prompter& prompter, QWidget* parent);
    ~OptionalFunctionsDialog() override;

    // The knock labels, in knock order.
    const QList<QLabel*>& knockLabels() const { return knockLabels_; }
    int fixedChannel() const { return rules_.fixedChannel(); }

    // Channels were emptied: a fixed priority shown on an emptied channel moves
    // as the record's does (ScanPriorityRules::keepFixedOnProgrammedChannel), so
    // OK never stores it. Tells what moved; nothing while the dialog is hidden.
    std::optional<FixedPriorityMove> keepShownPriorityOnProgrammedChannel();

protected:
    void fill() override;
    void store() override;
    bool mayStore() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* makeVoxFrame();
    QGroupBox* makeScanFrame();
    QGroupBox* makeDtmfFrame();
    QTableWidget* makeAutoDialGrid();
    QLineEdit* makeCodeBox(const RecordField& field, const TextField& rule);
    ScanDelayField* makeDelayField(const RecordField& field, const QString& upDownName, QWidget* parent);

    void showChoice(ScanPriorityRules::Choice choice);
    void priorityActivated(int position);
    void preferredChannelActivated(int position);
    void autoDialEditEnded(int row, const QString& text);

    CalibrationLock& lock_;
    Prompter& prompter_;
    ScanPriorityRules rules_;
    ScanPriorityRules::Choice shown_;
    QList<QLabel*> knockLabels_;

    // Every control bound to its field; the dialog keeps the ones it acts on.
    FieldControls controls_;
    QComboBox* priority_ = nullptr;
    QComboBox* preferredChannel_ = nullptr;
    ScanDelayField* scanReceiveDelay_ = nullptr;
    ScanDelayField* scanLaunchDelay_ = nullptr;
    QLabel* scanReceiveDelayCaption_ = nullptr;
    QLabel* scanLaunchDelayCaption_ = nullptr;
    QTableWidget* autoDial_ = nullptr;
    GridCellDelegate* autoDialDelegate_ = nullptr;
};

} // namespace mzc
