// A player's name where it stands in a sentence (the lab's line on this
// game, what a screen reader hears after a throw). A name is whatever was
// typed: one ending in a right-to-left override would reverse the rest of
// the sentence, and a name of a hundred thousand letters would stretch the
// window until its controls leave the screen. The name prompts, the board
// and the results keep the name as typed; only sentences get this form.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvelo::ui {

// Characters of a name a sentence shows whole; a longer one is cut to one
// fewer and ends in "…".
inline constexpr std::size_t kLongestNameInSentence = 40;

// The name (UTF-8), cut short past kLongestNameInSentence characters, and
// isolated (U+2068 … U+2069, its own isolates balanced) when it holds
// anything that could reorder the words around it: a letter written right
// to left, a direction mark or override, a control character. A name of
// left-to-right scripts, digits and punctuation reads the same either way
// and is left as it is.
[[nodiscard]] std::string NameInSentence(std::string_view name);

} // namespace tarvelo::ui
