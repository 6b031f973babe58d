// Test helper for the kill test: saves every file of interrupted_writes.h in the
// folder given, alternating its two contents, until it is killed. It writes
// "writing" on standard output as it begins (so that a kill can be timed from
// there rather than from the program's start). Its backups are dated from the
// round given on (each run of the kill test starts later than the one before, as
// a clock does). With --once it saves version 0 of every file once, with a backup
// dated a day after the first round, and ends.

#include "interrupted_writes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool once = argc == 3 && std::strcmp(argv[2], "--once") == 0;
    char* end = nullptr;
    const long firstRound = argc == 3 && !once ? std::strtol(argv[2], &end, 10) : 0;
    if ((argc != 2 && argc != 3) || (argc == 3 && !once && (end == argv[2] || *end != '\0'))) {
        std::fprintf(stderr, "usage: interrupted_writer FOLDER [FIRST_ROUND | --once]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!once) {
        std::puts("writing");
        std::fflush(stdout);
    }
    for (long round = firstRound;; ++round) {
        namespace Writes = mzc::test::InterruptedWrites;
        const QDateTime time = once ? Writes::backupTimeAfterAll() : Writes::backupTime(round);
        if (const auto error = Writes::writeAll(folder, static_cast<int>(round % 2), time)) {
            std::fprintf(stderr, "interrupted_writer: %s\n", qPrintable(*error));
            return 1;
        }
        if (once) {
            return 0;
        }
    }
}
