/*
 * Tries every pile size in the range with every pair of gains, works out the exact odds of each
 * rule and keeps the first few in order of fairness. All candidates are gathered before sorting,
 * so the work depends on the range and not on how many are asked for.
 */
#include "lab/fairest_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

namespace tarvelo::lab {

std::vector<RankedRule> FairestRules(const RuleSearch& search, std::size_t count)
{
    if (search.smallestPile < 1 || search.largestPile > kLargestRulePile ||
        search.smallestPile > search.largestPile || !WithinOfferedRules(search.around))
        throw std::invalid_argument("FairestRules: range or rule out of range");

    std::vector<RankedRule> ranked;
    for (int pile = search.smallestPile; pile <= search.largestPile; ++pile) {
        for (int firstGain = 1; firstGain <= kLargestRuleGain; ++firstGain) {
            for (int secondGain = 1; secondGain <= kLargestRuleGain; ++secondGain) {
                GameRule rule = search.around;
                rule.pileChips = pile;
                rule.firstGain = firstGain;
                rule.secondGain = secondGain;
                RuleOdds odds = AnalyseRule(rule);
                // Draws stay out of the gap: chances of 0.45 and 0.40 give 0.05. The gap and the
                // fairness test are taken before the fractions are moved out of `odds`.
                const double gap = std::abs(odds.player1Wins.Value() - odds.player2Wins.Value());
                const bool fair = odds.ExactlyFair();
                ranked.push_back({rule, std::move(odds.player1Wins), std::move(odds.player2Wins), fair, gap});
            }
        }
    }
    const auto order = [&](const RankedRule& rule) {
        // False sorts before true, hence the negation. Pile and gains come last to settle ties, as
        // no two candidates share all three: around a pile of 30, an equal gap puts 28 before 32.
        return std::tuple(!rule.exactlyFair, rule.gap, std::abs(rule.rule.pileChips - search.around.pileChips),
                          rule.rule.pileChips, rule.rule.firstGain, rule.rule.secondGain);
    };
    // A count beyond the candidates keeps them all, and 0 gives an empty list.
    const std::size_t kept = std::min(count, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(kept), ranked.end(),
                      [&](const RankedRule& a, const RankedRule& b) { return order(a) < order(b); });
    ranked.resize(kept);
    return ranked;
}

} // namespace tarvelo::lab
