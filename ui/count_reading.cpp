/*
 * Reads a typed count in three stages: the outer spaces are trimmed, the rest is split into digits
 * and the lengths of their groups, and then the grouping and the range are checked. The first
 * stage that fails returns its sentence, so the value is computed only from well-grouped digits.
 */
#include "ui/count_reading.h"

#include "core/texts.h"
#include "core/results.h"

#include <vector>

namespace tarvelo::ui {
namespace {

// The spaces a thousands group may be set off by: the plain one, and the
// no-break ones a number copied from a page or a spreadsheet carries.
constexpr std::string_view kSpaces[] = {" ", "\u00A0", "\u202F"};

// Gives the space's length in bytes, not characters, since in UTF-8 the three take 1, 2 and 3
// bytes; 0 means no space there. The position must not lie past the text's end, or substr throws.
std::size_t SpaceAt(std::string_view text, std::size_t at)
{
    for (const std::string_view space : kSpaces) {
        if (text.substr(at).starts_with(space))
            return space.size();
    }
    return 0;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && SpaceAt(text, 0) > 0)
        text.remove_prefix(SpaceAt(text, 0));
    // Goes round until a whole pass removes nothing, because different kinds of space may be mixed
    // at the end.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view space : kSpaces) {
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

} // namespace

std::variant<std::uint64_t, std::string> ReadCount(std::string_view typed, const CountField& field)
{
    const std::string name = Text(field.name);
    const std::string_view text = Trimmed(typed);
    if (text.empty())
        return Filled(Text("Falta o número em «{field}»."), {{"field", name}});
    // The digits, in the groups the spaces set off.
    std::vector<std::size_t> groups{0};
    std::string digits;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t space = SpaceAt(text, at); space > 0) {
            if (groups.back() == 0)
                break; // two spaces in a row: refused below as a grouping
            groups.push_back(0);
            at += space;
            continue;
        }
        const char c = text[at];
        if (c < '0' || c > '9')
            return Filled(Text("Em «{field}» só entram algarismos, com um espaço entre os milhares (como em 10 000): "
                               "«{typed}» não é um número inteiro."),
                          {{"field", name}, {"typed", typed}});
        digits += c;
        ++groups.back();
        ++at;
    }
    // "10 000" gives groups of 2 and 3 and passes; "1 00" gives 1 and 2 and is refused. "10000" is
    // a single group, which needs no grouping at all.
    bool grouped = groups.front() >= 1 && groups.front() <= 3;
    for (std::size_t i = 1; i < groups.size(); ++i)
        grouped = grouped && groups[i] == 3;
    if (groups.size() > 1 && !grouped)
        return Filled(Text("Em «{field}» os espaços separam os milhares, de três em três algarismos (como em "
                           "10 000): «{typed}»."),
                      {{"field", name}, {"typed", typed}});
    const std::string range =
        Filled(Text("Em «{field}» escreva de {fewest} a {most}."),
               {{"field", name}, {"fewest", FormatNumber(static_cast<std::int64_t>(field.fewest))},
                {"most", FormatNumber(static_cast<std::int64_t>(field.most))}});
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so the value can neither pass the limit nor overflow, however
        // many digits are typed. With a most of 1000, "1001" stops at its last digit: 100 > (1000
        // - 1) / 10 = 99.
        if (digit > field.most || value > (field.most - digit) / 10)
            return range;
        value = value * 10 + digit;
    }
    if (value < field.fewest)
        return range;
    return value;
}

} // namespace tarvelo::ui
