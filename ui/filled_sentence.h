// A whole sentence with named placeholders ("{grupo}") filled in: the
// sentence stays one text, so that another language can order its words.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tarvelo::ui {

using Placeholder = std::pair<std::string_view, std::string>;

// Each "{name}" of the sentence replaced by its value; a placeholder given
// no value stays as written.
[[nodiscard]] std::string Filled(std::string_view sentence, std::initializer_list<Placeholder> values);

} // namespace tarvelo::ui
