// Start-up figures: the program beside two floors, a bare Qt window and a
// bare window with one label, each started several times in turn under an X
// server of the benchmark's own, with the medians and their ratios. It
// reports; it never judges.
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
#include <utility>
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
    Series(std::string shownName, std::string path)
        : name(std::move(shownName)), program(std::move(path))
    {
    }

    std::string name;
    std::string program;
    std::vector<double> mapped;
    std::vector<double> drawn;
    std::vector<double> mebibytes;
    int cleanExits = 0;

    void Add(const StartFigures& figures)
    {
        mapped.push_back(figures.mapMilliseconds);
        drawn.push_back(figures.drawnMilliseconds);
        mebibytes.push_back(static_cast<double>(figures.peakKiB) / 1024.0);
        cleanExits += figures.exitedCleanly ? 1 : 0;
    }
};

constexpr int kNameWidth = 30;
constexpr int kCellWidth = 25;

// Right-aligned, so no line ends in blanks.
void PrintCell(const char* format, double a, double b = 0, double c = 0)
{
    char cell[64];
    std::snprintf(cell, sizeof cell, format, a, b, c);
    std::printf("%*s", kCellWidth, cell);
}

void PrintRow(const Series& series)
{
    std::printf("%-*s", kNameWidth, series.name.c_str());
    for (const std::vector<double>* samples : {&series.mapped, &series.drawn, &series.mebibytes})
        PrintCell("%.1f (%.1f-%.1f)", Median(*samples), Quantile(*samples, 0),
                  Quantile(*samples, 1));
    std::printf("\n");
}

void PrintRatio(const Series& program, const Series& floor)
{
    std::printf("%-*s", kNameWidth, (program.name + " / " + floor.name).c_str());
    PrintCell("%.2fx", Median(program.mapped) / Median(floor.mapped));
    PrintCell("%.2fx", Median(program.drawn) / Median(floor.drawn));
    PrintCell("%.2fx", Median(program.mebibytes) / Median(floor.mebibytes));
    std::printf("\n");
}

int Run(const std::string& bare, const std::string& label, const std::string& program, int runs)
{
    const int cpu = PinToOneCpu();
    const XvfbServer server;
    StartWatcher watcher(server.display());
    const std::vector<std::string> environment = ChildEnvironment(server.display());

    std::vector<Series> all{{"bare window", bare},
                            {"bare window + label", label},
                            {std::filesystem::path(program).filename().string(), program}};
    // One uncounted start of each first, so none pays alone for reading the
    // shared libraries and fonts from disk.
    for (const Series& series : all)
        (void)watcher.Measure(series.program, environment, kSettle);
    for (int i = 0; i < runs; ++i) {
        for (Series& series : all)
            series.Add(watcher.Measure(series.program, environment, kSettle));
    }

    std::printf("\nStart-up under Xvfb %s, %d alternating runs of each, all on CPU %d:"
                " median (min-max)\n",
                server.display().c_str(), runs, cpu);
    std::printf("%-*s%*s%*s%*s\n", kNameWidth, "", kCellWidth, "exec to mapped, ms",
                kCellWidth, "exec to first frame, ms", kCellWidth, "peak memory, MiB");
    for (const Series& series : all)
        PrintRow(series);
    const Series& measured = all.back();
    PrintRatio(measured, all[0]);
    PrintRatio(measured, all[1]);
    std::printf("(target: at most %.1fx)\n", kTargetRatio);
    std::printf("%s exited with status 0 on SIGTERM in %d of %d runs\n", measured.name.c_str(),
                measured.cleanExits, runs);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace tarvelo::bench

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: %s BARE_WINDOW BARE_LABEL PROGRAM [RUNS]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const int runs = argc == 5 ? std::atoi(argv[4]) : tarvelo::bench::kDefaultRuns;
    try {
        return tarvelo::bench::Run(argv[1], argv[2], argv[3], runs > 0 ? runs : 1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
