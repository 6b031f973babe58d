// Start-up benchmark: starts the desktop program and a bare Qt Widgets window
// alternately, several times each, and prints the median time from process
// start to the first painted window, the peak resident memory, and their
// ratios. The desktop program should appear within 1.3 times the bare window.
//
// Usage (needs an X display): startup_bench [runs]   e.g. xvfb-run -a startup_bench 15
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Run {
    double milliseconds = 0; // process start to first painted window
    double cpuMilliseconds = 0; // user and system time of the whole run
    long maxRssKiB = 0;
};

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// One start of a program with the probe loaded, in a fresh configuration folder.
bool startOnce(const char* program, Run& run, const char* argument = nullptr) {
    QTemporaryDir home;
    const QString probeFile = home.filePath(QStringLiteral("painted"));
    QList<QByteArray> env;
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        if (!entry.startsWith("QT_PLUGIN_PATH=") && !entry.startsWith("QT_QPA_GENERIC_PLUGINS=") &&
            !entry.startsWith("XDG_CONFIG_HOME=")) {
            env << entry;
        }
    }
    env << QByteArray("QT_PLUGIN_PATH=") + MZC_PROBE_PLUGIN_PATH << QByteArray("QT_QPA_GENERIC_PLUGINS=startupprobe")
        << "MZC_STARTUP_PROBE_FILE=" + probeFile.toLocal8Bit() << "XDG_CONFIG_HOME=" + home.path().toLocal8Bit();
    QList<char*> envp;
    for (QByteArray& entry : env) {
        envp << entry.data();
    }
    envp << nullptr;
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};

    const qint64 start = monotonicNs();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program);
        return false;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end normally\n", program);
        return false;
    }
    QFile painted(probeFile);
    if (!painted.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s never painted a window (is there an X display?)\n", program);
        return false;
    }
    run.milliseconds = double(painted.readAll().toLongLong() - start) / 1e6;
    run.maxRssKiB = usage.ru_maxrss;
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    run.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    return true;
}

template <typename T>
T median(QList<T> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    QList<double> bareTimes, programTimes, bareCpu, programCpu, labelTimes;
    QList<long> bareRss, programRss;
    // The same window with one line of Chinese text: what showing Chinese costs at all.
    const char* chineseLine = "MZ-C216 对讲机编程软件 V1.20";
    // One start of each first, so that both find their libraries in the page cache.
    Run warm;
    if (!startOnce(MZC_BARE_PROGRAM, warm) || !startOnce(MZC_PROGRAM, warm)) {
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        Run bare, program, label;
        if (!startOnce(MZC_BARE_PROGRAM, bare) || !startOnce(MZC_PROGRAM, program) ||
            !startOnce(MZC_BARE_PROGRAM, label, chineseLine)) {
            return 1;
        }
        labelTimes << label.milliseconds;
        bareTimes << bare.milliseconds;
        programTimes << program.milliseconds;
        bareCpu << bare.cpuMilliseconds;
        programCpu << program.cpuMilliseconds;
        bareRss << bare.maxRssKiB;
        programRss << program.maxRssKiB;
    }
    const double bareTime = median(bareTimes);
    const double programTime = median(programTimes);
    const long bareMemory = median(bareRss);
    const long programMemory = median(programRss);
    std::printf("runs: %d each, medians\n", runs);
    std::printf("bare window:     %7.1f ms to first paint, %6.1f ms CPU, %6ld KiB peak resident\n", bareTime,
                median(bareCpu), bareMemory);
    std::printf("desktop program: %7.1f ms to first paint, %6.1f ms CPU, %6ld KiB peak resident\n", programTime,
                median(programCpu), programMemory);
    std::printf("bare window with a line of Chinese: %7.1f ms to first paint\n", median(labelTimes));
    std::printf("time ratio:   %.2f (bound 1.30: %s)\n", programTime / bareTime,
                programTime <= 1.3 * bareTime ? "within" : "exceeded");
    std::printf("time ratio against the window with Chinese text: %.2f\n", programTime / median(labelTimes));
    std::printf("memory ratio: %.2f\n", double(programMemory) / double(bareMemory));
    return 0;
}
