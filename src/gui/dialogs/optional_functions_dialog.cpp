#include "gui/dialogs/optional_functions_dialog.h"

#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/records/auto_dial_memory.h"
#include "core/records/calibration_lock.h"
#include "core/records/scan_delay.h"
#include "core/records/text_entry.h"
#include "gui/dialogs/dialog_controls.h"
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

constexpr int memoryCount = 8;

// The window's name, which the catalogue knows its captions by.
QString windowName() {
    return QStringLiteral("Form5");
}

// The designed caption of one of this window's controls.
QString designed(const QString& control) {
    return designedText(windowName(), control);
}

// The designed items of one of this window's lists.
QStringList designedItems(const QString& list) {
    return designedListItems(windowName(), list);
}

// The designed first item of a list whose other items are built by number.
QString designedFirstItem(const QString& list) {
    return designedText(windowName(), list, CaptionProperty::ListItem, 0);
}

// Off and on for a list the catalogue has no items for.
QStringList offOn() { return {QStringLiteral("禁止"), QStringLiteral("使能")}; }

// Lists built by number: an optional first item, then from..to in steps, each followed by the suffix.
QStringList numbered(const QString& first, int from, int to, int step, const QString& suffix) {
    QStringList items;
    if (!first.isEmpty()) {
        items << first;
    }
    for (int n = from; n <= to; n += step) {
        items << QString::number(n) + suffix;
    }
    return items;
}

// Position 0 "空" (no retrace time, the list's designed first item), then k = 1..91:
// 0.45 + 0.05 k seconds as "0.50 S" .. "5.00 S".
QStringList retraceTimes(const QString& list) {
    QStringList items{designedFirstItem(list)};
    for (int k = 1; k <= 91; ++k) {
        const int hundredths = 45 + 5 * k;
        items << QStringLiteral("%1.%2 S").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    }
    return items;
}

QStringList channelNumbers() {
    QStringList items;
    for (int channel = 1; channel <= 16; ++channel) {
        items << QStringLiteral("%1").arg(channel, 2, 10, QLatin1Char('0'));
    }
    return items;
}

// Adds a caption and its control as the next row of a two-column grid.
QLabel* addRow(QGridLayout& grid, const QString& labelName, const QString& caption, QWidget* control) {
    const int row = grid.rowCount();
    QLabel* label = makeCaption(labelName, caption, control, control->parentWidget());
    grid.addWidget(label, row, 0);
    grid.addWidget(control, row, 1);
    return label;
}

QGridLayout* frameGrid(QGroupBox* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(6);
    return grid;
}

QCheckBox* makeCheck(const QString& name, const QString& text, QWidget* parent) {
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(name);
    return check;
}

} // namespace

OptionalFunctionsDialog::OptionalFunctionsDialog(EditingState& state, CalibrationLock& lock,
                                                 Prompter& prompter, QWidget* parent)
    : SettingDialog(windowName(), designedTitle(windowName()), state, Buttons::OkCancel, parent)
    , lock_(lock)
    , prompter_(prompter)
    , rules_(state.channels, prompter) {
    // Left: VOX, then PTT ID, start-up beep and the codes. Middle: scan.
    // Right: DTMF and the auto-dial memories.
    auto* left = new QVBoxLayout;
    left->addWidget(makeVoxFrame());
    auto* codes = new QGridLayout;
    codes->setColumnStretch(1, 1);
    pttId_ = makeList(QStringLiteral("Combo4"), designedItems(QStringLiteral("Combo4")), this);
    startupBeep_ = makeList(QStringLiteral("Combo10"), designedItems(QStringLiteral("Combo10")), this);
    launchStartCode_ = makeCodeBox(QStringLiteral("Text3"), TextFields::launchCode);
    launchEndCode_ = makeCodeBox(QStringLiteral("Text4"), TextFields::launchCode);
    idCode_ = makeCodeBox(QStringLiteral("Text1"), TextFields::idCode);
    addRow(*codes, QStringLiteral("Label4"), designed(QStringLiteral("Label4")), pttId_);
    addRow(*codes, QStringLiteral("Label11"), designed(QStringLiteral("Label11")), startupBeep_);
    addRow(*codes, QStringLiteral("Label12"), QStringLiteral("发射开始(16位)"), launchStartCode_);
    addRow(*codes, QStringLiteral("Label13"), QStringLiteral("发射结束(16位)"), launchEndCode_);
    addRow(*codes, QStringLiteral("Label1"), QStringLiteral("ID码"), idCode_);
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

    shown_ = {priority_->currentIndex(), preferredChannel_->currentIndex()};
    connect(priority_, &QComboBox::activated, this, &OptionalFunctionsDialog::priorityActivated);
    connect(preferredChannel_, &QComboBox::activated, this, &OptionalFunctionsDialog::preferredChannelActivated);
}

