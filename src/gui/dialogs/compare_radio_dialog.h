#pragma once

#include "core/project/shown_difference.h"
#include "core/project/state_difference.h"
#include "core/records/state_snapshot.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace mzc {

class PortRead;
class PortSelection;
class Prompter;

// "frmCompareRadio" (Programming → Compare with radio): reads the radio on the
// window's port into values of its own and lists the fields in which it
// differs from the editor, or says that there are none. The editor is not
// changed.
class CompareRadioDialog : public QDialog {
    Q_OBJECT

public:
    // The editor's values now.
    using EditorValues = std::function<StateSnapshot()>;

    CompareRadioDialog(PortSelection& ports, Prompter& prompter, EditorValues editor,
                       QWidget* parent = nullptr);
    ~CompareRadioDialog() override;

    // Shows the dialog and starts the read. False when it did not start.
    bool compare();
    void cancelRead();
    bool reading() const { return read_ != nullptr; }
    const QList<FieldDifference>& differences() const { return differences_; }
    // The differences as the list shows them now, in the interface language.
    QList<ShownDifference> shownDifferences() const;
    QString summary() const;

signals:
    void compared();

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void onReadFinished();
    void showDifferences();
    void updateState();

    PortSelection& ports_;
    Prompter& prompter_;
    EditorValues editor_;
    std::unique_ptr<PortRead> read_;
    QList<FieldDifference> differences_;
    StateSnapshot editorValues_; // the two states compared last
    StateSnapshot radioValues_;
    bool comparedOnce_ = false;

    QLabel* summary_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* againButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace mzc
