// Test helper for the kill test: saves every file of interrupted_writes.h in the
// folder given, alternating its two contents, until it is killed. It writes
// "ready" on standard output once every file exists. With --once it saves
// version 0 of every file once and ends.

#include "interrupted_writes.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool once = argc == 3 && std::strcmp(argv[2], "--once") == 0;
    if (argc != 2 && !once) {
        std::fprintf(stderr, "usage: interrupted_writer FOLDER [--once]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (long round = 0;; ++round) {
        if (const auto error = mzc::test::InterruptedWrites::writeAll(folder, static_cast<int>(round % 2))) {
            std::fprintf(stderr, "interrupted_writer: %s\n", qPrintable(*error));
            return 1;
        }
        if (round == 0) {
            if (once) {
                return 0;
            }
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
