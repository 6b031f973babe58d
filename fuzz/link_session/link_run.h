#pragma once

// Plays one link script (link_script.h) against a LinkSession with manual timers
// and checks, as it goes, what the session must never do: hold more received
// bytes than its limit, report a read as successful whose image is not the one
// the line delivered, send a write block that is not the encoded editing state
// (or one out of turn), or fail to come back to idle once the timers run on.

#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/link/link_session.h"
#include "core/link/session_observer.h"
#include "core/link/transport.h"
#include "core/link/virtual_radio.h"
#include "link_script.h"

#include <QByteArray>
#include <QList>
#include <deque>
#include <optional>

namespace mzc::fuzz {

class LinkRun;

// The line of the session: what the session sends goes to the run (and its
// virtual radio); what the run delivers arrives as the transport's signals.
class ScriptedTransport final : public Transport {
public:
    explicit ScriptedTransport(LinkRun& run)
        : run_(run) {}

    bool open = true;

    bool isOpen() const override { return open; }
    void writeBytes(QByteArrayView bytes) override;
    bool flush() override { return open; }
    QString portName() const override { return QStringLiteral("fuzz"); }
    void close() override { open = false; }

    void deliver(const QByteArray& bytes) { emit bytesReceived(bytes); }
    void deliverBreak() { emit breakReceived(); }

private:
    LinkRun& run_;
};

class LinkRun final : public SessionObserver, public Prompter {
public:
    // transcript, when given, receives the script as it was played with every
    // answer of the virtual radio written out as the bytes and breaks it put on
    // the line (for seeds whose radio bytes the fuzzer can then mutate). It is
    // faithful as long as the radio does not answer while a message is open.
    explicit LinkRun(QByteArrayView script, LinkScriptWriter* transcript = nullptr);
    ~LinkRun() override;

    // Plays the whole script, then ticks the timers until the session is idle.
    // Aborts the process on a broken promise.
    void play();

    QList<SessionResult> results() const { return results_; }

    // SessionObserver
    void sessionStarted(SessionCommand command) override;
    void sessionFinished(SessionResult result) override;

    // Prompter: answers from the script.
    int localMessageBox(const QString& text, int type, const QString& title) override;

    // From the transport.
    void sent(QByteArrayView bytes);

private:
    std::uint8_t nextByte();
    QByteArray takeBytes(qsizetype count);
    void playEvent(bool startAllowed);
    void deliver(const QByteArray& bytes);
    void deliverBreak();
    void deliverRadioAnswers(int count);
    void deliverCorruptedRadioAnswer(std::uint8_t offset, std::uint8_t value);
    void checkWriteBlock(QByteArrayView frame);
    void checkRead();
    void checkWrite() const;
    QList<int> writeAddresses() const;

    QByteArrayView script_;
    qsizetype position_ = 0;
    LinkScriptWriter* transcript_ = nullptr;
    int messageDepth_ = 0;

    EditingState state_;
    ScriptedTransport line_;
    VirtualRadio radio_;
    std::deque<VirtualRadio::Action> radioAnswers_;
    LinkSession session_;

    // The line as the session must see it: a break's NUL is not data.
    bool breakPending_ = false;

    // The session in progress.
    std::optional<SessionCommand> command_;
    StateSnapshot stateAtStart_;
    QList<int> readRequests_;              // addresses asked for, in order
    QList<QByteArray> readAnswers_;        // what the line delivered between each request and the next send
    std::optional<QByteArray> readAnswer_; // collecting the answer to the last request
    QList<int> writtenBlocks_;             // addresses written, in order
    std::optional<QByteArray> writeImage_; // the encoded state, from the first block on
    QList<SessionResult> results_;
};

} // namespace mzc::fuzz
