/*
 * Builds the optional-functions dialog in three columns of frames. Most controls are made and
 * bound through controls_, which fills them from the editing state and stores them back. The scan
 * priority and preferred-channel lists are also ruled by rules_: each user choice goes through it,
 * and shown_ keeps the pair the lists show, so each choice is judged against the other. Clicks on
 * three scan captions are passed to the calibration lock as knocks. The auto-dial grid is edited
 * through a delegate, and mayStore refuses an out-of-range scan delay before store runs.
 */
#include "gui/dialogs/optional_functions_dialog.h"

#include "core/editor/calibration_lock.h"
#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/records/auto_dial_memory.h"
#include "core/records/record_fields.h"
#include "core/records/scan_delay.h"
#include "core/records/text_entry.h"
#include "gui/access/accessible_names.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/field_controls.h"
#include "gui/dialogs/filtered_line_edit.h"
#include "gui/dialogs/grid_cell_delegate.h"
#include "gui/dialogs/grid_sizing.h"
#include "gui/dialogs/scan_delay_field.h"
#include "gui/dialogs/twips.h"
#include "gui/i18n/caption_catalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <utility>

namespace mzc {

namespace {

// The window's name, which the catalogue knows its captions by.
QString windowName() {
    // The same name is passed to SettingDialog and used for every catalogue lookup in this file.
    return QStringLiteral("Form5");
}

// The designed caption of one of this window's controls.
QString designed(const QString& control) {
    return designedText(windowName(), control);
}

// Adds a field's caption and its control as the next row of a two-column grid.
QLabel* addRow(QGridLayout& grid, const RecordField& field, QWidget* control) {
    const int row = grid.rowCount();
    // The caption gets the control's parent, so the label and its control sit in the same frame.
    QLabel* label = makeFieldCaption(field, control, control->parentWidget());
    grid.addWidget(label, row, 0);
    grid.addWidget(control, row, 1);
    return label;
}

QGridLayout* frameGrid(QGroupBox* frame) {
    auto* grid = new QGridLayout(frame);
    // The second column stretches, so the controls take any extra width and the captions keep
    // theirs.
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(6);
    return grid;
}

} // namespace

OptionalFunctionsDialog::OptionalFunctionsDialog(EditingState& state, CalibrationLock& lock,
                                                 Prompter& prompter, QWidget* parent)
    : SettingDialog(windowName(), designedTitle(windowName()), state, Buttons::OkCancel, parent)
    , lock_(lock)
    , prompter_(prompter)
    , rules_(state.channels.rows(), prompter) {
    // Left: VOX, then PTT ID, start-up beep and the codes. Middle: scan.
    // Right: DTMF and the auto-dial memories.
    auto* left = new QVBoxLayout;
    left->addWidget(makeVoxFrame());
    auto* codes = new QGridLayout;
    codes->setColumnStretch(1, 1);
    constexpr const RecordField& pttId = recordField("pttId");
    constexpr const RecordField& startupBeep = recordField("startupBeep");
    constexpr const RecordField& launchStartCode = recordField("launchStartCode");
    constexpr const RecordField& launchEndCode = recordField("launchEndCode");
    constexpr const RecordField& idCode = recordField("idCode");
    // Lists made through controls_.makeList are filled and stored by controls_ with no code of
    // their own here.
    addRow(*codes, pttId, controls_.makeList(pttId, this));
    addRow(*codes, startupBeep, controls_.makeList(startupBeep, this));
    addRow(*codes, launchStartCode, makeCodeBox(launchStartCode, TextFields::launchCode));
    addRow(*codes, launchEndCode, makeCodeBox(launchEndCode, TextFields::launchCode));
    addRow(*codes, idCode, makeCodeBox(idCode, TextFields::idCode));
    codes->setContentsMargins(twips(240), twips(120), twips(120), 0);
    left->addLayout(codes);
    left->addStretch(1);

    auto* middle = new QVBoxLayout;
    middle->addWidget(makeScanFrame());
    middle->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(makeDtmfFrame());
    right->addWidget(makeAutoDialGrid());
    right->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);
    contentLayout()->addLayout(columns);

