// The language the program speaks in, chosen once before it says anything:
// the user's settings, as gettext reads them, unless --lingua names one.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace tarvelo::cli {

// The languages --lingua takes: those the program was built with, each by
// the language of its catalogue ("en", "pt"), in the build's order.
[[nodiscard]] std::vector<std::string> OfferedLanguages();

// The language --lingua's value names, or nothing for a value it does not
// take.
[[nodiscard]] std::optional<std::string> ProgramLanguage(const QString& value);

// Chooses the run's language from the settings and then the arguments
// (--lingua X or --lingua=X); a value --lingua does not take is left for
// the parser to refuse, in the settings' language.
void ChooseProgramLanguage(const QStringList& arguments);

} // namespace tarvelo::cli
