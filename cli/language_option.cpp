/*
 * Sets the run's language in two steps, the environment first and then the arguments, so an
 * accepted --lingua is chosen last. Every value is checked against the list built from the
 * compiled catalogues.
 */
#include "cli/language_option.h"

#include "core/language_settings.h"
#include "core/texts.h"

#include <string_view>

namespace tarvelo::cli {

std::vector<std::string> OfferedLanguages()
{
    std::vector<std::string> languages;
    // A code is cut at its underscore, so pt_PT is offered as pt; one without it stays whole.
    for (const std::string_view code : CompiledLanguages()) {
        // The tests' marked language is chosen through the settings only.
        if (code != "pseudo")
            languages.emplace_back(code.substr(0, code.find('_')));
    }
    return languages;
}

std::optional<std::string> ProgramLanguage(const QString& value)
{
    const std::string asked = value.toStdString();
    for (const std::string& language : OfferedLanguages())
        if (language == asked)
            return asked;
    return std::nullopt;
}

void ChooseProgramLanguage(const QStringList& arguments)
{
    ChooseLanguageFromEnvironment();
    // No stop at the first match: with --lingua en --lingua=pt the later accepted value is chosen
    // last.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString value;
        if (argument == QLatin1String("--lingua") || argument == QLatin1String("-lingua"))
            value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        else if (argument.startsWith(QLatin1String("--lingua=")) || argument.startsWith(QLatin1String("-lingua=")))
            value = argument.section(QLatin1Char('='), 1);
        else
            continue;
        if (const auto code = ProgramLanguage(value))
            ChooseLanguage(*code);
    }
}

} // namespace tarvelo::cli
