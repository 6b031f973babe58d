#include "core/editor/edit_history.h"

#include "core/editor/editing_state.h"

#include <QUndoCommand>

namespace mzc {

namespace {

// One change: the state before and after it, put back whole by undo and redo.
class StateStep : public QUndoCommand {
public:
    StateStep(EditingState& state, const QString& text, StateSnapshot before, StateSnapshot after, int mergeKey)
        : QUndoCommand(text)
        , state_(state)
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
        setText(next->text());
        // A merge that ends where it began is no step at all.
        setObsolete(after_ == before_);
        return true;
    }

private:
    EditingState& state_;
    StateSnapshot before_;
    StateSnapshot after_;
    int mergeKey_;
    bool pushed_ = false;
};

} // namespace

EditHistory::EditHistory(EditingState& state)
    : state_(state) {}

StateSnapshot EditHistory::snapshot() const { return state_.snapshot(); }

void EditHistory::pushStep(const QString& text, const StateSnapshot& before, int mergeKey) {
    StateSnapshot after = state_.snapshot();
    if (after == before) {
        return;
    }
    stack_.push(new StateStep(state_, text, before, std::move(after), mergeKey));
}

} // namespace mzc
