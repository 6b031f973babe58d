// Times full read and write sessions through the serial port code against the
// virtual radio program. Paced at 9600 baud, a session can take no less than
// the wire time of its bytes (10 bits each); the ratio shows what the program
// adds to it. Unpaced, the wall time is the program's own cost per session.
//
//   session_bench [repetitions]

#include "sim/sim_device_line.h"
#include "common/counting_transport.h"
#include "core/link/link_protocol.h"
#include "core/link/link_session.h"
#include "core/link/serial_transport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace mzc;

namespace {


struct Measurement {
    double wallMs = 0;
    qint64 bytes = 0;
};

// A fresh CountingTransport per session makes both counts start at zero. The loop ends on
// finished, on failed, or after 10 s. It returns nothing when the session does not start or does
// not succeed.
std::optional<Measurement> runSession(Transport& line, SessionCommand command) {
    CountingTransport counting(line);
    QEventLoop loop;
    LinkSession session;
    session.setTransport(&counting);
    std::optional<bool> succeeded;
    QObject::connect(&session, &LinkSession::finished, &loop, [&] {
        succeeded = true;
        loop.quit();
    });
    QObject::connect(&session, &LinkSession::failed, &loop, [&] {
        succeeded = false;
        loop.quit();
    });
    // A radio of another band is written all the same.
    QObject::connect(&session, &LinkSession::bandQuestionRaised, &session,
                     [&session] { session.answerBandQuestion(true); }, Qt::QueuedConnection);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(10000);

    QElapsedTimer clock;
    clock.start();
    // A write sends a default StateSnapshot; a read needs no input.
    const bool started = command == SessionCommand::Read
                             ? session.startRead()
                             : session.startWrite(WriteRequest::of(StateSnapshot{}, false));
    if (!started) {
        return std::nullopt;
    }
    loop.exec();
    // Output still buffered is flushed inside the timed span, so the last bytes count in the wall
    // time.
    counting.flush();
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    // Covers both failure and the guard firing before any result.
    if (succeeded != true) {
        return std::nullopt;
    }
    // Bytes are summed over both directions; the caller turns this total into wire time.
    return Measurement{wall, counting.sent + counting.received};
}

// start fails when no device name could be read. The destructor terminates the simulator and waits
// up to 5 s, so each return from bench ends the process.
struct Sim {
    QProcess process;
    QString device;

    bool start(const QStringList& arguments) {
        process.setProgram(QStringLiteral(MZC_SIM_PROGRAM));
        process.setArguments(arguments);
        device = sim::startAndReadDevice(process);
        return !device.isEmpty();
    }
    ~Sim() {
        process.terminate();
        process.waitForFinished(5000);
    }
};

// Takes the values by copy and returns the element at size/2, the upper middle for an even count.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One simulator per call, reached through one transport that all sessions share: first every read,
// then every write. Any failure stops it with false.
bool bench(bool paced, int repetitions) {
    Sim sim;
    if (!sim.start(paced ? QStringList{QStringLiteral("--paced")} : QStringList{})) {
        std::fprintf(stderr, "session_bench: cannot start %s\n", MZC_SIM_PROGRAM);
        return false;
    }
    auto opened = SerialTransport::open(sim.device, sim.device);
    if (!opened.transport) {
        std::fprintf(stderr, "session_bench: cannot open %s: %s\n", qPrintable(sim.device),
                     qPrintable(opened.detail));
        return false;
    }
    for (const SessionCommand command : {SessionCommand::Read, SessionCommand::Write}) {
        std::vector<double> walls;
        qint64 bytes = 0;
        for (int i = 0; i < repetitions; ++i) {
            const auto m = runSession(*opened.transport, command);
            if (!m) {
                std::fprintf(stderr, "session_bench: the session failed\n");
                return false;
            }
            walls.push_back(m->wallMs);
            // Keeps the byte count of the last session, which supplies the wire time set against
            // the median.
            bytes = m->bytes;
        }
        const char* name = command == SessionCommand::Read ? "read" : "write";
        const double wall = median(walls);
        // The slowest run is printed beside the median, to show spread the median hides.
        const double worst = *std::max_element(walls.begin(), walls.end());
        if (paced) {
            // The ratio is wall over wire: a 1000 ms wire time and a 1015 ms median give 1.015.
            const double wire = LinkProtocol::wireSeconds(bytes) * 1000.0;
            std::printf("%-5s  paced    %5lld bytes  wire %8.1f ms  wall %8.1f ms (worst %8.1f)  ratio %.4f "
                        "(target <= 1.02)\n",
                        name, static_cast<long long>(bytes), wire, wall, worst, wall / wire);
        } else {
            // Unpaced, the line adds no wait, so the median wall time is reported as the program's
            // own cost.
            std::printf("%-5s  unpaced  %5lld bytes  program cost per session %6.2f ms (worst %6.2f)  "
                        "(target <= 20 ms)\n",
                        name, static_cast<long long>(bytes), wall, worst);
        }
        // Each result is flushed as it is printed, so it appears even if a later session fails or
        // hangs.
        std::fflush(stdout);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // At least one repetition; the default is 5.
    const int repetitions = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    std::printf("sessions through the serial port code against mzc216-sim on a pseudo-terminal, "
                "median of %d runs\n",
                repetitions);
    // The unpaced bench runs four times as many sessions. Through &&, it runs only if the paced
    // one succeeded, and either failure gives exit code 1.
    const bool ok = bench(true, repetitions) && bench(false, repetitions * 4);
    return ok ? 0 : 1;
}

