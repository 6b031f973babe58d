#pragma once

#include <QString>

namespace mzc {

enum class SessionCommand : char { Read = 'R', Write = 'W' };

enum class SessionResult {
    Success,            // every block read or written
    CommunicationError, // no accepted answer within the time-out
    BandRefused,        // the user declined to write to a radio of another band
    OutOfBand,          // a write found frequencies outside the radio's band and sent nothing but the end byte
    Cancelled,          // the user ended the session (LinkSession::cancel); the status text says what the radio holds
    DeviceLost,         // the port's device went away during the session (a cable pulled out)
};

// What a read or write session shows while it runs: the window maps these onto
// its status label, progress bar and commands; the command-line tool waits for
// the result. Every call reports a change of one value.
class SessionObserver {
public:
    virtual ~SessionObserver() = default;

    virtual void statusTextChanged(const QString& /*text*/) {}
    virtual void statusVisibleChanged(bool /*visible*/) {}
    virtual void progressVisibleChanged(bool /*visible*/) {}
    virtual void progressRangeChanged(int /*minimum*/, int /*maximum*/) {}
    virtual void progressValueChanged(int /*value*/) {}
    // The read and write commands, the programming menu and the tool bar.
    virtual void commandsEnabledChanged(bool /*enabled*/) {}
    // A session has started: the window enables the band frame and focuses the band list.
    virtual void sessionStarted(SessionCommand /*command*/) {}
    // The session is over and its end byte has been handed to the line. After a
    // success or a refusal the status text still blinks for two seconds before
    // the commands come back.
    virtual void sessionFinished(SessionResult /*result*/) {}
    // A successful read is about to replace the editing state (the state is
    // still the one before the read).
    virtual void editingStateAboutToBeReplaced() {}
};

} // namespace mzc
