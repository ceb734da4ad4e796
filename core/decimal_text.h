// Numbers as the C library writes them, always with a point for the decimal
// separator. printf and strtod follow the C library's locale, and Qt sets it
// from the user's regional settings when its application starts: under
// Portuguese ones printf writes "0,5". Whatever separator the user sees is
// put in afterwards by whoever shows the number.
#pragma once

#include <string>

namespace tarvelo {

// printf's %.*f: the value correctly rounded to the given decimals.
[[nodiscard]] std::string FixedPointText(double value, int decimals);

// The fewest significant digits that read back as the same double, with
// printf's %g exponent for very large or small values: the text a reader in
// another program gets the exact value from. Finite values only.
[[nodiscard]] std::string ShortestPointText(double value);

} // namespace tarvelo
