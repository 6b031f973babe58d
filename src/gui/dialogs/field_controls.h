#pragma once

#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace mzc {

struct RecordField;
struct SettingRecords;

// The controls of a setting dialog, each made for and bound to its field of the
// field table: built with the field's objectName and the catalogue's designed texts,
// filled from the records and stored back into them.
class FieldControls {
public:
    // A drop-down list of the field's list items.
    QComboBox* makeList(const RecordField& field, QWidget* parent);
    // A check box for a 0/1 field, with its designed caption.
    QCheckBox* makeCheck(const RecordField& field, QWidget* parent);
    // A text box made by the dialog, for a single text.
    void bindText(const RecordField& field, QLineEdit* box);
    // Any other control: how to fill it and how to store it.
    void bind(std::function<void(const SettingRecords&)> fill, std::function<void(SettingRecords&)> store);

    // Copies every bound field into its control, in the order they were bound.
    void fill(const SettingRecords& records) const;
    // Copies every bound control into its field.
    void store(SettingRecords& records) const;

private:
    struct Binding {
        std::function<void(const SettingRecords&)> fill;
        std::function<void(SettingRecords&)> store;
    };
    std::vector<Binding> bindings_;
};

// The caption label of a field (its designed text), buddy of its control.
QLabel* makeFieldCaption(const RecordField& field, QWidget* buddy, QWidget* parent);

// The objectName of a field's control.
QString controlName(const RecordField& field);

} // namespace mzc
