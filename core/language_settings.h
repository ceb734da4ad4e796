// Which language the user's settings ask for, read as gettext reads them:
// the locale of messages is the first set of LC_ALL, LC_MESSAGES and LANG;
// under the C locale nothing is translated (here: the program's own
// Portuguese); otherwise LANGUAGE's list, first choice first, comes before
// that locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

struct LanguageSettings {
    std::string_view language{}; // LANGUAGE
    std::string_view all{};      // LC_ALL
    std::string_view messages{}; // LC_MESSAGES
    std::string_view lang{};     // LANG
};

// The codes asked for, in order, each without its charset or modifier
// ("en_US.UTF-8" is "en_US"); empty under the C locale.
[[nodiscard]] std::vector<std::string> LanguagesAsked(const LanguageSettings& settings);

// Chooses the first language asked for that the program has; Portuguese
// where none is.
void ChooseLanguageOf(const LanguageSettings& settings);

// The same from this process's environment.
void ChooseLanguageFromEnvironment();

} // namespace tarvelo
