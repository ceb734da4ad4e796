// How every field of the lab reads a count, on every front end: digits, with
// a space between the thousands allowed ("1 000 000"), spaces around it
// ignored; nothing else is a count. What was typed is never changed: a
// field that does not hold a count is refused by a sentence saying what is
// wrong with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tarvelo::ui {

// A field that takes a count: its name as the refusals say it, and the
// counts it takes.
struct CountField {
    std::string_view name;
    std::uint64_t fewest = 0;
    std::uint64_t most = 0;
};

// The count the text holds, or why it holds none.
[[nodiscard]] std::variant<std::uint64_t, std::string> ReadCount(std::string_view text, const CountField& field);

} // namespace tarvelo::ui
