/*
 * Puts a rule and its fairness into whole sentences by choosing a catalogue text and filling its
 * placeholders. Both functions depend on their arguments alone.
 */
#include "ui/rule_texts.h"

#include "ui/percent_text.h"

#include <vector>

namespace tarvelo::ui {

// Exact fairness is settled first, and then one share stands for both players. Draws are tested on
// the exact numerator, so even a chance too small to show in the percentage gets the sentence that
// names them.
std::string FairnessSentence(const lab::BigFraction& player1, const lab::BigFraction& player2,
                             const lab::BigFraction& draws, bool exactlyFair, std::string_view decimalSeparator)
{
    const auto percent = [&](const lab::BigFraction& fraction) { return PercentText(fraction.Value(), decimalSeparator); };
    if (exactlyFair)
        return Filled(Text(kExactlyFair), {{"percentagem", percent(player1)}});
    if (draws.numerator.IsZero())
        return Filled(Text(kNotFair), {{"p1", percent(player1)}, {"p2", percent(player2)}});
    return Filled(Text(kNotFairWithDraws),
                  {{"p1", percent(player1)}, {"p2", percent(player2)}, {"empates", percent(draws)}});
}

std::string RuleText(const GameRule& rule)
{
    std::vector<std::string> differences;
    for (int difference = 0; difference <= kLargestDifference; ++difference)
        if (rule.FirstPlayerTakes(difference))
            differences.push_back(std::to_string(difference));
    std::string listed = Text(kNoDifference);
    if (differences.size() == 1)
        listed = differences.front();
    if (differences.size() > 1) {
        std::string list = differences.front();
        // Joins all but the last with commas, since the catalogue's text supplies the final "e":
        // for 0, 1 and 2 the list is "0, 1" and the last "2", giving "0, 1 e 2".
        for (std::size_t i = 1; i + 1 < differences.size(); ++i)
            list += ", " + differences[i];
        listed = Filled(Text(kDifferencesJoined), {{"lista", list}, {"ultima", differences.back()}});
    }
    return Filled(Text(rule.reserve ? kRuleWithReserve : kRuleWithoutReserve),
                  {{"fichas", std::to_string(rule.pileChips)},
                   {"diferencas", listed},
                   {"ganho1", std::to_string(rule.firstGain)},
                   {"ganho2", std::to_string(rule.secondGain)}});
}

} // namespace tarvelo::ui
