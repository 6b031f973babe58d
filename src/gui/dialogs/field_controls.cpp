/*
 * Makes controls for record fields and keeps, for each one, a pair of closures: one copies the
 * field into the control, the other copies it back. fill() and store() run every pair in the order
 * bound, so a dialog makes its controls once and afterwards only calls these two. The closures
 * hold the field by reference and the widget by pointer, so both must still exist whenever fill()
 * or store() runs.
 */
#include "gui/dialogs/field_controls.h"

#include "core/records/record_fields.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/i18n/caption_catalogue.h"
#include "core/records/field_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace mzc {

QString controlName(const RecordField& field) {
    return QString::fromLatin1(field.widget.control);
}

QComboBox* FieldControls::makeList(const RecordField& field, QWidget* parent) {
    QComboBox* list = mzc::makeList(controlName(field), fieldListItems(field), parent);
    // selectPosition clamps the stored position into the list: a position of 9 on four items
    // selects index 3, and an empty list stays unselected. Store writes currentIndex, which is -1
    // when nothing is selected.
    bind([&field, list](const SettingRecords& r) { selectPosition(*list, field.positionOf(r)); },
         [&field, list](SettingRecords& r) { field.positionRef(r) = list->currentIndex(); });
    return list;
}

QCheckBox* FieldControls::makeCheck(const RecordField& field, QWidget* parent) {
    auto* check = new QCheckBox(
        designedText(QString::fromLatin1(field.widget.window), QString::fromLatin1(field.widget.caption)),
        parent);
    check->setObjectName(controlName(field));
    // Any nonzero value checks the box, but store writes back only 0 or 1, so a stored 2 comes
    // back as 1.
    bind([&field, check](const SettingRecords& r) { check->setChecked(field.positionOf(r) != 0); },
         [&field, check](SettingRecords& r) { field.positionRef(r) = check->isChecked() ? 1 : 0; });
    return check;
}

void FieldControls::bindText(const RecordField& field, QLineEdit* box) {
    box->setObjectName(controlName(field));
    // Only text index 0 of the field is bound to the box.
    bind([&field, box](const SettingRecords& r) { box->setText(field.textOf(r, 0)); },
         [&field, box](SettingRecords& r) { field.textRef(r, 0) = box->text(); });
}

void FieldControls::bind(std::function<void(const SettingRecords&)> fill,
                         std::function<void(SettingRecords&)> store) {
    bindings_.push_back({std::move(fill), std::move(store)});
}

void FieldControls::fill(const SettingRecords& records) const {
    for (const Binding& binding : bindings_) {
        binding.fill(records);
    }
}

void FieldControls::store(SettingRecords& records) const {
    for (const Binding& binding : bindings_) {
        binding.store(records);
    }
}

QLabel* makeFieldCaption(const RecordField& field, QWidget* buddy, QWidget* parent) {
    const QString name = QString::fromLatin1(field.widget.caption);
    return makeCaption(name, designedText(QString::fromLatin1(field.widget.window), name), buddy, parent);
}

} // namespace mzc
