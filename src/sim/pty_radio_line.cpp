#include "sim/pty_radio_line.h"

#include "core/link/link_protocol.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace mzc::sim {

namespace {

using namespace std::chrono_literals;
using Duration = std::chrono::nanoseconds;

// One byte on the line: 10 bits at 9600 baud.
constexpr Duration byteTime{1'000'000'000LL * LinkProtocol::bitsPerByte / LinkProtocol::baudRate};
// Unpaced, the pieces of a split answer leave this far apart, so the program
// reads them separately.
constexpr Duration pieceGap = 2ms;
// A frame left unfinished this long is forgotten.
constexpr Duration partialFrameTimeout = 1s;
// Noise is sent in chunks of this size.
constexpr qsizetype noiseChunk = 1024;

timespec toTimespec(Duration d) {
    if (d < Duration::zero()) {
        d = Duration::zero();
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(d);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((d - seconds).count())};
}

} // namespace

PtyRadioLine::PtyRadioLine(VirtualRadio& radio, bool paced, bool log)
    : radio_(radio)
    , paced_(paced)
    , log_(log) {}

PtyRadioLine::~PtyRadioLine() {
    if (slave_ >= 0) {
        ::close(slave_);
    }
    if (master_ >= 0) {
        ::close(master_);
    }
}

std::optional<QString> PtyRadioLine::open() {
    const auto failed = [](const char* what) {
        return QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                            QString::fromLocal8Bit(std::strerror(errno)));
    };
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) {
        return failed("posix_openpt");
    }
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
        return failed("grantpt/unlockpt");
    }
    const char* name = ptsname(master_);
    if (name == nullptr) {
        return failed("ptsname");
    }
    devicePath_ = QString::fromLocal8Bit(name);
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0) {
        return failed("open slave");
    }
    // A raw line until the program sets its own terminal settings; an echo
    // would send the radio's answers back to it.
    termios settings{};
    if (tcgetattr(slave_, &settings) == 0) {
        cfmakeraw(&settings);
        cfsetspeed(&settings, B9600);
        tcsetattr(slave_, TCSANOW, &settings);
    }
    const int flags = fcntl(master_, F_GETFL);
    fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    if (paced_) {
        // Keep the byte times like the radio's own hardware would: wake up on
        // time rather than up to 50 microseconds late, and before ordinary
        // programs where the system allows it (the loop sleeps between bytes,
        // so it never holds a processor).
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        sched_param priority{};
        priority.sched_priority = 1;
        sched_setscheduler(0, SCHED_FIFO, &priority);
    }
    return std::nullopt;
}

void PtyRadioLine::run(int stopFd) {
    for (;;) {
        const auto now = Clock::now();
        // Paced input reaches the radio when its last bit would have arrived,
        // and the radio answers from that moment, however late this loop woke.
        while (!incoming_.empty() && incoming_.front().arrival <= now) {
            const Incoming next = incoming_.front();
            incoming_.pop_front();
            if (next.gap) {
                // The frame in progress lost bytes: it is no frame any more.
                radio_.dropPartialFrame();
                continue;
            }
            --incomingBytes_;
            feedRadio(QByteArrayView(&next.byte, 1), next.arrival);
        }
        if (incoming_.empty() && lastInputAt_ != Clock::time_point{} &&
            now - lastInputAt_ > partialFrameTimeout) {
            radio_.dropPartialFrame();
            lastInputAt_ = {};
        }
        keepFlooding(now);
        writeDue(now);

        pollfd fds[2] = {{master_, POLLIN, 0}, {stopFd, POLLIN, 0}};
        const bool waitingToWrite = !outgoing_.empty() && outgoing_.front().due <= Clock::now();
        if (waitingToWrite) {
            fds[0].events |= POLLOUT;
        }
        const auto deadline = nextDeadline();
        timespec timeout{};
        timespec* timeoutPtr = nullptr;
        if (!waitingToWrite && deadline) {
            timeout = toTimespec(*deadline - Clock::now());
            timeoutPtr = &timeout;
        }
        if (ppoll(fds, 2, timeoutPtr, nullptr) < 0) {
            if (errno == EINTR) {
                continue;
            }
            std::perror("mzc216-sim: ppoll");
            return;
        }
        if (fds[1].revents != 0) {
            // Bytes still on their way were sent; the radio takes them before it stops.
            readInput(Clock::now());
            QByteArray rest;
            for (const auto& pending : incoming_) {
                if (!pending.gap) {
                    rest.append(pending.byte);
                }
            }
            incoming_.clear();
            incomingBytes_ = 0;
            if (!rest.isEmpty()) {
                radio_.receive(rest);
                printFrames();
            }
            return;
        }
        if ((fds[0].revents & POLLIN) != 0) {
            readInput(Clock::now());
        }
    }
}

