// Figures for the game core and the lab: one throw, one whole match, the
// results texts, the exact odds (the game's rule's beside the largest rule
// the lab offers), and the simulation on one core and on all
// of them beside the reference loop of the same rules.
#include "bench/reference_loop.h"
#include "core/dice.h"
#include "core/results.h"
#include "core/throw_dice.h"
#include "lab/match_odds.h"
#include "lab/rule_odds.h"
#include "lab/simulation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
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
// process: the processor time of a whole match thrown through ThrowDice,
// and the wall time of a simulated match on one core.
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
        while (!ThrowDice(session, dice)->matchOver) {
        }
        benchmark::DoNotOptimize(session);
    }
    // The framework calls this until it has enough iterations; the last
    // call is the figure it prints.
    wholeMatchNanoseconds = (ProcessNanoseconds() - start) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeMatch);

// The matches per second of the reference loop (bench/reference_loop.h)
// by thread count, from its run just before the simulation's.
std::map<unsigned, double> referenceMatchesPerSecond;

std::uint64_t RunMatches(unsigned threads)
{
    return threads * 4 * lab::kSimulationBlock; // four blocks for each thread
}

// The tightest loop of the same rules, with the same dice: what the
// simulation could reach at best. Counters: matches per second and, on all
// cores, per_core (matches per second over the thread count times the
// one-thread run's: 1.00 is perfect scaling).
void BM_Reference(benchmark::State& state)
{
    const auto threads = static_cast<unsigned>(state.range(0));
    const std::uint64_t matches = RunMatches(threads);
    const auto start = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::PlayReference(matches, 1, threads));
    const double played = static_cast<double>(matches * state.iterations());
    const double perSecond = 1e9 / NanosecondsEach(Clock::now() - start, played);
    referenceMatchesPerSecond[threads] = perSecond;
    state.counters["matches_per_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    // How far the machine lets even the tightest loop scale: the bound for
    // the simulation's per_core below.
    if (threads > 1 && referenceMatchesPerSecond.contains(1))
        state.counters["per_core"] = perSecond / referenceMatchesPerSecond[1] / threads;
}

// Counters: matches per second (wall clock); vs_reference, the figure that
// matters: matches per second over the reference loop's on as many threads
// (absolute numbers vary with the machine); same_tally, 1 when the
// simulation and the reference loop count the same wins, throws and
// reserves; cost_vs_match, the processor time of a simulated match, all
// threads counted, over a whole match thrown through ThrowDice; and on all
// cores scaling (matches per second over the one-core run's) and per_core
// (scaling over the thread count: 1.00 is perfect).
void BM_Simulate(benchmark::State& state)
{
    const auto threads = static_cast<unsigned>(state.range(0));
    const std::uint64_t matches = RunMatches(threads);
    const lab::SimulationRequest request{.matches = matches, .seed = 1, .threads = threads, .checkpoints = {},
                                         .cancel = nullptr, .progress = {}};
    const auto start = Clock::now();
    const double processStart = ProcessNanoseconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(lab::Simulate(request));
    const double simulated = static_cast<double>(matches * state.iterations());
    const double wallEach = NanosecondsEach(Clock::now() - start, simulated);
    const double processorEach = (ProcessNanoseconds() - processStart) / simulated;
    if (threads == 1)
        oneCoreSimulationNanoseconds = wallEach;
    state.counters["matches_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    if (const auto reference = referenceMatchesPerSecond.find(threads); reference != referenceMatchesPerSecond.end())
        state.counters["vs_reference"] = 1e9 / wallEach / reference->second;
    state.counters["same_tally"] = lab::Simulate(request)->tally == bench::PlayReference(matches, 1, threads);
    if (wholeMatchNanoseconds > 0)
        state.counters["cost_vs_match"] = processorEach / wholeMatchNanoseconds;
    if (threads > 1 && oneCoreSimulationNanoseconds > 0) {
        state.counters["scaling"] = oneCoreSimulationNanoseconds / wallEach;
        state.counters["per_core"] = oneCoreSimulationNanoseconds / wallEach / threads;
    }
}

// Each simulation right after the reference loop on as many threads, so
// both meet the machine in the same state.
const unsigned kAllCores = std::max(1u, std::thread::hardware_concurrency());
BENCHMARK(BM_Reference)->Arg(1)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Simulate)->Arg(1)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference)->Arg(kAllCores)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Simulate)->Arg(kAllCores)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_AnalyseMatch(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(lab::AnalyseMatch());
}
BENCHMARK(BM_AnalyseMatch)->Unit(benchmark::kMicrosecond);

// The exact odds of the game's rule and of the largest rule the lab offers,
// each worked out as any rule is, in turn in every iteration so both meet
// the machine alike; the ratio is the figure.
void BM_AnalyseLargestRule(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration game{};
    Clock::duration largest{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(lab::AnalyseRule(kGameRule));
        const auto between = Clock::now();
        benchmark::DoNotOptimize(lab::AnalyseRule(kLargestRule));
        game += between - start;
        largest += Clock::now() - between;
    }
    const auto microseconds = [&](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["game_rule_us"] = microseconds(game);
    state.counters["largest_rule_us"] = microseconds(largest);
    state.counters["vs_game_rule"] = microseconds(largest) / microseconds(game);
}
BENCHMARK(BM_AnalyseLargestRule)->Unit(benchmark::kMicrosecond);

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
