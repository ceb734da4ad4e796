// Figures for the game core: one throw, one whole match, the results texts.
#include "core/dice.h"
#include "core/results.h"
#include "core/throw_dice.h"

#include <benchmark/benchmark.h>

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

void BM_WholeMatch(benchmark::State& state)
{
    RandomDice dice(1);
    Session session;
    for (auto _ : state) {
        ResetMatch(session);
        std::optional<ThrowResult> result;
        do {
            result = ThrowDice(session, dice);
        } while (!result->matchOver);
        benchmark::DoNotOptimize(session);
    }
}
BENCHMARK(BM_WholeMatch);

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
