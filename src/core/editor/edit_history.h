#pragma once

#include "core/records/state_snapshot.h"

#include <QString>
#include <QUndoStack>
#include <utility>

namespace mzc {

class EditingState;

// The name of a step in the two languages of the program's texts, shown in the
// language of the moment (Traditional converted from the Simplified text), so
// the Edit menu follows a language switch.
struct StepName {
    QString simplified;
    QString english;

    QString text() const;
    // Fills %1 of both texts.
    StepName arg(const QString& value) const { return {simplified.arg(value), english.arg(value)}; }
    StepName arg(int value) const { return {simplified.arg(value), english.arg(value)}; }
};

// The one path of every change to the editing state: a change runs inside
// record() and becomes one step on the undo stack, holding the state before and
// after it. Undo and redo put a whole snapshot back, so a step never depends on
// the steps around it. Changes recorded inside another change join its step.
class EditHistory {
public:
    explicit EditHistory(EditingState& state);
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    QUndoStack& stack() { return stack_; }
    const QUndoStack& stack() const { return stack_; }

    // Runs change as the step named name ("channel 3 RX frequency"). Nothing is
    // pushed when the state did not change. Steps with the same non-zero mergeKey
    // that follow each other become one (a value stepped up several times).
    template <typename Change> void record(const StepName& name, Change&& change, int mergeKey = 0) {
        if (depth_ > 0) {
            std::forward<Change>(change)();
            return;
        }
        ++depth_;
        const StateSnapshot before = snapshot();
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{depth_};
        std::forward<Change>(change)();
        pushChange(name, before, mergeKey);
    }

    // Replaces the whole editing state by values made elsewhere (a read from the
    // radio, an opened file or backup, an import) as the step named name: undo
    // brings back the state before. Nothing is pushed when nothing changes.
    // Inside another change it joins that change's step.
    void replace(const StepName& name, const StateSnapshot& values);

    // The names of the steps undo and redo would take, in the current language;
    // empty when there is none.
    QString undoText() const;
    QString redoText() const;

    StateSnapshot snapshot() const;

private:
    // Pushes the step of a change that has just happened, given the state before it.
    void pushChange(const StepName& name, const StateSnapshot& before, int mergeKey);

    EditingState& state_;
    QUndoStack stack_;
    int depth_ = 0;
};

} // namespace mzc
