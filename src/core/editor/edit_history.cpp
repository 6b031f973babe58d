/*
 * Makes every edit of the editing state undoable through whole snapshots. record (in the header)
 * takes the state before a change and runs it; pushChange then compares that with the state after
 * and pushes one StateStep holding both. Undo and redo restore one of the step's two snapshots
 * through EditingState::restore, so no change is replayed. StepName wraps a per-language text
 * function, and arg wraps it again, so a name with its arguments is translated only when undoText
 * or redoText asks for it.
 */
#include "core/editor/edit_history.h"

#include "core/editor/editing_state.h"
#include "core/i18n/interface_texts.h"
#include "core/i18n/ui_language.h"

#include <QUndoCommand>

namespace mzc {

namespace {

// One change: the state before and after it, put back whole by undo and redo.
class StateStep : public QUndoCommand {
public:
    // The command's own text is fixed in English; undoText and redoText read name_ instead, which
    // is translated when shown.
    StateStep(EditingState& state, StepName name, StateSnapshot before, StateSnapshot after, int mergeKey)
        : QUndoCommand(name.text(Language::English))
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
        // From here on a redo follows an undo and must put after_ back.
        pushed_ = true;
    }
    // QUndoStack merges only commands of equal id other than -1, so a mergeKey of 0 keeps a step
    // on its own.
    int id() const override { return mergeKey_ == 0 ? -1 : mergeKey_; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const StateStep*>(other);
        // The step keeps its own before_ and takes the newer after_. For example, stepping a value
        // 1→2→3 gives one step from 1 to 3; stepping it back to 1 makes the step obsolete, and the
        // stack drops it.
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

// The lambda copies the two pointers, not the text, so source and context must outlive the name.
StepName::StepName(const char* source, const char* context)
    : text_([source, context](UiLanguage language) { return translatedText(language, context, source); }) {}

StepName::StepName(LanguageText text)
    : text_(std::move(text)) {}

QString StepName::text() const {
    return text(uiLanguage());
}

QString StepName::text(UiLanguage language) const {
    return text_(language);
}

// The new name asks the old one for the language and fills its lowest %n. For example, "%1 %2"
// given arg(3) and then arg("RX") shows "3 RX".
StepName StepName::arg(const QString& value) const {
    return StepName([name = text_, value](UiLanguage language) { return name(language).arg(value); });
}

StepName StepName::arg(int value) const {
    return StepName([name = text_, value](UiLanguage language) { return name(language).arg(value); });
}

StepName StepName::arg(const StepName& value) const {
    return StepName(
        [name = text_, value](UiLanguage language) { return name(language).arg(value.text(language)); });
}

// QUndoStack::command gives null outside the stack, so at index 0 there is nothing to undo and the
// text is empty.
QString EditHistory::undoText() const {
    const auto* step = static_cast<const StateStep*>(stack_.command(stack_.index() - 1));
    return step ? step->name().text() : QString();
}

QString EditHistory::redoText() const {
    const auto* step = static_cast<const StateStep*>(stack_.command(stack_.index()));
    return step ? step->name().text() : QString();
}

// restore emits recordsChanged even when the values equal the state; pushChange then pushes
// nothing.
void EditHistory::replace(const StepName& name, const StateSnapshot& values) {
    // Every view refreshes, whether or not a value differs.
    record(name, [&] { state_.restore(values); });
}

void EditHistory::pushChange(const StepName& name, const StateSnapshot& before, int mergeKey) {
    StateSnapshot after = state_.snapshot();
    if (after == before) {
        return;
    }
    // push calls redo at once, and the step's pushed_ flag makes that first redo do nothing.
    stack_.push(new StateStep(state_, name, before, std::move(after), mergeKey));
}

} // namespace mzc
