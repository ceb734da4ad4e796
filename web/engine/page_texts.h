// The page's own lines, beside its windows: what it says while it loads or
// when it cannot start, its lab's button and title bar, its dialogs'
// buttons and its choice of language, each in the chosen language.
#pragma once

#include <string>

namespace tarvelo::web {

// An object of each line's name (the page's data-text of its element) and
// its text, as JSON.
[[nodiscard]] std::string PageTextsJson();

// Every language the page offers, each with its own name, its page lines
// and the opening window's table in it, as JSON: the page is built holding
// them and shows the opening window in its language before the engine is
// made.
[[nodiscard]] std::string PageLanguagesJson(const char* openingWindow);

} // namespace tarvelo::web
