#pragma once

#include "core/records/plan_check.h"

#include <QDockWidget>
#include <QList>

class QListWidget;
class QListWidgetItem;

namespace mzc {

class ChannelGrid;
class EditHistory;
class EditingState;

// The plan check beside the channel table: a dock ("dockPlanCheck") whose list
// ("lstPlanFindings") shows the findings of the plan check for the values being
// edited, each with its grade (icon and word) and its text, or a line saying the
// check found nothing. It checks again after every change of the editing state
// (a check of sixteen channels is cheap enough to run on each). Enter or a
// double click on a finding that names channels selects the first of them in the grid.
class CheckPanel : public QDockWidget {
    Q_OBJECT

public:
    CheckPanel(EditingState& state, EditHistory& history, ChannelGrid& grid, QWidget* parent = nullptr);

    QListWidget* findingList() const { return list_; }
    // The findings the list shows, in its order.
    const QList<PlanFinding>& findings() const { return findings_; }

    // Checks the editing state again and shows the result.
    void refresh();
    // Shows the panel and gives its list the keyboard.
    void showAndFocus();

protected:
    void changeEvent(QEvent* event) override;

private:
    void goToFinding(QListWidgetItem* item);
    // The findings list's accessible name and description in the interface language.
    void nameList();

    EditingState& state_;
    ChannelGrid& grid_;
    QListWidget* list_ = nullptr;
    QList<PlanFinding> findings_;
};

} // namespace mzc
