// The figures a seed gives, recorded once from this program's dice and
// checked in every build: the desktop's, and the page's WebAssembly under
// Node.js. A seed a teacher hands out must give the same dice and the same
// simulation everywhere; a change here breaks every seed handed out before.
// A plain program rather than a GoogleTest suite, so the WebAssembly build
// runs the very same checks.
#include "core/dice.h"
#include "lab/simulation.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using namespace tarvelo;

struct FirstFaces {
    std::uint64_t seed;
    const char* faces; // the first 40, in order
};
constexpr FirstFaces kFirstFaces[] = {
    {0, "4513563466111432524123246246661251666223"},
    {2026, "4256556562626535225312526163524422214134"},
    {9'007'199'254'740'991, "2615414553646543541262333262552136233124"}, // the largest seed the command line takes
};

struct BlockSeedOf {
    std::uint64_t runSeed;
    std::uint64_t block;
    std::uint64_t seed;
};
constexpr BlockSeedOf kBlockSeeds[] = {
    {2026, 0, 802'045'514'593'000'271},
    {2026, 1, 5'679'585'848'399'652'423},
    {2026, 61'035, 11'432'765'709'730'895'978u}, // the last block of 10^9 matches
};

// tarvelo --simular 1000000 --semente 2026
constexpr std::uint64_t kRunSeed = 2026;
constexpr lab::SimulationTally kRun{.matches = 1'000'000, .player1Wins = 480'158, .player2Wins = 519'842,
                                    .throws = 22'685'084, .reserveHandedOut = 250'109};

int failures = 0;

void Check(const std::string& what, const std::string& expected, const std::string& got)
{
    if (expected == got)
        return;
    ++failures;
    std::printf("%s: expected %s, got %s\n", what.c_str(), expected.c_str(), got.c_str());
}

std::string Faces(std::uint64_t seed, std::size_t count)
{
    RandomDice dice(seed);
    std::string faces;
    for (std::size_t i = 0; i < count; ++i)
        faces += static_cast<char>('0' + dice.Roll());
    return faces;
}

} // namespace

int main()
{
    for (const FirstFaces& c : kFirstFaces)
        Check("faces of seed " + std::to_string(c.seed), c.faces, Faces(c.seed, 40));
    for (const BlockSeedOf& c : kBlockSeeds)
        Check("seed of block " + std::to_string(c.block) + " of run " + std::to_string(c.runSeed),
              std::to_string(c.seed), std::to_string(lab::BlockSeed(c.runSeed, c.block)));

    const auto run = lab::Simulate({.matches = kRun.matches, .seed = kRunSeed, .threads = 0, .checkpoints = {},
                                    .cancel = nullptr, .progress = {}});
    const lab::SimulationTally tally = run ? run->tally : lab::SimulationTally{};
    const auto figures = [](const lab::SimulationTally& t) {
        return std::to_string(t.matches) + " matches, " + std::to_string(t.player1Wins) + " and " +
               std::to_string(t.player2Wins) + " wins, " + std::to_string(t.throws) + " throws, reserve " +
               std::to_string(t.reserveHandedOut);
    };
    Check("simulation of seed " + std::to_string(kRunSeed), figures(kRun), figures(tally));

    if (failures == 0)
        std::printf("every figure as recorded\n");
    return failures == 0 ? 0 : 1;
}