    // shown_ starts from the lists' first positions, so the first activation has a pair to be
    // judged against.
    shown_ = {priority_->currentIndex(), preferredChannel_->currentIndex()};
    // activated fires only on a user's choice, not on the programmatic selection in showChoice, so
    // showing a result does not run the rules again.
    connect(priority_, &QComboBox::activated, this, &OptionalFunctionsDialog::priorityActivated);
    connect(preferredChannel_, &QComboBox::activated, this,
            &OptionalFunctionsDialog::preferredChannelActivated);
}

OptionalFunctionsDialog::~OptionalFunctionsDialog() {
    // The grid's hooks and the knock labels' filter call into this dialog: they
    // go first, while the dialog is whole.
    for (QLabel* label : knockLabels_) {
        // The filter comes off before the labels outlive this dialog's own parts during base
        // destruction.
        label->removeEventFilter(this);
    }
    delete autoDial_;
}

QGroupBox* OptionalFunctionsDialog::makeVoxFrame() {
    QGroupBox* frame = makeFrame(QStringLiteral("Frame1"), QStringLiteral("VOX"), this);
    QGridLayout* grid = frameGrid(frame);
    for (const RecordField* field : {&recordField("voxFunction"), &recordField("voxGbin"),
                                     &recordField("voxDelayTime"), &recordField("voxVolumeControl")}) {
        addRow(*grid, *field, controls_.makeList(*field, frame));
    }
    for (const RecordField* field : {&recordField("cancelOperation"), &recordField("receivedBannedVox")}) {
        // Each check box spans both columns of its row.
        grid->addWidget(controls_.makeCheck(*field, frame), grid->rowCount(), 0, 1, 2);
    }
    return frame;
}

QGroupBox* OptionalFunctionsDialog::makeScanFrame() {
    QGroupBox* frame = makeFrame(QStringLiteral("Frame2"), designed(QStringLiteral("Frame2")), this);
    QGridLayout* grid = frameGrid(frame);
    constexpr const RecordField& priority = recordField("priority");
    constexpr const RecordField& preferredChannel = recordField("preferredChannel");
    constexpr const RecordField& retraceTimeA = recordField("retraceTimeA");
    constexpr const RecordField& retraceTimeB = recordField("retraceTimeB");
    constexpr const RecordField& returnChannel = recordField("returnChannel");
    priority_ = controls_.makeList(priority, frame);
    preferredChannel_ = controls_.makeList(preferredChannel, frame);
    // The knock: the captions of priority, retrace time B and return channel.
    knockLabels_ << addRow(*grid, priority, priority_);
    // The preferred-channel caption is not a knock label, so the knock labels are in order
    // priority, retrace time B, return channel: indexes 0, 1 and 2.
    addRow(*grid, preferredChannel, preferredChannel_);
    addRow(*grid, retraceTimeA, controls_.makeList(retraceTimeA, frame));
    knockLabels_ << addRow(*grid, retraceTimeB, controls_.makeList(retraceTimeB, frame));
    knockLabels_ << addRow(*grid, returnChannel, controls_.makeList(returnChannel, frame));
    scanReceiveDelay_ =
        makeDelayField(recordField("scanReceiveDelayTime"), QStringLiteral("VScroll1"), frame);
    scanLaunchDelay_ = makeDelayField(recordField("scanLaunchDelayTime"), QStringLiteral("VScroll2"), frame);
    // The captions are kept because mayStore names a delay by its caption's text in the warning.
    scanReceiveDelayCaption_ = addRow(*grid, recordField("scanReceiveDelayTime"), scanReceiveDelay_);
    scanLaunchDelayCaption_ = addRow(*grid, recordField("scanLaunchDelayTime"), scanLaunchDelay_);
    // Filters are installed only after all three labels exist, so each label is added to the list
    // once.
    for (QLabel* label : knockLabels_) {
        label->installEventFilter(this);
    }
    return frame;
}

