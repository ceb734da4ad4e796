// A whole sentence with named placeholders ("{partidas}") filled in: the
// lab's newer sections keep their texts whole, so another language can put
// the words in its own order around the figures.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tarvelo::ui {

using Placeholder = std::pair<std::string_view, std::string>;

// Every "{name}" in `text` replaced by its value; a name not given stays as
// it is written, so a missing figure shows rather than vanishes.
[[nodiscard]] std::string Filled(std::string_view text, std::initializer_list<Placeholder> values = {});

} // namespace tarvelo::ui
