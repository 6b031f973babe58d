#pragma once

#include "core/i18n/prompter.h"

#include <QList>
#include <QString>
#include <QtTest>
#include <functional>

namespace mzc::test {

// A Prompter that answers from a script and records every message it was shown.
// With the script used up it answers with the first button of the message type.
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        QString text;
        int type;
        QString title;
    };

    QList<int> answers;
    QList<Shown> shown;
    // Runs while a message is open, before it is answered: what happens as the
    // user reads it (a modal box lets timers and serial events through).
    std::function<void(const QString& text)> whileOpen;

    int localMessageBox(const QString& text, int type, const QString& title) override {
        shown.append({text, type, title});
        if (whileOpen) {
            whileOpen(text);
        }
        if (!answers.isEmpty()) {
            return answers.takeFirst();
        }
        const int buttons = type & 0xF;
        if (buttons == 4 /* yes/no */) {
            return ButtonId::Yes;
        }
        if (buttons == 6 /* save/cancel */) {
            return ButtonId::Save;
        }
        return ButtonId::Ok;
    }

    QStringList texts() const {
        QStringList out;
        for (const auto& s : shown) {
            out << s.text;
        }
        return out;
    }
};

} // namespace mzc::test