void PtyRadioLine::readInput(Clock::time_point now) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) {
            return;
        }
        lastInputAt_ = now;
        if (!paced_) {
            feedRadio(QByteArrayView(buffer, n), now);
            continue;
        }
        // The bytes were written at once but arrive one byte time apart; what
        // the line cannot hold is lost, and the radio hears a gap there.
        for (ssize_t i = 0; i < n; ++i) {
            if (incomingBytes_ >= lineLimit) {
                if (incoming_.empty() || !incoming_.back().gap) {
                    incoming_.push_back({std::max(rxFreeAt_, now), 0, true});
                }
                droppedInput_ += n - i;
                break;
            }
            rxFreeAt_ = std::max(rxFreeAt_, now) + byteTime;
            incoming_.push_back({rxFreeAt_, buffer[i], false});
            ++incomingBytes_;
        }
    }
}

void PtyRadioLine::feedRadio(QByteArrayView bytes, Clock::time_point now) {
    lastInputAt_ = now;
    const bool wasFlooding = radio_.flooding();
    const auto actions = radio_.receive(bytes);
    if (wasFlooding && !radio_.flooding()) {
        // The noise stops with the session: what was not yet sent is dropped.
        std::erase_if(outgoing_, [](const Outgoing& o) { return !o.isBreak; });
        outgoingBytes_ = 0;
    }
    scheduleAnswers(actions, now);
    printFrames();
}

void PtyRadioLine::scheduleAnswers(const QList<VirtualRadio::Action>& actions, Clock::time_point start) {
    Clock::time_point at = std::max(start, txFreeAt_);
    bool first = true;
    for (const auto& action : actions) {
        if (outgoingBytes_ + action.bytes.size() > lineLimit) {
            // The program does not take the answers: they are lost on the line.
            droppedAnswers_ += action.bytes.size();
            continue;
        }
        outgoingBytes_ += action.bytes.size();
        if (action.kind == VirtualRadio::Action::Kind::Break) {
            outgoing_.push_back({at, {}, true});
            continue;
        }
        if (paced_) {
            for (const char c : action.bytes) {
                at += byteTime;
                outgoing_.push_back({at, QByteArray(1, c), false});
            }
        } else {
            if (!first) {
                at += pieceGap;
            }
            outgoing_.push_back({at, action.bytes, false});
        }
        first = false;
    }
    txFreeAt_ = at;
}

void PtyRadioLine::writeDue(Clock::time_point now) {
    while (!outgoing_.empty() && outgoing_.front().due <= now) {
        Outgoing& next = outgoing_.front();
        if (next.isBreak) {
            // Linux pseudo-terminals accept the request but carry no break.
            tcsendbreak(master_, 0);
            outgoing_.pop_front();
            continue;
        }
        const ssize_t written =
            ::write(master_, next.bytes.constData(), static_cast<size_t>(next.bytes.size()));
        if (written < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return; // the reader is behind; try again when writable
            }
            // Nobody can take it.
            if (!next.isNoise) {
                outgoingBytes_ -= next.bytes.size();
            }
            outgoing_.pop_front();
            continue;
        }
        if (!next.isNoise) {
            outgoingBytes_ -= written;
        }
        if (written < next.bytes.size()) {
            next.bytes.remove(0, written);
            return;
        }
        outgoing_.pop_front();
    }
}

void PtyRadioLine::keepFlooding(Clock::time_point now) {
    if (!radio_.flooding()) {
        return;
    }
    if (paced_) {
        // Keep a few bytes of noise on their way, one byte time apart.
        Clock::time_point at = std::max(now, txFreeAt_);
        while (outgoing_.size() < 16) {
            at += byteTime;
            outgoing_.push_back({at, radio_.noise(1), false, true});
        }
        txFreeAt_ = at;
    } else if (outgoing_.empty()) {
        // A chunk per millisecond: as fast as a reader takes it, without spinning.
        const Clock::time_point at = std::max(now, txFreeAt_);
        outgoing_.push_back({at, radio_.noise(noiseChunk), false, true});
        txFreeAt_ = at + 1ms;
    }
}

std::optional<PtyRadioLine::Clock::time_point> PtyRadioLine::nextDeadline() const {
    std::optional<Clock::time_point> deadline;
    const auto consider = [&](Clock::time_point t) {
        if (!deadline || t < *deadline) {
            deadline = t;
        }
    };
    if (!incoming_.empty()) {
        consider(incoming_.front().arrival);
    }
    if (!outgoing_.empty()) {
        consider(outgoing_.front().due);
    }
    if (radio_.flooding()) {
        consider(txFreeAt_);
    }
    if (lastInputAt_ != Clock::time_point{}) {
        consider(lastInputAt_ + partialFrameTimeout);
    }
    return deadline;
}

void PtyRadioLine::printFrames() {
    if (log_) {
        for (const auto& frame : radio_.frameLog()) {
            std::fprintf(stderr, "%s\n", frame.toString().toLocal8Bit().constData());
        }
        std::fflush(stderr);
    }
    radio_.clearFrameLog();
}

} // namespace mzc::sim
