#include "core/decimal_text.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace tarvelo {
namespace {

constexpr int kRoundTripDigits = 17; // enough for every double

// The decimal point printf and strtod use under the C library's locale now
// (one byte in the locales in use, several in a few).
std::string_view CurrentPoint()
{
    return std::localeconv()->decimal_point;
}

std::string WithPoint(std::string_view printed)
{
    const std::string_view point = CurrentPoint();
    const std::size_t at = printed.find(point);
    if (at == std::string_view::npos)
        return std::string(printed);
    std::string text(printed.substr(0, at));
    text += '.';
    text += printed.substr(at + point.size());
    return text;
}

} // namespace

std::string FixedPointText(double value, int decimals)
{
    // Wide enough for the largest double in fixed notation with the most
    // decimals any caller asks (about 310 digits before the point).
    char buffer[400];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return length > 0 && static_cast<std::size_t>(length) < sizeof buffer ? WithPoint(buffer) : std::string();
}

std::string ShortestPointText(double value)
{
    // strtod reads the locale's own point, as printf wrote it, so the round
    // trip is tested before the point is replaced.
    char buffer[32];
    int digits = 1;
    for (;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
        if (digits == kRoundTripDigits || std::strtod(buffer, nullptr) == value)
            break;
    }
    // %g would write a whole number with fewer digits than places, such as
    // 30, as 3e+01: up to 17 places it is written out.
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    if (exponent >= digits && exponent < kRoundTripDigits)
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return WithPoint(buffer);
}

} // namespace tarvelo
