// The decimal separator of the user's regional settings (a comma under
// Portuguese ones), which the command line's reports and the desktop's
// windows write their numbers with. Qt Core's locale rather than the C
// library's: Qt knows every region's separator even where the C library's
// locale was never generated, and a test can choose it with
// QLocale::setDefault. Qt Core only, so the command line needs no widgets.
#pragma once

#include <string>

namespace tarvelo::cli {

// UTF-8.
[[nodiscard]] std::string UserDecimalSeparator();

} // namespace tarvelo::cli