QGroupBox* OptionalFunctionsDialog::makeDtmfFrame() {
    QGroupBox* frame = makeFrame(QStringLiteral("Frame3"), QStringLiteral("DTMF"), this);
    QGridLayout* grid = frameGrid(frame);
    for (const RecordField* field :
         {&recordField("dtmfRate"), &recordField("firstDigitTime"), &recordField("firstDigitDelay"),
          &recordField("starHashTone"), &recordField("dKeySetting"), &recordField("dtmfSideTone"),
          &recordField("groupCallCode"), &recordField("autoResetTimer")}) {
        addRow(*grid, *field, controls_.makeList(*field, frame));
    }
    return frame;
}

QTableWidget* OptionalFunctionsDialog::makeAutoDialGrid() {
    constexpr const RecordField& memories = recordField("autoDialMemory");
    // There is one row per memory: column 0 holds its number and column 1 holds the dialled text.
    autoDial_ = new QTableWidget(memories.count, 2, this);
    autoDial_->setObjectName(controlName(memories));
    autoDial_->setHorizontalHeaderLabels(
        {designedText(windowName(), autoDial_->objectName(), CaptionProperty::Header, 0),
         designedText(windowName(), autoDial_->objectName(), CaptionProperty::Header, 1)});
    followLanguage(autoDial_, [this] {
        autoDial_->setAccessibleName(tr("自动拨号存储"));
        autoDial_->setAccessibleDescription(tr("每行一个存储：编号和号码"));
    });
    autoDial_->verticalHeader()->hide();
    for (int row = 0; row < memories.count; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        // The flags leave out ItemIsEditable, so the number column cannot be edited.
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        number->setTextAlignment(Qt::AlignCenter);
        autoDial_->setItem(row, 0, number);
        autoDial_->setItem(row, 1, new QTableWidgetItem);
    }
    autoDialDelegate_ = new GridCellDelegate(
        {[](const QModelIndex& index) { return index.column() == 1; },
         [](QWidget* cellParent) {
             return new FilteredLineEdit(textFieldRule(TextFields::autoDialMemory),
                                         FilteredLineEdit::Paste::Filtered, FilteredLineEdit::Enter::Passes,
                                         cellParent);
         },
         [this](const QModelIndex& index, const QString& text) { autoDialEditEnded(index.row(), text); }},
        autoDial_);
    setUpGridEditing(*autoDial_, autoDialDelegate_);
    controls_.bind(
        [this](const SettingRecords& r) {
            // Any open cell edit is dropped first, so the texts just filled are what the grid
            // keeps.
            autoDialDelegate_->discardEdit();
            const RecordField& field = recordField("autoDialMemory");
            for (int row = 0; row < field.count; ++row) {
                autoDial_->item(row, 1)->setText(field.textOf(r, row));
            }
        },
        [this](SettingRecords& r) {
            const RecordField& field = recordField("autoDialMemory");
            for (int row = 0; row < field.count; ++row) {
                // store reads the items, so an edit counts only once autoDialEditEnded has written
                // it into its item.
                field.textRef(r, row) = autoDial_->item(row, 1)->text();
            }
        });
    // Column widths and row height start from the designed sizes and grow where the texts need
    // more.
    fitGridToContents(*autoDial_, {twips(600), twips(1995)}, twips(255));
    return autoDial_;
}

QLineEdit* OptionalFunctionsDialog::makeCodeBox(const RecordField& field, const TextField& rule) {
    auto* box = new FilteredLineEdit(textFieldRule(rule), FilteredLineEdit::Paste::Filtered,
                                     FilteredLineEdit::Enter::Discarded, this);
    box->setMinimumWidth(twips(2535));
    controls_.bindText(field, box);
    return box;
}

ScanDelayField* OptionalFunctionsDialog::makeDelayField(const RecordField& field, const QString& upDownName,
                                                        QWidget* parent) {
    auto* delay = new ScanDelayField(controlName(field), upDownName, parent);
    // The caption stands beside the whole field, not beside its box: the box is named after it.
    followLanguage(delay->box(), [&field, box = delay->box()] {
        box->setAccessibleName(
            spokenCaption(catalogueText(windowName(), QString::fromLatin1(field.widget.caption), -1,
                                        CaptionProperty::Text, -1, uiLanguage())));
        box->setAccessibleDescription(tr("秒，0 至 300"));
    });
    // Capturing delay by pointer is possible because the field is parented to the frame and lives
    // as long as the dialog.
    controls_.bind([&field, delay](const SettingRecords& r) { delay->setText(field.textOf(r, 0)); },
                   [&field, delay](SettingRecords& r) { field.textRef(r, 0) = delay->text(); });
    return delay;
}

