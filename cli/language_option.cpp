#include "cli/language_option.h"

#include "core/language_settings.h"
#include "core/texts.h"

namespace tarvelo::cli {

std::optional<std::string> ProgramLanguage(const QString& value)
{
    if (value == QLatin1String("en"))
        return "en";
    if (value == QLatin1String("pt"))
        return "pt_PT";
    return std::nullopt;
}

void ChooseProgramLanguage(const QStringList& arguments)
{
    ChooseLanguageFromEnvironment();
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
