// Start-up figures: the program beside a bare Qt window, each started
// several times in turn under an X server of the benchmark's own, with the
// medians and their ratios. It reports; it never judges.
#include "bench/percentiles.h"
#include "bench/startup/measured_start.h"
#include "bench/startup/xvfb_server.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sched.h>

extern char** environ;

namespace tarvelo::bench {
namespace {

constexpr int kDefaultRuns = 15;
constexpr auto kSettle = std::chrono::milliseconds(300);
constexpr double kTargetRatio = 1.2;

// The driver, its X server and every measured program share one CPU. Each
// start makes many round trips to the server, and on a virtual machine a
// wake-up on another CPU can take a millisecond or more: spread over several
// CPUs the figures would measure those wake-ups rather than the programs.
// Returns the CPU, or -1 when the affinity cannot be set.
[[nodiscard]] int PinToOneCpu()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return -1;
    // The last CPU allowed: the first usually takes more of the interrupts.
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0; --cpu) {
        if (!CPU_ISSET(cpu, &allowed))
            continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        return sched_setaffinity(0, sizeof one, &one) == 0 ? cpu : -1;
    }
    return -1;
}

// This process's environment, pointed at the benchmark's display: both
// programs get the same one, so fonts, style and plugins are alike.
[[nodiscard]] std::vector<std::string> ChildEnvironment(const std::string& display)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("DISPLAY=") && !text.starts_with("QT_QPA_PLATFORM=")
            && !text.starts_with("WAYLAND_DISPLAY="))
            environment.emplace_back(text);
    }
    environment.push_back("DISPLAY=" + display);
    environment.emplace_back("QT_QPA_PLATFORM=xcb");
    return environment;
}

struct Series {
    std::vector<double> milliseconds;
    std::vector<double> mebibytes;
    int cleanExits = 0;

    void Add(const StartFigures& figures)
    {
        milliseconds.push_back(figures.mapMilliseconds);
        mebibytes.push_back(static_cast<double>(figures.peakKiB) / 1024.0);
        cleanExits += figures.exitedCleanly ? 1 : 0;
    }
};

void PrintRow(const std::string& name, const Series& series)
{
    std::printf("%-16s %8.1f ms (%.1f-%.1f)   %8.1f MiB (%.1f-%.1f)\n", name.c_str(),
                Median(series.milliseconds), Quantile(series.milliseconds, 0),
                Quantile(series.milliseconds, 1), Median(series.mebibytes),
                Quantile(series.mebibytes, 0), Quantile(series.mebibytes, 1));
}

int Run(const std::string& bare, const std::string& program, int runs)
{
    const int cpu = PinToOneCpu();
    const XvfbServer server;
    StartWatcher watcher(server.display());
    const std::vector<std::string> environment = ChildEnvironment(server.display());

    // One uncounted start of each first, so neither pays alone for reading
    // the shared libraries and fonts from disk.
    (void)watcher.Measure(bare, environment, kSettle);
    (void)watcher.Measure(program, environment, kSettle);

    Series bareSeries;
    Series programSeries;
    for (int i = 0; i < runs; ++i) {
        bareSeries.Add(watcher.Measure(bare, environment, kSettle));
        programSeries.Add(watcher.Measure(program, environment, kSettle));
    }

    std::printf("\nStart-up under Xvfb %s, %d alternating runs of each, all on CPU %d:"
                " median (min-max)\n",
                server.display().c_str(), runs, cpu);
    std::printf("%-16s %-27s %s\n", "", "exec to window mapped", "peak memory (VmHWM)");
    const std::string name = std::filesystem::path(program).filename();
    PrintRow("bare Qt window", bareSeries);
    PrintRow(name, programSeries);
    std::printf("%-16s %8.2fx %18s %8.2fx   (target: at most %.1fx)\n", (name + " / bare").c_str(),
                Median(programSeries.milliseconds) / Median(bareSeries.milliseconds), "",
                Median(programSeries.mebibytes) / Median(bareSeries.mebibytes), kTargetRatio);
    std::printf("%s exited with status 0 on SIGTERM in %d of %d runs\n", name.c_str(),
                programSeries.cleanExits, runs);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace tarvelo::bench

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s BARE_WINDOW PROGRAM [RUNS]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const int runs = argc == 4 ? std::atoi(argv[3]) : tarvelo::bench::kDefaultRuns;
    try {
        return tarvelo::bench::Run(argv[1], argv[2], runs > 0 ? runs : 1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
