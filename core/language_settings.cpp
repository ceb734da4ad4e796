/*
 * Works out which languages the locale settings ask for and chooses the first that ChooseLanguage
 * accepts, or pt_PT when none is. The environment is read only by the last function; the others
 * work on the settings they are given.
 */
#include "core/language_settings.h"

#include "core/texts.h"

#include <cstdlib>

namespace tarvelo {
namespace {

// Drops encoding and modifier: "pt_PT.UTF-8" gives "pt_PT".
std::string_view Bare(std::string_view code)
{
    return code.substr(0, code.find_first_of(".@"));
}

std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view{};
}

} // namespace

std::vector<std::string> LanguagesAsked(const LanguageSettings& settings)
{
    std::string_view locale = settings.all;
    if (locale.empty())
        locale = settings.messages;
    if (locale.empty())
        locale = settings.lang;
    const std::string_view bare = Bare(locale);
    // Returns before the language list is read, so a C locale overrides it.
    if (bare.empty() || bare == "C" || bare == "POSIX")
        return {};

    std::vector<std::string> asked;
    // "en:pt_PT" gives "en", then "pt_PT"; empty entries are skipped.
    for (std::string_view list = settings.language; !list.empty();) {
        const std::size_t colon = list.find(':');
        const std::string_view code = Bare(list.substr(0, colon));
        if (!code.empty())
            asked.emplace_back(code);
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    asked.emplace_back(bare);
    return asked;
}

void ChooseLanguageOf(const LanguageSettings& settings)
{
    for (const std::string& code : LanguagesAsked(settings))
        if (ChooseLanguage(code))
            return;
    ChooseLanguage("pt_PT");
}

void ChooseLanguageFromEnvironment()
{
    ChooseLanguageOf({Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")});
}

} // namespace tarvelo
