// Figures for one press of "Lançar dados" on the board: the handler and the
// painting of what it changed, over many throws, as a median and a tail.
#include "bench/board_rig.h"
#include "bench/percentiles.h"
#include "ui/board_layout.h"

#include <QPushButton>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace tarvelo::bench {
namespace {

enum class Repaint {
    AsEventLoop, // the update events the handler posted, as the event loop delivers them
    WholeBoard,  // every control of the board painted again, the worst case
};

void BM_Throw(benchmark::State& state, Repaint repaint)
{
    BoardRig rig;
    QWidget& window = rig.window();
    QPushButton& throwButton = rig.Button(ui::board::kThrowButton);
    QPushButton& restartButton = rig.Button(ui::board::kNewMatchButton);
    const auto paint = [&] {
        if (repaint == Repaint::WholeBoard)
            window.repaint();
        QCoreApplication::sendPostedEvents();
    };

    std::vector<double> microseconds;
    microseconds.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        throwButton.click();
        paint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(took.count());
        microseconds.push_back(took.count() * 1e6);
        // The next match starts off the clock, as a player's own press would.
        if (restartButton.isEnabled()) {
            restartButton.click();
            paint();
        }
    }
    state.counters["p50_us"] = Median(microseconds);
    state.counters["p99_us"] = Quantile(microseconds, 0.99);
    state.counters["max_us"] = Quantile(microseconds, 1);
}

// Over 400 matches: enough throws for a steady 99th percentile.
constexpr benchmark::IterationCount kThrows = 10'000;

BENCHMARK_CAPTURE(BM_Throw, event_loop_paint, Repaint::AsEventLoop)
    ->Iterations(kThrows)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Throw, whole_board_repaint, Repaint::WholeBoard)
    ->Iterations(kThrows)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvelo::bench

int main(int argc, char** argv)
{
    const tarvelo::bench::BenchApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
