#pragma once

// The desktop's transfer controller on a hand-driven line to a virtual radio,
// with hand-driven timers: the window's parts it words results in (status line,
// progress bar, Cancel button) are real widgets, messages go to a script.

#include "common/link_test_support.h"
#include "common/scripted_prompter.h"
#include "common/window_fixture.h"
#include "core/editor/edit_history.h"
#include "core/editor/editing_state.h"
#include "core/link/link_session.h"
#include "gui/app/project_commands.h"
#include "gui/app/status_line.h"
#include "gui/app/transfer_controller.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

namespace mzc::test {

// A progress bar that records every change of its visibility.
class RecordingProgressBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    QList<bool> visibleChanges;

    void setVisible(bool visible) override {
        if (visible == isHidden()) {
            visibleChanges.append(visible);
        }
        QProgressBar::setVisible(visible);
    }
};

struct TransferBench {
    QTemporaryDir dir;
    EditingState state;
    EditHistory history{state};
    ScriptedPrompter prompter;
    ScriptedFileDialogs dialogs;
    QWidget window;
    StatusLine* statusLine = new StatusLine(&window);
    RecordingProgressBar* progress = new RecordingProgressBar(&window);
    QPushButton* cancelButton = new QPushButton(&window);
    ProjectCommands project{state,   history, prompter,
                            dialogs, &window, dir.filePath(QStringLiteral("recent-files"))};
    ScriptedLine line;
    LinkSession session;
    SessionRecorder observer;
    std::unique_ptr<TransferController> transfers;
    // Every change of busy(): the commands are enabled when it is false.
    QList<bool> commandsEnabled;

    TransferBench() {
        progress->hide();
        progress->visibleChanges.clear();
        cancelButton->hide();
        session.setTransport(&line);
        observer.attach(session);
        TransferParts parts;
        parts.state = &state;
        parts.history = &history;
        parts.project = &project;
        parts.prompter = &prompter;
        parts.statusLine = statusLine;
        parts.progressBar = progress;
        parts.cancelButton = cancelButton;
        parts.window = &window;
        parts.backupFolder = dir.filePath(QStringLiteral("backups"));
        transfers = std::make_unique<TransferController>(session, parts);
        transfers->setManualTimers(true);
        QObject::connect(transfers.get(), &TransferController::busyChanged, transfers.get(),
                         [this](bool busy) { commandsEnabled.append(!busy); });
    }

    bool start(SessionCommand command) {
        return command == SessionCommand::Read ? transfers->readRadio() : transfers->writeRadio();
    }

    // A write of the editing state started on the session itself, as the
    // window's write starts it once the plan check has let it through: for what
    // the session alone decides (the radio's own band), whatever the plan check
    // would have said first.
    bool startWritePastPlanCheck() {
        return session.startWrite(WriteRequest::of(state.snapshot(), state.calibrationUnlocked()));
    }

    // Lets the radio answer and the questions be asked until the line is quiet.
    void settle(int floodChunks = 0) {
        for (int round = 0; round < 200; ++round) {
            const int events = line.pump(floodChunks);
            floodChunks = 0;
            QCoreApplication::processEvents();
            if (events == 0 && !line.hasPending()) {
                QCoreApplication::processEvents();
                if (!line.hasPending()) {
                    return;
                }
            }
        }
    }

    // Starts a session and lets it run until the line is quiet.
    void run(SessionCommand command, int floodChunks = 0) {
        QVERIFY(start(command));
        settle(floodChunks);
    }

    // Timer1 ticks until the session ends; the number of ticks it took.
    int tickUntilEnd(int limit = 20) {
        const qsizetype ended = observer.results.size();
        for (int n = 1; n <= limit; ++n) {
            session.onTimeoutTick();
            if (observer.results.size() > ended) {
                return n;
            }
        }
        return -1;
    }

    bool progressVisible() const { return !progress->isHidden(); }
    bool commandsOn() const { return !transfers->busy(); }
};

} // namespace mzc::test
