// Round trips of the image codec: encodeImage of a state, then decodeImage of that
// image into a second state, for a few seconds of CPU time on one thread. Prints the
// rate per second of the thread's CPU time (one core's work, whatever else runs on
// the machine), the wall-clock rate beside it, and the ratio to the target of 200,000
// round trips per second. A benchmark, not a test: usage codec_bench [seconds] [case].

#include "core/editor/editing_state.h"
#include "core/image/image_codec.h"
#include "common/image_fixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr double target = 200000.0;

struct Result {
    long long trips = 0;
    double cpuSeconds = 0;  // time this thread ran: one core's work
    double wallSeconds = 0; // lower rate when other processes share the core
    double rate() const { return static_cast<double>(trips) / cpuSeconds; }
    double wallRate() const { return static_cast<double>(trips) / wallSeconds; }
};

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Encodes the given source states in turn and decodes each image into one target
// state; with more than one source every decode changes the target (texts replaced,
// rows changed) rather than finding it equal.
Result measure(const std::vector<mzc::StateSnapshot*>& sources, double seconds) {
    mzc::StateSnapshot into;
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = threadCpuSeconds();
    Result r;
    unsigned checksum = 0;
    while (threadCpuSeconds() - cpuStart < seconds) {
        for (int k = 0; k < 1000; ++k) {
            const mzc::CodeplugImage image = mzc::encodeImage(
                *sources[static_cast<std::size_t>(r.trips % static_cast<long long>(sources.size()))]);
            into = mzc::decodeImage(image, std::move(into));
            checksum += image.at(static_cast<int>(r.trips % mzc::CodeplugImage::size));
            ++r.trips;
        }
    }
    r.cpuSeconds = threadCpuSeconds() - cpuStart;
    r.wallSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (checksum == 0xFFFFFFFFu) {
        std::puts(""); // keeps the work observable
    }
    return r;
}

void report(const char* name, const Result& r) {
    std::printf("%-40s %9.0f round trips/s on one core (%.2f x 200,000/s); %lld in %.2f s CPU, %.0f/s wall\n",
                name, r.rate(), r.rate() / target, r.trips, r.cpuSeconds, r.wallRate());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;

    // Rich states: channels in use with tones, Chinese and ASCII texts, test frequencies.
    mzc::test::StateGenerator gen(2024);
    mzc::StateSnapshot a;
    mzc::StateSnapshot b;
    gen.fill(a);
    gen.fill(b);
    mzc::StateSnapshot startup;

    // An optional second argument runs one case only (1 to 5), for profiling.
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    // Many different rich states in turn: the decoded texts are new each time (the
    // codec's small per-thread caches of decoded texts miss); with a thousand states
    // the sources no longer fit the processor's caches either.
    std::vector<std::unique_ptr<mzc::StateSnapshot>> many;
    std::vector<mzc::StateSnapshot*> sixtyFour;
    std::vector<mzc::StateSnapshot*> thousand;
    for (int i = 0; i < 1000; ++i) {
        many.push_back(std::make_unique<mzc::StateSnapshot>());
        gen.fill(*many.back());
        thousand.push_back(many.back().get());
        if (i < 64) {
            sixtyFour.push_back(many.back().get());
        }
    }

    std::printf("codec_bench: encodeImage + decodeImage, one thread, %.1f s per case\n", seconds);
    Result changing;
    if (only == 0 || only == 1) {
        changing = measure({&a, &b}, seconds);
        report("two rich states, alternating", changing);
    }
    if (only == 0 || only == 2) {
        report("the same rich state again and again", measure({&a}, seconds));
    }
    if (only == 0 || only == 3) {
        report("the start-up state", measure({&startup}, seconds));
    }
    Result distinct;
    if (only == 0 || only == 4) {
        distinct = measure(sixtyFour, seconds);
        report("64 different rich states in turn", distinct);
    }
    if (only == 0 || only == 5) {
        report("1000 different rich states (cold memory)", measure(thousand, seconds));
    }
    if (only == 0) {
        std::printf("ratio against the target: %.2f (alternating states), %.2f (64 different states)\n",
                    changing.rate() / target, distinct.rate() / target);
    }
    return 0;
}
