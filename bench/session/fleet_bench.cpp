// Times writes to several virtual radios at once against a write to one: each
// radio is an mzc216-sim --paced on its own pseudo-terminal, each write its own
// LinkSession and serial transport, all on the main thread's event loop. With
// the line the bottleneck, eight radios should take hardly longer than one.
//
//   fleet_bench [radios] [repetitions]

#include "core/link/link_session.h"
#include "core/link/serial_transport.h"
#include "sim/sim_device_line.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace mzc;

namespace {

// One simulator process and its opened serial line. Both live for the whole program and are reused
// by every repetition.
struct Radio {
    QProcess sim;
    std::unique_ptr<Transport> line;
};

// One session per radio for one writeAll call. succeeded stays empty until the session finishes or
// fails, then done is called. Each connection uses the session as its context, so it ends with the
// session.
struct Writer {
    LinkSession session;
    std::optional<bool> succeeded;
    std::function<void()> done;

    // done is called from these slots, so it must be set before the session starts; writeAll
    // assigns it before startWrite.
    Writer() {
        QObject::connect(&session, &LinkSession::finished, &session, [this] {
            succeeded = true;
            done();
        });
        QObject::connect(&session, &LinkSession::failed, &session, [this] {
            succeeded = false;
            done();
        });
        // A radio of another band is written all the same.
        QObject::connect(&session, &LinkSession::bandQuestionRaised, &session,
                         [this] { session.answerBandQuestion(true); }, Qt::QueuedConnection);
    }
};

// Wall time of one write to each radio at once, in ms; nothing when one failed.
std::optional<double> writeAll(const std::vector<std::unique_ptr<Radio>>& radios, std::size_t count) {
    // Uses the first count radios, so count must not exceed radios.size(). running counts the
    // sessions still going; the loop ends when it reaches zero or the guard fires.
    QEventLoop loop;
    std::size_t running = count;
    std::vector<std::unique_ptr<Writer>> writers;
    for (std::size_t i = 0; i < count; ++i) {
        auto writer = std::make_unique<Writer>();
        writer->session.setTransport(radios[i]->line.get());
        // Each writer reports once, by finishing or failing. Only the last report, which brings
        // running from 1 to 0, quits the loop.
        writer->done = [&] {
            if (--running == 0) {
                loop.quit();
            }
        };
        writers.push_back(std::move(writer));
    }
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    // If some session never ends, after 30 s the loop quits with that writer's succeeded still
    // empty, and the run yields nothing.
    guard.start(30000);
    QElapsedTimer clock;
    clock.start();
    for (const auto& writer : writers) {
        // Each write sends a default StateSnapshot. A session that refuses to start ends the
        // measurement with nothing.
        if (!writer->session.startWrite(WriteRequest::of(StateSnapshot{}, false))) {
            return std::nullopt;
        }
    }
    loop.exec();
    // Bytes still buffered are flushed before the clock is read, so their time counts in the wall
    // time.
    for (std::size_t i = 0; i < count; ++i) {
        radios[i]->line->flush();
    }
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    for (const auto& writer : writers) {
        // != true rejects both a failed session (false) and one that never reported (empty).
        if (writer->succeeded != true) {
            return std::nullopt;
        }
    }
    return wall;
}

// Takes the values by copy and returns the element at size/2: for 3 runs the middle one, for 4 the
// upper middle.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // At least 2 radios, so the fleet case always differs from the single one: "1" becomes 2. The
    // default is 8.
    const std::size_t count =
        argc > 1 ? static_cast<std::size_t>(std::max(2, QByteArray(argv[1]).toInt())) : 8;
    const int repetitions = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 3;

    std::vector<std::unique_ptr<Radio>> radios;
    for (std::size_t i = 0; i < count; ++i) {
        auto radio = std::make_unique<Radio>();
        radio->sim.setProgram(QStringLiteral(MZC_SIM_PROGRAM));
        radio->sim.setArguments({QStringLiteral("--paced")});
        const QString device = sim::startAndReadDevice(radio->sim);
        auto opened = SerialTransport::open(device, device);
        if (!opened.transport) {
            std::fprintf(stderr, "fleet_bench: cannot open the radio at '%s'\n", qPrintable(device));
            return 1;
        }
        radio->line = std::move(opened.transport);
        radios.push_back(std::move(radio));
    }

    std::vector<double> one;
    std::vector<double> all;
    // Each repetition times one radio, then all of them; radio 0 takes part in both. One bad run
    // ends the program with exit 1.
    for (int r = 0; r < repetitions; ++r) {
        const auto single = writeAll(radios, 1);
        const auto fleet = writeAll(radios, count);
        if (!single || !fleet) {
            std::fprintf(stderr, "fleet_bench: a write failed\n");
            return 1;
        }
        one.push_back(*single);
        all.push_back(*fleet);
    }
    const double oneMs = median(one);
    const double allMs = median(all);
    // The ratio is the fleet median over the single median: 1050 ms against 1000 ms gives 1.05.
    std::printf("write to mzc216-sim --paced over the serial port code, median of %d runs\n"
                "1 radio   wall %8.1f ms\n%zu radios  wall %8.1f ms  ratio %.4f (target <= 1.10)\n",
                repetitions, oneMs, count, allMs, allMs / oneMs);
    // Each line is closed before its simulator is ended, with up to 5 s for it to exit.
    for (const auto& radio : radios) {
        radio->line->close();
        radio->sim.terminate();
        radio->sim.waitForFinished(5000);
    }
    return 0;
}
