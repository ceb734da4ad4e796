// Many classes of one size, as if each had played its matches: how far
// their shares of the first player's wins scatter, the exact distribution
// of a class's wins beside them, and how many of them would have taken the
// game for fair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvelo::lab {

struct ClassSpread {
    std::uint64_t classes = 0;
    std::uint64_t matchesPerClass = 0;
    std::uint64_t seed = 0;
    // The first player's wins in each class, in the run's order.
    std::vector<std::uint64_t> wins;
    friend bool operator==(const ClassSpread&, const ClassSpread&) = default;
};

// The classes play one simulation's run with this seed, one after the
// other: the first class its first matches, and so on, so a class's
// matches are those `--simular` plays with the same seed. Neither count
// may be 0.
[[nodiscard]] ClassSpread SimulateClasses(std::uint64_t classes, std::uint64_t matchesPerClass, std::uint64_t seed);

// The chance of each number of wins, 0 to `matches`, when every match is
// won with `chance` on its own: the binomial distribution.
[[nodiscard]] std::vector<double> WinsDistribution(std::uint64_t matches, double chance);

// The classes whose 95 % interval holds 50 %: that would have found the
// game fair.
[[nodiscard]] std::uint64_t ClassesFindingFair(const ClassSpread& spread);
// The chance that one class finds it fair, from the distribution of its
// wins.
[[nodiscard]] double ChanceOfFindingFair(const std::vector<double>& distribution);

// One bar of a histogram of classes: the wins from `fewest` to `most`, the
// classes that had them and the exact chance of them.
struct WinsBar {
    std::uint64_t fewest = 0;
    std::uint64_t most = 0;
    std::uint64_t classes = 0;
    double exact = 0;
    friend bool operator==(const WinsBar&, const WinsBar&) = default;
};

// At most `mostBars` bars of equally many consecutive win counts, over
// every count a class had, nearly all of the exact distribution (what lies
// outside it is under a thousandth), half the matches and `alsoShown` (the
// class's own wins, say).
[[nodiscard]] std::vector<WinsBar> WinsBars(const ClassSpread& spread, const std::vector<double>& distribution,
                                            std::optional<std::uint64_t> alsoShown, std::size_t mostBars);

} // namespace tarvelo::lab