OptionalFunctionsDialog::~OptionalFunctionsDialog() {
    // The grid's hooks and the knock labels' filter call into this dialog: they
    // go first, while the dialog is whole.
    for (QLabel* label : knockLabels_) {
        label->removeEventFilter(this);
    }
    delete autoDial_;
}

QGroupBox* OptionalFunctionsDialog::makeVoxFrame() {
    QGroupBox* frame = makeFrame(QStringLiteral("Frame1"), QStringLiteral("VOX"), this);
    QGridLayout* grid = frameGrid(frame);
    voxFunction_ = makeList(QStringLiteral("Combo6"), designedItems(QStringLiteral("Combo6")), frame);
    voxGbin_ = makeList(QStringLiteral("Combo7"),
                        numbered(designedFirstItem(QStringLiteral("Combo7")), 1, 10, 1, QString()), frame);
    voxDelayTime_ = makeList(QStringLiteral("Combo8"),
                             {QStringLiteral("0.3S"), QStringLiteral("0.5S"), QStringLiteral("1S"),
                              QStringLiteral("1.5S"), QStringLiteral("2S"), QStringLiteral("3S")},
                             frame);
    voxVolumeControl_ = makeList(QStringLiteral("Combo9"), designedItems(QStringLiteral("Combo9")), frame);
    addRow(*grid, QStringLiteral("Label8"), designed(QStringLiteral("Label8")), voxFunction_);
    addRow(*grid, QStringLiteral("Label10"), designed(QStringLiteral("Label10")), voxGbin_);
    addRow(*grid, QStringLiteral("Label9"), designed(QStringLiteral("Label9")), voxDelayTime_);
    addRow(*grid, QStringLiteral("Label7"), designed(QStringLiteral("Label7")), voxVolumeControl_);
    cancelOperation_ = makeCheck(QStringLiteral("Check3"), designed(QStringLiteral("Check3")), frame);
    receivedBannedVox_ = makeCheck(QStringLiteral("Check4"), designed(QStringLiteral("Check4")), frame);
    grid->addWidget(cancelOperation_, grid->rowCount(), 0, 1, 2);
    grid->addWidget(receivedBannedVox_, grid->rowCount(), 0, 1, 2);
    return frame;
}

QGroupBox* OptionalFunctionsDialog::makeScanFrame() {
    QGroupBox* frame = makeFrame(QStringLiteral("Frame2"), designed(QStringLiteral("Frame2")), this);
    QGridLayout* grid = frameGrid(frame);
    priority_ = makeList(QStringLiteral("Combo11"), designedItems(QStringLiteral("Combo11")), frame);
    preferredChannel_ = makeList(QStringLiteral("Combo12"), channelNumbers(), frame);
    retraceTimeA_ = makeList(QStringLiteral("Combo13"), retraceTimes(QStringLiteral("Combo13")), frame);
    retraceTimeB_ = makeList(QStringLiteral("Combo14"), retraceTimes(QStringLiteral("Combo14")), frame);
    returnChannel_ = makeList(QStringLiteral("Combo15"), designedItems(QStringLiteral("Combo15")), frame);
    scanReceiveDelay_ = new ScanDelayField(QStringLiteral("Text5"), QStringLiteral("VScroll1"), frame);
    scanLaunchDelay_ = new ScanDelayField(QStringLiteral("Text6"), QStringLiteral("VScroll2"), frame);
    // The knock: the captions of priority, retrace time B and return channel.
    knockLabels_ << addRow(*grid, QStringLiteral("Label14"), designed(QStringLiteral("Label14")), priority_);
    addRow(*grid, QStringLiteral("Label15"), designed(QStringLiteral("Label15")), preferredChannel_);
    addRow(*grid, QStringLiteral("Label17"), designed(QStringLiteral("Label17")), retraceTimeA_);
    knockLabels_ << addRow(*grid, QStringLiteral("Label16"), designed(QStringLiteral("Label16")),
                           retraceTimeB_);
    knockLabels_ << addRow(*grid, QStringLiteral("Label18"), designed(QStringLiteral("Label18")),
                           returnChannel_);
    scanReceiveDelayCaption_ =
        addRow(*grid, QStringLiteral("Label19"), designed(QStringLiteral("Label19")), scanReceiveDelay_);
    scanLaunchDelayCaption_ =
        addRow(*grid, QStringLiteral("Label20"), designed(QStringLiteral("Label20")), scanLaunchDelay_);
    for (QLabel* label : knockLabels_) {
        label->installEventFilter(this);
    }
    return frame;
}

