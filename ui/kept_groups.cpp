/*
 * Writes the groups as lines of text and reads them back. Both ways depend on one order, matches,
 * wins, name: the name comes last because it may hold spaces, and the reader takes it as all that
 * is left after two words.
 */
#include "ui/kept_groups.h"

#include "core/results.h"
#include "ui/count_reading.h"
#include "ui/lab_view.h"

#include <algorithm>
#include <variant>

namespace tarvelo::ui {
namespace {

// Cuts the first word and one space after it off the front of the line. With no space left, the
// word is the whole line and the line ends up empty.
std::string_view Word(std::string_view& line)
{
    const std::size_t space = std::min(line.find(' '), line.size());
    const std::string_view word = line.substr(0, space);
    line.remove_prefix(std::min(space + 1, line.size()));
    return word;
}

} // namespace

std::string GroupsText(const std::vector<lab::GroupTally>& groups)
{
    std::string text;
    for (const lab::GroupTally& group : groups) {
        std::string name = group.name;
        std::replace_if(name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        text += FormatNumber(group.matches) + " " + FormatNumber(group.player1Wins) + " " + name + "\n";
    }
    return text;
}

std::vector<lab::GroupTally> GroupsOfText(std::string_view text)
{
    std::vector<lab::GroupTally> groups;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const auto matches = ReadCount(Word(line), {"", 0, kLargestCount});
        const auto* played = std::get_if<std::uint64_t>(&matches);
        // The matches just read are the upper limit for the wins, so "10 12 Grupo" is left out.
        // When the matches could not be read, their failed result is passed on; a count in wins
        // therefore means that played is set too.
        const auto wins = played ? ReadCount(Word(line), {"", 0, *played}) : matches;
        if (const auto* won = std::get_if<std::uint64_t>(&wins); won && !line.empty())
            groups.push_back({std::string(line), *played, *won});
    }
    return groups;
}

} // namespace tarvelo::ui
