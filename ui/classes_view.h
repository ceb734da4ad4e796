// The lab's many classes of the class's size as sections of the lab's
// view: their fields, how their shares scatter, how many would have found
// the game fair, and their histogram beside the exact distribution, as a
// picture and as a table.
#pragma once

#include "ui/count_reading.h"
#include "ui/lab_view.h"

#include <cstdint>
#include <string_view>

namespace tarvelo::ui {

// The most classes, and the most matches in each, the lab plays at the
// press of a button: a million matches at most.
inline constexpr std::uint64_t kMostClasses = 1000;
inline constexpr std::uint64_t kMostMatchesPerClass = 1000;

// The class the many classes are set beside: the groups pooled, or the
// class's matches and its first player's wins as typed while it has none.
[[nodiscard]] ClassTally OurClass(const LabFacts& facts);

// The classes and their size the fields ask for, or why they ask for none.
struct ClassesAsked {
    std::uint64_t classes = 0;
    std::uint64_t matches = 0;
    std::uint64_t seed = 0;
};
[[nodiscard]] std::variant<ClassesAsked, std::string> ReadClassesAsked(std::string_view classes,
                                                                     std::string_view matches,
                                                                     std::string_view seedText);

void AddManyClasses(LabView& view, const LabFacts& facts, std::string_view decimalSeparator);

} // namespace tarvelo::ui