QGroupBox* OptionalFunctionsDialog::makeDtmfFrame() {
    QGroupBox* frame = makeFrame(QStringLiteral("Frame3"), QStringLiteral("DTMF"), this);
    QGridLayout* grid = frameGrid(frame);
    const QStringList digitTimes{QStringLiteral("OFF"), QStringLiteral("100MS"), QStringLiteral("500MS"),
                                 QStringLiteral("1000MS")};
    dtmfRate_ = makeList(QStringLiteral("Combo0"),
                         {QStringLiteral("6位"), QStringLiteral("8位"), QStringLiteral("10位"), QStringLiteral("15位")},
                         frame);
    firstDigitTime_ = makeList(QStringLiteral("Combo16"), digitTimes, frame);
    firstDigitDelay_ = makeList(QStringLiteral("Combo18"), numbered(QString(), 100, 1000, 50, QStringLiteral("MS")),
                                frame);
    starHashTone_ = makeList(QStringLiteral("Combo17"), digitTimes, frame);
    dKeySetting_ = makeList(QStringLiteral("Combo19"), numbered(QStringLiteral("D码"), 1, 16, 1, QStringLiteral("秒")),
                            frame);
    dtmfSideTone_ = makeList(QStringLiteral("Combo20"), offOn(), frame);
    groupCallCode_ = makeList(QStringLiteral("Combo22"),
                              {QStringLiteral("关闭"), QStringLiteral("*"), QStringLiteral("#"), QStringLiteral("A"),
                               QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
                              frame);
    autoResetTimer_ = makeList(QStringLiteral("Combo21"),
                               numbered(QStringLiteral("关闭"), 1, 15, 1, QStringLiteral("秒")), frame);
    addRow(*grid, QStringLiteral("Label21"), QStringLiteral("DTMF 速率"), dtmfRate_);
    addRow(*grid, QStringLiteral("Label22"), QStringLiteral("首位数码时间"), firstDigitTime_);
    addRow(*grid, QStringLiteral("Label23"), QStringLiteral("首位数码延迟"), firstDigitDelay_);
    addRow(*grid, QStringLiteral("Label24"), QStringLiteral("*和#音"), starHashTone_);
    addRow(*grid, QStringLiteral("Label25"), QStringLiteral("D键设定"), dKeySetting_);
    addRow(*grid, QStringLiteral("Label26"), QStringLiteral("DTMF 侧音"), dtmfSideTone_);
    addRow(*grid, QStringLiteral("Label27"), QStringLiteral("组呼码"), groupCallCode_);
    addRow(*grid, QStringLiteral("Label28"), QStringLiteral("自动复位定时器"), autoResetTimer_);
    return frame;
}

QTableWidget* OptionalFunctionsDialog::makeAutoDialGrid() {
    autoDial_ = new QTableWidget(memoryCount, 2, this);
    autoDial_->setObjectName(QStringLiteral("mfgrid1"));
    autoDial_->setHorizontalHeaderLabels({QStringLiteral("编号"), QStringLiteral("自动拨号存储器")});
    autoDial_->verticalHeader()->hide();
    for (int row = 0; row < memoryCount; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        number->setTextAlignment(Qt::AlignCenter);
        autoDial_->setItem(row, 0, number);
        autoDial_->setItem(row, 1, new QTableWidgetItem);
    }
    autoDialDelegate_ = new GridCellDelegate(
        {[](const QModelIndex& index) { return index.column() == 1; },
         [](QWidget* cellParent) {
             return new FilteredLineEdit(textFieldRule(TextFields::autoDialMemory), FilteredLineEdit::Paste::Filtered,
                                         FilteredLineEdit::Enter::Passes, cellParent);
         },
         [this](const QModelIndex& index, const QString& text) { autoDialEditEnded(index.row(), text); }},
        autoDial_);
    setUpGridEditing(*autoDial_, autoDialDelegate_);
    fitGridToContents(*autoDial_, {twips(600), twips(1995)}, twips(255));
    return autoDial_;
}

QLineEdit* OptionalFunctionsDialog::makeCodeBox(const QString& name, const TextField& field) {
    auto* box = new FilteredLineEdit(textFieldRule(field), FilteredLineEdit::Paste::Filtered,
                                     FilteredLineEdit::Enter::Discarded, this);
    box->setObjectName(name);
    box->setMinimumWidth(twips(2535));
    return box;
}

bool OptionalFunctionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const auto label = knockLabels_.indexOf(qobject_cast<QLabel*>(watched));
        if (label >= 0) {
            lock_.knock(static_cast<int>(label), lock_.now());
        }
    }
    return SettingDialog::eventFilter(watched, event);
}

void OptionalFunctionsDialog::showChoice(ScanPriorityRules::Choice choice) {
    selectPosition(*priority_, choice.priority);
    selectPosition(*preferredChannel_, choice.preferredChannel);
    shown_ = {priority_->currentIndex(), preferredChannel_->currentIndex()};
}

