/*
 * Puts the noun after a formatted count, singular for exactly 1; PileText adds the reserve to that
 * text.
 */
#include "ui/chips_text.h"

#include "core/results.h"

namespace tarvelo::ui {

std::string ChipsText(std::int64_t count)
{
    return FormatNumber(count) + (count == 1 ? " ficha" : " fichas");
}

std::string PileText(std::int64_t chipsLeft, bool reserveThere)
{
    return ChipsText(chipsLeft) + (reserveThere ? " e a vermelha de reserva" : "");
}

} // namespace tarvelo::ui
