#pragma once

#include "core/editor/state_snapshot.h"

#include <QString>
#include <QUndoStack>
#include <utility>

namespace mzc {

class EditingState;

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

    // Runs change as the step named text ("channel 3 RX frequency"). Nothing is
    // pushed when the state did not change. Steps with the same non-zero mergeKey
    // that follow each other become one (a value stepped up several times).
    template <typename Change>
    void record(const QString& text, Change&& change, int mergeKey = 0) {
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
        pushStep(text, before, mergeKey);
    }

    // Pushes a step for a change that already happened outside record() (a read
    // from the radio decodes when the session ends), given the state before it.
    void pushStep(const QString& text, const StateSnapshot& before, int mergeKey = 0);

    StateSnapshot snapshot() const;

private:
    EditingState& state_;
    QUndoStack stack_;
    int depth_ = 0;
};

} // namespace mzc
