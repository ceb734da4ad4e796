// Figures for the game core: one throw, one whole match, the results texts,
// the exact odds, and the simulation on one core and on all of them beside
// the whole match it repeats.
#include "core/dice.h"
#include "lab/match_odds.h"
#include "core/results.h"
#include "lab/simulation.h"
#include "core/throw_dice.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace tarvelo {
namespace {

void BM_ThrowDice(benchmark::State& state)
{
    RandomDice dice(1);
    Session session;
    for (auto _ : state) {
        const auto result = ThrowDice(session, dice);
        benchmark::DoNotOptimize(result);
        // A new match starts when one ends; the reset is cheap beside the
        // pause and resume that leaving it out of the figure would cost.
        if (result->matchOver)
            ResetMatch(session);
    }
}
BENCHMARK(BM_ThrowDice);

using Clock = std::chrono::steady_clock;

// Processor time of the whole process, every thread's included: what a
// match costs however busy the machine is with other work.
double ProcessNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// What the simulation figures are set beside, from the runs of this same
// process: the processor time of a bare whole match, and the wall time of
// a simulated match on one core.
double wholeMatchNanoseconds = 0;
double oneCoreSimulationNanoseconds = 0;

double NanosecondsEach(Clock::duration elapsed, double count)
{
    return std::chrono::duration<double, std::nano>(elapsed).count() / count;
}

void BM_WholeMatch(benchmark::State& state)
{
    RandomDice dice(1);
    Session session;
    const double start = ProcessNanoseconds();
    for (auto _ : state) {
        ResetMatch(session);
        std::optional<ThrowResult> result;
        do {
            result = ThrowDice(session, dice);
        } while (!result->matchOver);
        benchmark::DoNotOptimize(session);
    }
    // The framework calls this until it has enough iterations; the last
    // call is the figure it prints.
    wholeMatchNanoseconds = (ProcessNanoseconds() - start) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeMatch);

// Counters: matches per second (wall clock), cost_vs_match (the processor
// time of a simulated match, all threads counted, over the bare whole match
// above: 1.00 means the loop, the blocks and the threads add nothing) and,
// on all cores, scaling (matches per second over the one-core run's).
void BM_Simulate(benchmark::State& state)
{
    const auto threads = static_cast<unsigned>(state.range(0));
    const std::uint64_t matches = threads * 4 * lab::kSimulationBlock; // four blocks for each thread
    const auto start = Clock::now();
    const double processStart = ProcessNanoseconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(lab::Simulate({.matches = matches, .seed = 1, .threads = threads, .checkpoints = {},
                                           .cancel = nullptr, .progress = {}}));
    const double simulated = static_cast<double>(matches * state.iterations());
    const double wallEach = NanosecondsEach(Clock::now() - start, simulated);
    const double processorEach = (ProcessNanoseconds() - processStart) / simulated;
    if (threads == 1)
        oneCoreSimulationNanoseconds = wallEach;
    state.counters["matches_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    if (wholeMatchNanoseconds > 0)
        state.counters["cost_vs_match"] = processorEach / wholeMatchNanoseconds;
    if (threads > 1 && oneCoreSimulationNanoseconds > 0)
        state.counters["scaling"] = oneCoreSimulationNanoseconds / wallEach;
}
BENCHMARK(BM_Simulate)->Arg(1)->Arg(std::max(1u, std::thread::hardware_concurrency()))
    ->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_AnalyseMatch(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(lab::AnalyseMatch());
}
BENCHMARK(BM_AnalyseMatch)->Unit(benchmark::kMicrosecond);

void BM_BuildResults(benchmark::State& state)
{
    Session session;
    StartSession(session, "Ana Gonçalves", "Rui");
    session.tally = {7, 1, 6};
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildResults(session, ","));
}
BENCHMARK(BM_BuildResults);

} // namespace
} // namespace tarvelo

BENCHMARK_MAIN();
