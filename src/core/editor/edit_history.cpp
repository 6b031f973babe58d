#include "core/editor/edit_history.h"

#include "core/editor/editing_state.h"
#include "core/i18n/ui_language.h"

#include <QUndoCommand>

namespace mzc {

namespace {

// One change: the state before and after it, put back whole by undo and redo.
class StateStep : public QUndoCommand {
public:
    StateStep(EditingState& state, StepName name, StateSnapshot before, StateSnapshot after, int mergeKey)
        : QUndoCommand(name.english)
        , state_(state)
        , name_(std::move(name))
        , before_(std::move(before))
        , after_(std::move(after))
        , mergeKey_(mergeKey) {}

    void undo() override { state_.restore(before_); }
    void redo() override {
        // The first redo comes from the push: the change is already in the state.
        if (pushed_) {
            state_.restore(after_);
        }
        pushed_ = true;
    }
    int id() const override { return mergeKey_ == 0 ? -1 : mergeKey_; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const StateStep*>(other);
        after_ = next->after_;
        name_ = next->name_;
        setText(next->text());
        // A merge that ends where it began is no step at all.
        setObsolete(after_ == before_);
        return true;
    }

    const StepName& name() const { return name_; }

private:
    EditingState& state_;
    StepName name_;
    StateSnapshot before_;
    StateSnapshot after_;
    int mergeKey_;
    bool pushed_ = false;
};

} // namespace

EditHistory::EditHistory(EditingState& state)
    : state_(state) {}

StateSnapshot EditHistory::snapshot() const {
    return state_.snapshot();
}

QString StepName::text() const {
    return localText(simplified, english);
}

QString EditHistory::undoText() const {
    const auto* step = static_cast<const StateStep*>(stack_.command(stack_.index() - 1));
    return step ? step->name().text() : QString();
}

QString EditHistory::redoText() const {
    const auto* step = static_cast<const StateStep*>(stack_.command(stack_.index()));
    return step ? step->name().text() : QString();
}

void EditHistory::pushStep(const StepName& name, const StateSnapshot& before, int mergeKey) {
    StateSnapshot after = state_.snapshot();
    if (after == before) {
        return;
    }
    stack_.push(new StateStep(state_, name, before, std::move(after), mergeKey));
}

} // namespace mzc
