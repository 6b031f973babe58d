// Any input is a script of events on the line of a read or write session (see
// link_script.h): bytes from the radio, breaks, timer ticks, sessions started,
// the line closed and opened, the virtual radio's own answers, and the user's
// answers to every message. LinkRun checks the session's promises as it plays.

#include "link_run.h"

#include <QCoreApplication>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The language texts and the timers expect an application object.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mzc::fuzz::LinkRun run(QByteArrayView(data, static_cast<qsizetype>(size)));
    run.play();
    return 0;
}
