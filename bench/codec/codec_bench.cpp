// Round trips of the image codec: encodeImage of a state, then decodeImage of that
// image into a second state, for a few seconds on one thread. Prints the rate and
// its ratio to the target of 200,000 round trips per second. A benchmark, not a test.

#include "core/editor/editing_state.h"
#include "core/image/image_codec.h"
#include "image/image_fixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr double target = 200000.0;

struct Result {
    long long trips = 0;
    double seconds = 0;
    double rate() const { return trips / seconds; }
};

// Alternates between the given source states, so that every decode changes the
// target state (texts replaced, rows changed) rather than finding it equal.
Result measure(const std::vector<mzc::EditingState*>& sources, double seconds) {
    mzc::EditingState into;
    QElapsedTimer timer;
    timer.start();
    Result r;
    unsigned checksum = 0;
    const auto budget = static_cast<qint64>(seconds * 1e9);
    while (timer.nsecsElapsed() < budget) {
        for (int k = 0; k < 1000; ++k) {
            const mzc::CodeplugImage image =
                mzc::encodeImage(*sources[static_cast<std::size_t>(r.trips % sources.size())]);
            mzc::decodeImage(image, into);
            checksum += image.at(static_cast<int>(r.trips % mzc::CodeplugImage::size));
            ++r.trips;
        }
    }
    r.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (checksum == 0xFFFFFFFFu) {
        std::puts(""); // keeps the work observable
    }
    return r;
}

void report(const char* name, const Result& r) {
    std::printf("%-44s %10.0f round trips/s  (%.2f x the target of 200,000/s; %lld in %.2f s)\n", name,
                r.rate(), r.rate() / target, r.trips, r.seconds);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;

    // Rich states: channels in use with tones, Chinese and ASCII texts, test frequencies.
    mzc::test::StateGenerator gen(2024);
    mzc::EditingState a;
    mzc::EditingState b;
    gen.fill(a);
    gen.fill(b);
    mzc::EditingState startup;

    // An optional second argument runs one case only (1, 2 or 3), for profiling.
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    // A thousand different rich states in turn: nothing decoded is met again soon.
    std::vector<std::unique_ptr<mzc::EditingState>> many;
    std::vector<mzc::EditingState*> manyPointers;
    for (int i = 0; i < 1000; ++i) {
        many.push_back(std::make_unique<mzc::EditingState>());
        gen.fill(*many.back());
        manyPointers.push_back(many.back().get());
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
        distinct = measure(manyPointers, seconds);
        report("1000 different rich states in turn", distinct);
    }
    if (only == 0) {
        std::printf("ratio against the target (alternating case, the slowest): %.2f\n",
                    changing.rate() / target);
    }
    return 0;
}
