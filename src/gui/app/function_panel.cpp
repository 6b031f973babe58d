#include "gui/app/function_panel.h"

#include "core/editor/edit_history.h"
#include "core/editor/function_settings.h"
#include "gui/i18n/caption_catalogue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace mzc {

// Top to bottom: voice notice language, transmit time-out (15..600 s), its
// pre-alert (Off, 1..10 s), squelch grade (0..9), battery saver, beep.
const std::array<FunctionPanel::Row, 6> FunctionPanel::rows{{
    {"Label4", "Combo2", 3, &FunctionSettings::language},
    {"Label5", "Combo3", 40, &FunctionSettings::timeOut},
    {"Label1", "Combo4", 11, &FunctionSettings::timeOutWarn},
    {"Label6", "Combo9", 10, &FunctionSettings::squelchGrade},
    {"Label7", "Combo6", 2, &FunctionSettings::batterySave},
    {"Label8", "Combo7", 2, &FunctionSettings::beep},
}};

FunctionPanel::FunctionPanel(FunctionSettings& settings, EditHistory& history, QWidget* parent)
    : QGroupBox(parent)
    , settings_(settings)
    , history_(history) {
    setObjectName(QStringLiteral("Frame2"));
    const QString window = QStringLiteral("Form1");
    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(1, 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(row.label));
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(row.list));
        // Wide enough for the longest entry of every language ("9 Group",
        // "Chinese") without measuring each entry at start-up.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(8);
        // The items exist from the start; their texts follow the language.
        for (int item = 0; item < row.count; ++item) {
            list->addItem(designedText(window, list->objectName(), CaptionProperty::ListItem, item));
        }
        label->setBuddy(list);
        layout->addWidget(label, static_cast<int>(i), 0);
        layout->addWidget(list, static_cast<int>(i), 1);
        lists_[i] = list;
        const auto field = row.field;
        // The step is named by the row's caption in both languages, without its colon.
        const auto caption = [&](UiLanguage language) {
            QString text = catalogueText(window, label->objectName(), -1, CaptionProperty::Text, -1, language);
            return text.remove(QLatin1Char(':')).remove(QChar(0xFF1A)).trimmed();
        };
        const StepName name{caption(Language::Simplified), caption(Language::English)};
        connect(list, &QComboBox::activated, this, [this, field, name](int position) {
            history_.record(name, [&] { settings_.*field = position; });
        });
    }
    refresh();
}

void FunctionPanel::refresh() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int position = settings_.*(rows[i].field);
        QComboBox* list = lists_[i];
        list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
    }
}

} // namespace mzc
