/*
 * Parses the option values strictly: a text gives either its value in full or a refusal that
 * quotes it. The four readers share Within, which reads one number and checks its range, and add
 * the splitting and the rules between the parts.
 */
#include "cli/rule_options.h"

#include "cli/argument_text.h"
#include "cli/said.h"

#include <QStringList>

#include <optional>
#include <string>

namespace tarvelo::cli {
namespace {

// A small whole number in plain digits from `least` to `most`.
std::optional<int> Within(const QString& text, int least, int most)
{
    // Three digits at most, so the value below stays under 1000 and cannot overflow; 0012 is
    // refused for its length, while 012 reads as 12.
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        // Only ASCII digits pass, so signs, spaces and other scripts' digits are refused.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value < least || value > most)
        return std::nullopt;
    return value;
}

} // namespace

std::variant<int, QString> ReadPile(const QString& text)
{
    if (const auto pile = Within(text, 1, kLargestRulePile))
        return *pile;
    return Said(Filled(Text("--fichas pede um número de fichas de 1 a {most}, não {value}"),
                       {{"most", std::to_string(kLargestRulePile)}, {"value", Std(Quoted(text))}}));
}

std::variant<DifferenceSet, QString> ReadDifferences(const QString& text)
{
    // Built before the parsing, since any bad part returns the same line.
    const QString refusal = Said(Filled(Text("--diferencas pede diferenças de 0 a {most}, cada uma uma vez, separadas "
                                             "por vírgulas (ou \"nenhuma\"), não {value}"),
                                        {{"most", std::to_string(kLargestDifference)}, {"value", Std(Quoted(text))}}));
    // The word stands for the empty set, with no bit raised; an empty text is refused instead, as
    // split gives one empty part.
    if (text == QLatin1String("nenhuma"))
        return DifferenceSet{0};
    DifferenceSet differences = 0;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const auto difference = Within(part, 0, kLargestDifference);
        // Bit n stands for difference n: 0,1 raises bits 0 and 1 and gives 3. A bit already raised
        // means a repeated number, so 1,1 is refused.
        if (!difference || (differences >> *difference) & 1u)
            return refusal;
        differences = static_cast<DifferenceSet>(differences | (1u << *difference));
    }
    return differences;
}

std::variant<std::pair<int, int>, QString> ReadGains(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() == 2) {
        const auto first = Within(parts[0], 1, kLargestRuleGain);
        const auto second = Within(parts[1], 1, kLargestRuleGain);
        if (first && second)
            return std::pair{*first, *second};
    }
    return Said(Filled(Text("--ganhos pede as fichas que o 1º e o 2º jogador levam por lançamento, de 1 a {most}, "
                            "separadas por uma vírgula (como 1,2), não {value}"),
                       {{"most", std::to_string(kLargestRuleGain)}, {"value", Std(Quoted(text))}}));
}

std::variant<std::pair<int, int>, QString> ReadPileRange(const QString& text)
{
    // A reversed range such as 60-10 is refused, while 10-10 is one pile; -5-10 splits into three
    // parts and fails the count.
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() == 2) {
        const auto smallest = Within(parts[0], 1, kLargestRulePile);
        const auto largest = Within(parts[1], 1, kLargestRulePile);
        if (smallest && largest && *smallest <= *largest)
            return std::pair{*smallest, *largest};
    }
    return Said(Filled(Text("--regras-justas pede as fichas de uma pilha, da menor à maior, de 1 a {most} (como "
                            "10-60), não {value}"),
                       {{"most", std::to_string(kLargestRulePile)}, {"value", Std(Quoted(text))}}));
}

} // namespace tarvelo::cli
