// mzc216-sim: the virtual radio on a pseudo-terminal.

#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/link/line_trace.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/project_file.h"
#include "core/records/state_snapshot.h"
#include "sim/announced_link.h"
#include "sim/pty_radio_line.h"
#include "sim/sim_options.h"

#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The stop pipe: a signal handler writes one byte to the write end, and the read end goes to
// line.run. Both ends stay -1 until installStopHandlers succeeds.
int stopPipe[2] = {-1, -1};

// The handler only calls write(2), which may be called from a signal handler. Because the pipe is
// non-blocking, a full pipe makes the write fail instead of hanging the handler, and the result is
// ignored.
extern "C" void onStopSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(stopPipe[1], &byte, 1);
}

// Flushed after each line so a program reading a piped stdout gets the device path at once.
void printLine(std::FILE* out, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

bool installStopHandlers() {
    // O_CLOEXEC keeps the pipe out of any program this process executes. O_NONBLOCK keeps the
    // handler's write from blocking.
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return false;
    }
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // Terminate, interrupt and hang-up all stop the radio the same way, so the link withdrawal and
    // the dump after run still happen.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        if (sigaction(signal, &action, nullptr) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mzc216-sim"));
    mzc::setUiLanguage(mzc::Language::English); // every message of the program is English
    const auto parsed = mzc::sim::parseSimOptions(QCoreApplication::arguments());
    // An exit code of 0 without options is a message meant for stdout and is printed bare. Any
    // other code is an error, printed to stderr with the program's prefix.
    if (!parsed.options) {
        printLine(parsed.exitCode == 0 ? stdout : stderr,
                  parsed.exitCode == 0 ? parsed.message : QStringLiteral("mzc216-sim: ") + parsed.message);
        return parsed.exitCode;
    }
    const mzc::sim::SimOptions& options = *parsed.options;
    // A dump target that cannot be written is refused now, not after the session.
    if (!options.dumpPath.isEmpty()) {
        if (const auto refused = mzc::refusedWriteTarget(options.dumpPath)) {
            printLine(stderr,
                      QStringLiteral("mzc216-sim: cannot write %1: %2").arg(options.dumpPath, *refused));
            return 2;
        }
    }

    mzc::VirtualRadio radio;
    if (options.loadPath.isEmpty()) {
        // Without a file to load, the radio starts with the image of a default snapshot.
        radio.loadImage(mzc::encodeImage(mzc::StateSnapshot{}));
    } else {
        const auto file = mzc::ProjectFile::read(options.loadPath);
        // A file that cannot be opened shows its cause as is. Any other read error is reported as
        // not being a whole project file.
        if (file.error != mzc::ProjectFile::ReadError::None) {
            printLine(stderr,
                      QStringLiteral("mzc216-sim: %1: %2")
                          .arg(options.loadPath,
                               file.error == mzc::ProjectFile::ReadError::CannotOpen
                                   ? file.detail
                                   : QStringLiteral("not a whole project file (%1)").arg(file.detail)));
            return 2;
        }
        radio.loadImage(file.image);
    }
    radio.setBandCode(options.bandCode);
    radio.setFaults(options.faults);
    if (!options.replayPath.isEmpty()) {
        QFile file(options.replayPath);
        if (!file.open(QIODevice::ReadOnly)) {
            printLine(
                stderr,
                QStringLiteral("mzc216-sim: cannot read %1: %2").arg(options.replayPath, file.errorString()));
            return 2;
        }
        QString error;
        // Reading at most one byte past fileLimit lets a file longer than the limit be told apart
        // from one exactly at it, without reading all of it.
        const auto chunks = mzc::LineTrace::parse(file.read(mzc::LineTrace::fileLimit + 1), &error);
        if (!chunks) {
            printLine(stderr,
                      QStringLiteral("mzc216-sim: %1 is not a trace: %2").arg(options.replayPath, error));
            return 2;
        }
        radio.replay(*chunks);
    }

    if (!installStopHandlers()) {
        std::perror("mzc216-sim: signal handlers");
        return 1;
    }
    mzc::sim::PtyRadioLine line(radio, options.paced, options.log);
    if (const auto error = line.open()) {
        printLine(stderr, QStringLiteral("mzc216-sim: cannot create a pseudo-terminal: ") + *error);
        return 1;
    }
    // Announced before the device is printed: whoever reads the line finds the link there.
    mzc::sim::AnnouncedLink announced;
    if (!options.announceFolder.isEmpty()) {
        // Without a given serial number the process id is used, e.g. pid 4321 gives "SIM4321".
        const QString serialNumber = options.serialNumber.isEmpty()
                                         ? QStringLiteral("SIM%1").arg(QCoreApplication::applicationPid())
                                         : options.serialNumber;
        if (const auto error = announced.announce(options.announceFolder, serialNumber, line.devicePath())) {
            printLine(stderr, QStringLiteral("mzc216-sim: --announce: ") + *error);
            return 2;
        }
    }
    // The device path is the only line on stdout, which is what a calling program reads to find
    // the radio.
    printLine(stdout, line.devicePath());
    if (options.faults.breakFrame > 0) {
        printLine(stderr, QStringLiteral("mzc216-sim: note: a pseudo-terminal carries no break; the break is "
                                         "requested but the program on the other side will not see it"));
    }

    // run is given the read end of the stop pipe, which a stop signal writes to. What follows runs
    // once run returns.
    line.run(stopPipe[0]);
    // The cable is pulled out before the line closes.
    announced.withdraw();
    // The note appears only when something was actually dropped.
    if (line.droppedInput() > 0 || line.droppedAnswers() > 0) {
        printLine(stderr,
                  QStringLiteral("mzc216-sim: note: the line lost %1 byte(s) of input and %2 byte(s) of "
                                 "answers: it holds at most %3 bytes on their way each way, as a "
                                 "radio's UART does")
                      .arg(line.droppedInput())
                      .arg(line.droppedAnswers())
                      .arg(mzc::sim::PtyRadioLine::lineLimit));
    }

    if (!options.dumpPath.isEmpty()) {
        // The radio's final image is written. Failures found up front exit with 2, while this one,
        // like the pipe and pseudo-terminal failures, exits with 1.
        if (const auto error = mzc::ProjectFile::write(options.dumpPath, radio.image())) {
            printLine(stderr, QStringLiteral("mzc216-sim: ") + *error); // "cannot write FILE: cause"
            return 1;
        }
    }
    return 0;
}
