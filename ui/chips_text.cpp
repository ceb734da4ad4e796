/*
 * Words a number of chips and the pile's reserve.
 */
#include "ui/chips_text.h"

#include "core/results.h"
#include "core/texts.h"

namespace tarvelo::ui {

std::string ChipsText(std::int64_t count)
{
    // The noun follows the magnitude, so -1 takes the singular while the number keeps its sign.
    return Filled(PluralText("{count} ficha", "{count} fichas", static_cast<std::uint64_t>(count < 0 ? -count : count)),
                  {{"count", FormatNumber(count)}});
}

std::string PileText(std::int64_t chipsLeft, bool reserveThere)
{
    const std::string chips = ChipsText(chipsLeft);
    return reserveThere ? Filled(Text("{chips} e a vermelha de reserva"), {{"chips", chips}}) : chips;
}

} // namespace tarvelo::ui
