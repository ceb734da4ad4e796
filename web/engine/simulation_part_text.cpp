/*
 * Writes a part of a simulation as one line of numbers and reads such lines back. PartText and
 * PartsFromText both walk the tally through EachNumber, so its order is set in one place; the
 * blocks before it and the running wins after it are ordered by hand in each. A NumberReader takes
 * one line apart, and what doesn't fit throws.
 */
#include "web/engine/simulation_part_text.h"

#include <cstdint>
#include <stdexcept>

namespace tarvelo::web {
namespace {

// The tally's numbers in the order they are written.
template <typename Tally, typename Visit>
void EachNumber(Tally& tally, Visit visit)
{
    // Reordering these changes the text itself, so the writing and the reading engine must be
    // built from the same order. The writer's visitor takes copies, the reader's takes references
    // and fills them in.
    visit(tally.matches);
    visit(tally.player1Wins);
    visit(tally.player2Wins);
    visit(tally.throws);
    visit(tally.reserveHandedOut);
    for (auto& matches : tally.matchesByThrows)
        visit(matches);
}

// Holds pointers into the line's characters, which must outlive it.
class NumberReader {
public:
    explicit NumberReader(std::string_view line) : at_(line.data()), end_(line.data() + line.size()) {}

    [[nodiscard]] bool AtEnd() const { return at_ == end_; }

    // Digits up to the next space or the line's end; the engine wrote
    // them, so none can overflow.
    std::uint64_t Next()
    {
        const char* digit = at_;
        std::uint64_t number = 0;
        for (; digit != end_ && *digit >= '0' && *digit <= '9'; ++digit)
            number = number * 10 + static_cast<std::uint64_t>(*digit - '0');
        // With no digit at all the line is too short, blank or has two spaces in a row.
        if (digit == at_ || (digit != end_ && *digit != ' '))
            throw std::invalid_argument("PartsFromText: not a part of a simulation");
        at_ = digit == end_ ? digit : digit + 1;
        return number;
    }

private:
    const char* at_;
    const char* end_;
};

} // namespace

std::string PartText(const lab::SimulationPart& part)
{
    std::string line = std::to_string(part.blocks.first) + ' ' + std::to_string(part.blocks.end);
    const auto write = [&](std::uint64_t number) { line += ' ' + std::to_string(number); };
    EachNumber(part.tally, write);
    // Their count is not written: they run to the line's end.
    for (const std::uint64_t wins : part.checkpointWins)
        write(wins);
    return line + '\n';
}

std::vector<lab::SimulationPart> PartsFromText(std::string_view text)
{
    std::vector<lab::SimulationPart> parts;
    while (!text.empty()) {
        const auto lineEnd = text.find('\n');
        if (lineEnd == std::string_view::npos)
            throw std::invalid_argument("PartsFromText: a part's line is cut short");
        NumberReader numbers(text.substr(0, lineEnd));
        // Moves the view only; the reader's pointers into the characters stay good.
        text.remove_prefix(lineEnd + 1);
        lab::SimulationPart& part = parts.emplace_back();
        part.blocks.first = numbers.Next();
        part.blocks.end = numbers.Next();
        EachNumber(part.tally, [&](std::uint64_t& number) { number = numbers.Next(); });
        // Whatever is left after the tally is running wins, possibly none.
        while (!numbers.AtEnd())
            part.checkpointWins.push_back(numbers.Next());
    }
    return parts;
}

} // namespace tarvelo::web