std::optional<FixedPriorityMove> OptionalFunctionsDialog::keepShownPriorityOnProgrammedChannel() {
    if (!isVisible()) {
        return std::nullopt;
    }
    ScanPriorityRules::Choice choice = shown_;
    const auto move = ScanPriorityRules::keepFixedOnProgrammedChannel(choice, state().channels);
    if (move) {
        showChoice(choice);
    }
    return move;
}

void OptionalFunctionsDialog::priorityActivated(int position) {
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
        if (!ScanDelay::withinRange(field->text())) {
            prompter_.localMessageBox(ScanDelay::outOfRangeText(caption->text()), MessageType::Plain, QString());
            field->box()->setFocus(Qt::OtherFocusReason);
            field->box()->selectAll();
            return false;
        }
    }
    return true;
}

void OptionalFunctionsDialog::fill() {
    const OptionalFunctions& f = state().optionalFunctions;
    selectPosition(*pttId_, f.pttId);
    selectPosition(*voxFunction_, f.voxFunction);
    selectPosition(*voxGbin_, f.voxGbin);
    selectPosition(*voxDelayTime_, f.voxDelayTime);
    selectPosition(*voxVolumeControl_, f.voxVolumeControl);
    selectPosition(*startupBeep_, f.startupBeep);
    // Priority first, then the preferred channel, each through its rule as a
    // user's choice would go.
    showChoice(rules_.priorityChosen(f.priority, shown_));
    showChoice(rules_.preferredChannelChosen(f.preferredChannel, shown_));
    selectPosition(*retraceTimeA_, f.retraceTimeA);
    selectPosition(*retraceTimeB_, f.retraceTimeB);
    selectPosition(*returnChannel_, f.returnChannel);
    scanReceiveDelay_->setText(f.scanReceiveDelayTime);
    scanLaunchDelay_->setText(f.scanLaunchDelayTime);
    cancelOperation_->setChecked(f.cancelOperation != 0);
    receivedBannedVox_->setChecked(f.receivedBannedVox != 0);
    autoDialDelegate_->discardEdit();
    for (int row = 0; row < memoryCount; ++row) {
        autoDial_->item(row, 1)->setText(f.autoDialMemory[static_cast<std::size_t>(row)]);
    }
    selectPosition(*dtmfRate_, f.dtmfRate);
    selectPosition(*firstDigitTime_, f.firstDigitTime);
    selectPosition(*firstDigitDelay_, f.firstDigitDelay);
    selectPosition(*starHashTone_, f.starHashTone);
    selectPosition(*dKeySetting_, f.dKeySetting);
    selectPosition(*dtmfSideTone_, f.dtmfSideTone);
    selectPosition(*groupCallCode_, f.groupCallCode);
    selectPosition(*autoResetTimer_, f.autoResetTimer);
    launchStartCode_->setText(f.launchStartCode);
    launchEndCode_->setText(f.launchEndCode);
    idCode_->setText(f.idCode);
}

void OptionalFunctionsDialog::store() {
    OptionalFunctions& f = state().optionalFunctions;
    f.pttId = pttId_->currentIndex();
    f.voxFunction = voxFunction_->currentIndex();
    f.voxGbin = voxGbin_->currentIndex();
    f.voxDelayTime = voxDelayTime_->currentIndex();
    f.voxVolumeControl = voxVolumeControl_->currentIndex();
    f.startupBeep = startupBeep_->currentIndex();
    f.priority = priority_->currentIndex();
    f.preferredChannel = preferredChannel_->currentIndex();
    f.retraceTimeA = retraceTimeA_->currentIndex();
    f.retraceTimeB = retraceTimeB_->currentIndex();
    f.returnChannel = returnChannel_->currentIndex();
    f.scanReceiveDelayTime = scanReceiveDelay_->text();
    f.scanLaunchDelayTime = scanLaunchDelay_->text();
    f.cancelOperation = cancelOperation_->isChecked() ? 1 : 0;
    f.receivedBannedVox = receivedBannedVox_->isChecked() ? 1 : 0;
    for (int row = 0; row < memoryCount; ++row) {
        f.autoDialMemory[static_cast<std::size_t>(row)] = autoDial_->item(row, 1)->text();
    }
    f.dtmfRate = dtmfRate_->currentIndex();
    f.firstDigitTime = firstDigitTime_->currentIndex();
    f.firstDigitDelay = firstDigitDelay_->currentIndex();
    f.starHashTone = starHashTone_->currentIndex();
    f.dKeySetting = dKeySetting_->currentIndex();
    f.dtmfSideTone = dtmfSideTone_->currentIndex();
    f.groupCallCode = groupCallCode_->currentIndex();
    f.autoResetTimer = autoResetTimer_->currentIndex();
    f.launchStartCode = launchStartCode_->text();
    f.launchEndCode = launchEndCode_->text();
    f.idCode = idCode_->text();
}

} // namespace mzc
