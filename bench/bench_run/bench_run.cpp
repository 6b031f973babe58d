// Times a dealer's bench run: a job of eight units written with verify through
// BenchRun to eight virtual radios (mzc216-sim --paced on pseudo-terminals, the
// real serial port code), one after another. Each radio's wall time, from
// programNext to radioFinished, is set against the wire time of the bytes of
// its write and read-back at 9600 baud (10 bits each): the ratio shows what the
// bench adds to the line's own time.
//
//   bench_run [radios]

#include "common/counting_transport.h"
#include "core/bench/bench_run.h"

#include "core/link/link_protocol.h"
#include "core/link/serial_transport.h"
#include "core/project/unit_list.h"
#include "sim/sim_device_line.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

using namespace mzc;

namespace {


struct Radio {
    QProcess sim;
    QString device;
    std::unique_ptr<Transport> line;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 8;

    std::vector<std::unique_ptr<Radio>> radios;
    for (int i = 0; i < count; ++i) {
        auto radio = std::make_unique<Radio>();
        radio->sim.setProgram(QStringLiteral(MZC_SIM_PROGRAM));
        radio->sim.setArguments({QStringLiteral("--paced")});
        radio->device = sim::startAndReadDevice(radio->sim);
        auto opened = SerialTransport::open(radio->device, radio->device);
        if (!opened.transport) {
            std::fprintf(stderr, "bench_run: cannot open the radio at '%s'\n", qPrintable(radio->device));
            return 1;
        }
        radio->line = std::move(opened.transport);
        radios.push_back(std::move(radio));
    }

    BenchJob job;
    job.projectPath = QStringLiteral("BENCH.DAT");
    UnitNumbering numbering;
    numbering.count = count;
    numbering.infoLine1Pattern = QStringLiteral("UNIT {n:02}");
    job.units = numberedUnits(numbering).units;
    BenchRun run(job, {false, true}, nullptr);
    // A radio of another band is written all the same.
    QObject::connect(
        &run, &BenchRun::bandQuestionRaised, &run, [&run] { run.answerBandQuestion(true); },
        Qt::QueuedConnection);

    std::printf("bench run over %d x mzc216-sim --paced, write and verify, one radio after another\n", count);
    double totalWall = 0;
    double totalWire = 0;
    for (int i = 0; i < count; ++i) {
        CountingTransport counting(*radios[static_cast<std::size_t>(i)]->line);
        QEventLoop loop;
        std::optional<BenchRadioResult> result;
        const auto connection =
            QObject::connect(&run, &BenchRun::radioFinished, &loop, [&](const BenchRadioResult& finished) {
                result = finished;
                loop.quit();
            });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(60000);
        QElapsedTimer clock;
        clock.start();
        if (run.programNext(radios[static_cast<std::size_t>(i)]->device, counting) && !result) {
            loop.exec();
        }
        counting.flush();
        const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(connection);
        if (!result || !result->verified()) {
            std::fprintf(stderr, "bench_run: radio %d was not written and verified\n", i + 1);
            return 1;
        }
        const double wire = LinkProtocol::wireSeconds(counting.sent + counting.received) * 1000.0;
        totalWall += wall;
        totalWire += wire;
        std::printf("radio %2d  unit %s  %5lld bytes  wire %8.1f ms  wall %8.1f ms  ratio %.4f\n", i + 1,
                    qPrintable(result->unitName), static_cast<long long>(counting.sent + counting.received),
                    wire, wall, wall / wire);
    }
    std::printf("total     %d radios  wire %8.1f ms  wall %8.1f ms  ratio %.4f (target <= 1.05)\n", count,
                totalWire, totalWall, totalWall / totalWire);
    for (const auto& radio : radios) {
        radio->line->close();
        radio->sim.terminate();
        radio->sim.waitForFinished(5000);
    }
    return 0;
}

