// A long session played through the board's buttons, then the instructions
// opened and closed many times: how much the peak memory grows after a
// warm-up, and whether every widget made on the way is gone again.
#include "bench/board_rig.h"
#include "bench/proc_status.h"
#include "ui/board_layout.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <malloc.h>

namespace tarvelo::bench {
namespace {

constexpr int kMatches = 10'000;
constexpr int kInstructionsOpenings = 1'000;
constexpr int kWarmUpMatches = 100;
constexpr int kWarmUpOpenings = 10;
constexpr double kTargetGrowthMiB = 1.0;

// Everything the event loop would have done by the next click: paints,
// and the deletion of windows closed with WA_DeleteOnClose.
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Snapshot {
    double peakMiB = 0;
    double residentMiB = 0;
    // What the program holds, whatever the allocator keeps from the system:
    // a leak shows here, memory kept for reuse does not.
    double heapInUseMiB = 0;
    qsizetype widgets = 0;

    [[nodiscard]] static Snapshot Now()
    {
        Settle();
        const struct mallinfo2 heap = mallinfo2();
        return {static_cast<double>(OwnStatusKiB("VmHWM").value_or(0)) / 1024.0,
                static_cast<double>(OwnStatusKiB("VmRSS").value_or(0)) / 1024.0,
                static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0),
                QApplication::allWidgets().size()};
    }
};

// Throws until the match is over, then starts the next one: every press a
// player would make, each followed by the paint it causes.
[[nodiscard]] int PlayMatches(BoardRig& rig, int matches)
{
    QPushButton& throwButton = rig.Button(ui::board::kThrowButton);
    QPushButton& restartButton = rig.Button(ui::board::kNewMatchButton);
    int throws = 0;
    for (int i = 0; i < matches; ++i) {
        while (throwButton.isEnabled()) {
            throwButton.click();
            Settle();
            ++throws;
        }
        restartButton.click();
        Settle();
    }
    return throws;
}

// "Instruções" on the board, then the window system's close button.
void OpenAndCloseInstructions(BoardRig& rig, int times)
{
    QPushButton& instructionsButton = rig.Button(ui::board::kInstructionsButton);
    for (int i = 0; i < times; ++i) {
        instructionsButton.click();
        Settle();
        rig.windows().Instructions().close();
        Settle();
    }
}

void PrintGrowth(const char* what, const Snapshot& from, const Snapshot& to)
{
    std::printf("  %-27s peak %+6.2f MiB (%.1f to %.1f), resident %+6.2f, heap in use %+6.2f,"
                " live widgets %lld to %lld\n",
                what, to.peakMiB - from.peakMiB, from.peakMiB, to.peakMiB,
                to.residentMiB - from.residentMiB, to.heapInUseMiB - from.heapInUseMiB,
                static_cast<long long>(from.widgets), static_cast<long long>(to.widgets));
}

int Run()
{
    BoardRig rig;
    const Snapshot start = Snapshot::Now();
    (void)PlayMatches(rig, kWarmUpMatches);
    OpenAndCloseInstructions(rig, kWarmUpOpenings);
    const Snapshot warm = Snapshot::Now();

    const int throws = PlayMatches(rig, kMatches);
    const Snapshot played = Snapshot::Now();
    OpenAndCloseInstructions(rig, kInstructionsOpenings);
    const Snapshot end = Snapshot::Now();

    std::printf("\nSoak, %s: after a warm-up of %d matches and %d openings of the instructions\n",
                QGuiApplication::platformName().toUtf8().constData(), kWarmUpMatches,
                kWarmUpOpenings);
    PrintGrowth("matches", warm, played);
    std::printf("    (%d matches, %d throws through the board's buttons)\n", kMatches, throws);
    PrintGrowth("instructions opened/closed", played, end);
    std::printf("    (%d times through \"Instruções\" and close)\n", kInstructionsOpenings);
    std::printf("  peak memory growth after the warm-up: %+.2f MiB (target: under %.0f MiB)\n",
                end.peakMiB - warm.peakMiB, kTargetGrowthMiB);
    std::printf("  live widgets: %lld at the start, %lld at the end (%s)\n",
                static_cast<long long>(start.widgets), static_cast<long long>(end.widgets),
                start.widgets == end.widgets ? "back to the start" : "NOT back to the start");
    return 0;
}

} // namespace
} // namespace tarvelo::bench

int main(int argc, char** argv)
{
    const tarvelo::bench::BenchApplication app(argc, argv);
    return tarvelo::bench::Run();
}
