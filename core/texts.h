// Every text the program shows, says, prints or writes comes through here,
// from the catalogues compiled into the program (po/*.po). A message's id is
// its Portuguese text, the program's own language, so a text is written once,
// where it is used:
//
//     Text("Lançar dados")
//     Filled(Text("Vitórias de {name}"), {{"name", player}})
//     Filled(PluralText("{count} ficha", "{count} fichas", n), {{"count", FormatNumber(n)}})
//
// To add a text: write it in one of these calls (xgettext finds Text,
// PluralText and TextId), run scripts/update-catalogues and translate the new
// entries in each po/*.po. A sentence is always one whole text with named
// placeholders, never glued from pieces, so each language orders its words.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvelo {

// The text in the chosen language; the id itself where the catalogue has no
// translation (so Portuguese always reads as written).
[[nodiscard]] std::string Text(std::string_view id);

// The form of a text that counts something, by the chosen language's plural
// rule: one id for one, another for the rest, as gettext's ngettext.
[[nodiscard]] std::string PluralText(std::string_view one, std::string_view many, std::uint64_t count);

// Marks a text to be translated where it is shown rather than where it is
// written, for the tables that hold ids: xgettext collects it, it returns
// the id unchanged, and its reader passes it to Text.
[[nodiscard]] constexpr std::string_view TextId(std::string_view id) { return id; }

// The text with each "{name}" replaced by its value; a brace whose name is
// not given stays as it is.
using Placeholders = std::initializer_list<std::pair<std::string_view, std::string_view>>;
[[nodiscard]] std::string Filled(std::string_view text, Placeholders values);

// The languages compiled in, by their catalogues' codes ("pt_PT", "en").
[[nodiscard]] std::vector<std::string_view> CompiledLanguages();

// Chooses the catalogue every later call reads, for the whole run: the
// catalogue whose code is the given one, or else the first whose language
// (the part before "_") is the given one's ("en_GB" takes "en", "pt" takes
// "pt_PT"). Returns whether one was found; otherwise the program's own
// Portuguese stays chosen.
bool ChooseLanguage(std::string_view code);

// The code of the catalogue chosen ("pt_PT" when none was).
[[nodiscard]] std::string_view ChosenLanguage();

} // namespace tarvelo
