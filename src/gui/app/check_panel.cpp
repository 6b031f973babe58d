#include "gui/app/check_panel.h"

#include "core/editor/edit_history.h"
#include "core/editor/editing_state.h"
#include "core/records/plan_check_gate.h"
#include "gui/editor/channel_grid.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QStyle>
#include <QUndoStack>
#include <algorithm>

namespace mzc {

namespace {

// The item's finding: its place in findings(); none for the line of a check that found nothing.
constexpr int findingRole = Qt::UserRole;

// A list a few lines high: a window that grows gives most of its height to the
// channel table (a dock and the table share it by their sizes).
class FindingList : public QListWidget {
public:
    using QListWidget::QListWidget;

    QSize sizeHint() const override {
        constexpr int shownLines = 4;
        return {QListWidget::sizeHint().width(), fontMetrics().height() * shownLines + 2 * frameWidth()};
    }
};

QStyle::StandardPixmap gradeIcon(CheckGrade grade) {
    switch (grade) {
    case CheckGrade::Error:
        return QStyle::SP_MessageBoxCritical;
    case CheckGrade::Warning:
        return QStyle::SP_MessageBoxWarning;
    case CheckGrade::Note:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

CheckPanel::CheckPanel(EditingState& state, EditHistory& history, ChannelGrid& grid, QWidget* parent)
    : QDockWidget(parent)
    , state_(state)
    , grid_(grid) {
    setObjectName(QStringLiteral("dockPlanCheck"));
    setWindowTitle(tr("计划检查"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    list_ = new FindingList(this);
    list_->setObjectName(QStringLiteral("lstPlanFindings"));
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    setWidget(list_);
    nameList();
    // Enter, and a double click whatever the style makes of it (going twice is harmless).
    connect(list_, &QListWidget::itemActivated, this, &CheckPanel::goToFinding);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CheckPanel::goToFinding);

    // Every change goes through the undo history; the table and the records also
    // say when they are replaced beside it.
    connect(&history.stack(), &QUndoStack::indexChanged, this, &CheckPanel::refresh);
    connect(&state_, &EditingState::recordsChanged, this, &CheckPanel::refresh);
    connect(&state_.channels, &QAbstractItemModel::dataChanged, this, &CheckPanel::refresh);
    connect(&state_.channels, &QAbstractItemModel::modelReset, this, &CheckPanel::refresh);
    refresh();
}

void CheckPanel::refresh() {
    const QList<PlanFinding> findings = checkPlan(state_.snapshot());
    const int current = list_->currentRow();
    if (findings == findings_ && list_->count() > 0) {
        return;
    }
    findings_ = findings;
    list_->clear();
    if (findings_.isEmpty()) {
        auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_DialogApplyButton),
                                         noFindingText(uiLanguage()), list_);
        item->setToolTip(item->text());
        return;
    }
    const QStringList lines = planFindingLines(findings_);
    for (qsizetype i = 0; i < findings_.size(); ++i) {
        auto* item =
            new QListWidgetItem(style()->standardIcon(gradeIcon(findings_[i].grade())), lines[i], list_);
        item->setData(findingRole, static_cast<int>(i));
        item->setToolTip(lines[i]);
    }
    if (current >= 0) {
        list_->setCurrentRow(std::min(current, list_->count() - 1));
    }
}

void CheckPanel::showAndFocus() {
    show();
    raise();
    list_->setFocus(Qt::OtherFocusReason);
    if (list_->currentRow() < 0 && list_->count() > 0) {
        list_->setCurrentRow(0);
    }
}

void CheckPanel::goToFinding(QListWidgetItem* item) {
    const QVariant index = item ? item->data(findingRole) : QVariant();
    if (!index.isValid()) {
        return;
    }
    const int channel = findings_.value(index.toInt()).firstChannel();
    if (channel < 1 || channel > channelCount) {
        return;
    }
    // The channel's receive frequency, its row selected, as a click there does.
    const QModelIndex cell = state_.channels.index(channel - 1, ChannelColumns::RxFrequencyColumn);
    grid_.setCurrentIndex(cell);
    grid_.selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_.scrollTo(cell);
    grid_.setFocus(Qt::OtherFocusReason);
}

void CheckPanel::nameList() {
    list_->setAccessibleName(tr("计划检查结果"));
    list_->setAccessibleDescription(tr("写频前检查出的问题，每行一条；按 Enter 转到相关信道"));
}

void CheckPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("计划检查"));
        nameList();
        findings_.clear();
        list_->clear();
        refresh();
    }
    QDockWidget::changeEvent(event);
}

} // namespace mzc
