#include "cli/cancel_signals.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace mzc::cli {

namespace {

int signalPipe[2] = {-1, -1};

// Every signal that would otherwise end the program at once: an interrupt from
// the terminal (SIGINT, SIGQUIT), a request to end (SIGTERM) and the terminal
// going away (SIGHUP). Each ends a session as a cancel does, so the radio
// always gets its end byte.
constexpr std::array<int, 4> cancellingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
std::array<struct sigaction, cancellingSignals.size()> previousActions{};

extern "C" void onCancelSignal(int) {
    // Only async-signal-safe work here: one byte into the pipe.
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

} // namespace

CancelSignals::CancelSignals() {
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &CancelSignals::onPipeReadable);
    struct sigaction action {};
    action.sa_handler = onCancelSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < cancellingSignals.size(); ++i) {
        sigaction(cancellingSignals[i], &action, &previousActions[i]);
    }
}

CancelSignals::~CancelSignals() {
    if (notifier_) {
        for (std::size_t i = 0; i < cancellingSignals.size(); ++i) {
            sigaction(cancellingSignals[i], &previousActions[i], nullptr);
        }
    }
}

void CancelSignals::onPipeReadable() {
    char buffer[64];
    while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    requested_ = true;
    emit cancelRequested();
}

} // namespace mzc::cli
