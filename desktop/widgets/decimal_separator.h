// The decimal separator of the user's regional settings (a comma under
// Portuguese ones), which the results window and the command line's reports
// write their numbers with. Qt's locale rather than the C library's: Qt
// knows every region's separator even where the C library's locale was
// never generated, and a test can choose it with QLocale::setDefault.
#pragma once

#include <string>

namespace tarvelo::desktop {

// UTF-8.
[[nodiscard]] std::string UserDecimalSeparator();

} // namespace tarvelo::desktop
