#pragma once

#include "core/records/state_snapshot.h"
#include "core/i18n/ui_language.h"

#include <QString>
#include <QUndoStack>
#include <functional>
#include <utility>

namespace mzc {

class EditingState;

// The translation context of the steps' own names.
inline constexpr char stepNameContext[] = "mzc::EditHistory";

// The name of a step, translated at the moment it is shown, so the Edit menu
// follows a language switch. A name is a Simplified source text of the
// catalogues (QT_TRANSLATE_NOOP("mzc::EditHistory", ...)) with its arguments,
// or a text looked up in a given language (a caption of the forms).
class StepName {
public:
    // The text a function gives for a language.
    using LanguageText = std::function<QString(UiLanguage)>;

    // source: QT_TRANSLATE_NOOP(stepNameContext, ...), or a text of another
    // context given with it.
    explicit StepName(const char* source, const char* context = stepNameContext);
    explicit StepName(LanguageText text);

    // The name in the current interface language, or in a given one.
    QString text() const;
    QString text(UiLanguage language) const;

    // Fills the lowest %n with a value; a step name as the value is shown in the
    // same language.
    StepName arg(const QString& value) const;
    StepName arg(int value) const;
    StepName arg(const StepName& value) const;

private:
    LanguageText text_;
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
