#include "gui/app/function_panel.h"

#include "core/editor/edit_history.h"
#include "core/records/function_settings.h"
#include "core/records/field_texts.h"
#include "core/records/record_fields.h"
#include "gui/i18n/caption_catalogue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace mzc {

// The function settings of the field table other than the band (which has its own
// frame), top to bottom in the table's order: voice notice language, transmit
// time-out, its pre-alert, squelch grade, battery saver, beep.
std::vector<const RecordField*> FunctionPanel::panelFields() {
    std::vector<const RecordField*> fields;
    for (const RecordField& field : recordFields) {
        if (field.section == RecordSection::FunctionSettings && field.form != ImageForm::BandCode) {
            fields.push_back(&field);
        }
    }
    return fields;
}

FunctionPanel::FunctionPanel(FunctionSettings& settings, EditHistory& history, QWidget* parent)
    : QGroupBox(parent)
    , settings_(settings)
    , history_(history) {
    setObjectName(QStringLiteral("Frame2"));
    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(1, 1);
    for (const RecordField* row : panelFields()) {
        const int i = static_cast<int>(rows_.size());
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(row->widget.caption));
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(row->widget.control));
        // Wide enough for the longest entry of every language ("9 Group",
        // "Chinese") without measuring each entry at start-up.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(8);
        // The items exist from the start; their texts follow the language.
        list->addItems(fieldListItems(*row));
        label->setBuddy(list);
        layout->addWidget(label, i, 0);
        layout->addWidget(list, i, 1);
        const auto field = positionMemberIn<FunctionSettings>(*row);
        rows_.push_back({field, list});
        // The step is named by the row's caption, without its colon.
        const StepName name{[row](UiLanguage language) { return settingCaption(*row, language); }};
        connect(list, &QComboBox::activated, this, [this, field, name](int position) {
            history_.record(name, [&] { settings_.*field = position; });
        });
    }
    refresh();
}

void FunctionPanel::refresh() {
    for (const auto& [field, list] : rows_) {
        const int position = settings_.*field;
        list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
    }
}

} // namespace mzc
