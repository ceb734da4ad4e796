/*
 * Keeps a RuleChoice in step with what is typed and pressed. A changed field, difference or
 * reserve goes through Read, which drops every earlier finding and works out the odds anew;
 * simulating and searching for the fairest rules only add findings to the rule already read. The
 * two public functions return whether the name was one of theirs, so a caller can offer the event
 * elsewhere.
 */
#include "ui/rule_choice.h"

#include "ui/count_reading.h"
#include "ui/lab_view.h"
#include "ui/rule_names.h"
#include "ui/rule_texts.h"

#include <tuple>
#include <utility>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;

// How many of the fairest rules the section lists: as many as a projected
// table shows at once.
constexpr std::size_t kFairestListed = 5;

constexpr CountField kPileField{kRulePileName, kSmallestLabPile, kLargestRulePile};
constexpr CountField kFirstGainField{kRuleFirstGainName, 1, kLargestRuleGain};
constexpr CountField kSecondGainField{kRuleSecondGainName, 1, kLargestRuleGain};

// The fields and the choices read into a rule, and its odds worked out;
// what was found for the rule before is dropped.
void Read(RuleChoice& choice)
{
    // Dropped before the fields are read, so that the early return on a refusal leaves no findings
    // of the former rule beside the error sentence.
    choice.run.reset();
    choice.fairest.clear();
    choice.odds.reset();
    GameRule rule;
    rule.firstPlayerDifferences = choice.differences;
    rule.reserve = choice.reserve;
    // Each tuple ties a typed text to its limits and to the member of the rule it fills. The first
    // refusal ends the reading, so with a bad pile and a bad gain only the pile's sentence is
    // kept.
    for (const auto& [text, field, part] : {std::tuple{&choice.fields.pile, &kPileField, &rule.pileChips},
                                            {&choice.fields.firstGain, &kFirstGainField, &rule.firstGain},
                                            {&choice.fields.secondGain, &kSecondGainField, &rule.secondGain}}) {
        const auto count = ReadCount(*text, *field);
        if (const auto* refusal = std::get_if<std::string>(&count)) {
            choice.read = *refusal;
            return;
        }
        *part = static_cast<int>(std::get<std::uint64_t>(count));
    }
    // Reached only with all three counts accepted, so odds are present only beside a rule.
    choice.read = rule;
    choice.odds = lab::AnalyseRule(rule);
}

void Simulate(RuleChoice& choice, std::string_view seedText)
{
    const auto* rule = std::get_if<GameRule>(&choice.read);
    const auto seed = ReadCount(seedText, kSeedField);
    // Without a readable rule and seed nothing runs, and an earlier run stays; it still belongs to
    // the current rule, since Read drops it on any change.
    if (!rule || !std::holds_alternative<std::uint64_t>(seed))
        return;
    // A small run on the thread that draws: it takes a few milliseconds.
    auto tally = lab::SimulateRule(
        {.rule = *rule, .matches = kRuleSimulatedMatches, .seed = std::get<std::uint64_t>(seed), .threads = 1,
         .cancel = nullptr});
    if (tally)
        choice.run = RuleRun{std::get<std::uint64_t>(seed), std::move(*tally)};
}

} // namespace

RuleChoice GameRuleChoice()
{
    // A fresh RuleChoice already holds a rule but no odds; Read fills them in.
    RuleChoice choice;
    Read(choice);
    return choice;
}

bool PressRuleButton(RuleChoice& choice, std::string_view button, std::string_view seed)
{
    for (int difference = 0; difference <= kLargestDifference; ++difference) {
        if (button == names::kRuleDifference[difference]) {
            // Flips one bit, so a second press undoes the first: with bits 0, 1 and 2 set,
            // pressing difference 1 leaves 0 and 2.
            choice.differences = static_cast<DifferenceSet>(choice.differences ^ (1u << difference));
            Read(choice);
            return true;
        }
    }
    if (button == names::kRuleReserve) {
        choice.reserve = !choice.reserve;
        Read(choice);
    } else if (button == names::kRuleOfTheGame) {
        // Replaces the whole choice, typed fields and findings included.
        choice = GameRuleChoice();
    } else if (button == names::kRuleRun) {
        Simulate(choice, seed);
    } else if (button == names::kRuleFindFairest) {
        if (const auto* rule = std::get_if<GameRule>(&choice.read))
            choice.fairest = lab::FairestRules({.around = *rule, .smallestPile = kSmallestLabPile,
                                                .largestPile = kLargestRulePile},
                                               kFairestListed);
    } else {
        return false;
    }
    // True also when the press changed nothing, as when the fields hold no valid rule.
    return true;
}

bool EditRuleField(RuleChoice& choice, std::string_view field, std::string_view text)
{
    for (const auto& [name, typed] : {std::pair{names::kRulePile, &choice.fields.pile},
                                      {names::kRuleFirstGain, &choice.fields.firstGain},
                                      {names::kRuleSecondGain, &choice.fields.secondGain}}) {
        if (field != name)
            continue;
        // The same text set again must not count as an edit, or it would throw away the run and
        // the fairest rules.
        if (*typed != text) {
            *typed = std::string(text);
            Read(choice);
        }
        return true;
    }
    return false;
}

} // namespace tarvelo::ui
