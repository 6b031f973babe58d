#pragma once

#include <QDialog>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;

namespace mzc {

class EditHistory;

class EditingState;

// A modeless dialog over one record of the editing state. It exists hidden from
// start-up to exit. open() fills it from the record and shows it, or only
// brings it to the front when it is already visible; OK (Command1) stores the
// controls into the record and hides it; Cancel (Command2), Escape and the close
// box hide it and store nothing. A dialog may refuse OK (it says why and stays
// open). While it is visible it refills itself whenever
// the records are replaced (a read from the radio, an opened file).
class SettingDialog : public QDialog {
    Q_OBJECT

public:
    enum class Buttons { OkCancel, OkOnly };

    void open() override;
    void accept() override;
    // OK becomes one undo step of history (none: stored without one).
    void setHistory(EditHistory* history) { history_ = history; }

    EditingState& state() const { return state_; }

protected:
    SettingDialog(const QString& name, const QString& title, EditingState& state, Buttons buttons,
                  QWidget* parent);

    // The layout above the buttons that the dialog puts its controls into.
    QBoxLayout* contentLayout() const { return content_; }
    // The row of the OK and Cancel buttons, for a dialog that adds one of its own.
    QHBoxLayout* buttonRow() const { return buttonRow_; }

    // Copies the record into the controls.
    virtual void fill() = 0;
    // Copies the controls into the record.
    virtual void store() = 0;
    // Whether OK may store the controls; a dialog that refuses tells the user
    // why and stays open.
    virtual bool mayStore() { return true; }

private:
    // Gives the keyboard focus to the first control that takes it. The buttons
    // are created first, so they would otherwise start the Tab order; this way
    // Tab runs through the controls, then OK and Cancel.
    void focusFirstControl();

    EditingState& state_;
    EditHistory* history_ = nullptr;
    QBoxLayout* content_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
};

// A push button of a setting dialog, under its object name.
QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent);

} // namespace mzc