bool OptionalFunctionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A watched object that is not one of the labels casts to null, or is not in the list;
        // either way indexOf gives -1 and no knock is made.
        const auto label = knockLabels_.indexOf(qobject_cast<QLabel*>(watched));
        if (label >= 0) {
            // The lock gets the label's index (0 to 2) and the current time; it alone judges the
            // sequence.
            lock_.knock(static_cast<int>(label), lock_.now());
        }
    }
    // The click is not consumed; the label and the base dialog still see it.
    return SettingDialog::eventFilter(watched, event);
}

void OptionalFunctionsDialog::showChoice(ScanPriorityRules::Choice choice) {
    selectPosition(*priority_, choice.priority);
    selectPosition(*preferredChannel_, choice.preferredChannel);
    // shown_ is read back from the lists after selecting, so it holds what they really show.
    shown_ = {priority_->currentIndex(), preferredChannel_->currentIndex()};
}

std::optional<FixedPriorityMove> OptionalFunctionsDialog::keepShownPriorityOnProgrammedChannel() {
    // Nothing is on show while the dialog is hidden, so there is nothing to keep and no move is
    // reported.
    if (!isVisible()) {
        return std::nullopt;
    }
    // The rule works on a copy of shown_, and the lists change only when it reports a move.
    ScanPriorityRules::Choice choice = shown_;
    const auto move = ScanPriorityRules::keepFixedOnProgrammedChannel(choice, state().channels.rows());
    if (move) {
        showChoice(choice);
    }
    return move;
}

void OptionalFunctionsDialog::priorityActivated(int position) {
    // The rules get the new position together with the pair now shown, and return the pair to
    // show.
    showChoice(rules_.priorityChosen(position, shown_));
}

void OptionalFunctionsDialog::preferredChannelActivated(int position) {
    showChoice(rules_.preferredChannelChosen(position, shown_));
}

void OptionalFunctionsDialog::autoDialEditEnded(int row, const QString& text) {
    autoDial_->item(row, 1)->setText(text);
    // The warning comes once the edit has closed, not from inside it.
    QTimer::singleShot(0, this, [this, text] { checkAutoDialMemoryLength(text, prompter_); });
}

bool OptionalFunctionsDialog::mayStore() {
    // A delay the radio cannot take is refused before anything is stored; the
    // dialog stays open on that box.
    for (const auto& [field, caption] : {std::pair{scanReceiveDelay_, scanReceiveDelayCaption_},
                                         std::pair{scanLaunchDelay_, scanLaunchDelayCaption_}}) {
        // The receive delay is checked before the launch delay, and the first one out of range
        // stops the check.
        if (!ScanDelay::withinRange(field->text())) {
            prompter_.localMessageBox(ScanDelay::outOfRangeText(caption->text()), MessageType::Plain,
                                      QString());
            field->box()->setFocus(Qt::OtherFocusReason);
            field->box()->selectAll();
            return false;
        }
    }
    return true;
}

void OptionalFunctionsDialog::fill() {
    const OptionalFunctions& f = state().optionalFunctions;
    // Every bound control is filled first; the two scan lists are then set again by the rules
    // below.
    controls_.fill(state());
    // Priority first, then the preferred channel, each through its rule as a
    // user's choice would go.
    showChoice(rules_.priorityChosen(f.priority, shown_));
    // By now shown_ already holds the priority chosen above, so the preferred channel is judged
    // against it.
    showChoice(rules_.preferredChannelChosen(f.preferredChannel, shown_));
}

void OptionalFunctionsDialog::store() {
    // The scan lists were made with controls_.makeList, so controls_ stores them along with every
    // other bound control.
    controls_.store(state());
}

} // namespace mzc
