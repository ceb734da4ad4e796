// The values of the options that change the rule (--fichas, --diferencas,
// --ganhos) and of --regras-justas, read from their text: each a rule's
// part or why it was refused, as one line for the user.
#pragma once

#include "core/game_rule.h"

#include <QString>

#include <utility>
#include <variant>

namespace tarvelo::cli {

[[nodiscard]] std::variant<int, QString> ReadPile(const QString& text);
[[nodiscard]] std::variant<DifferenceSet, QString> ReadDifferences(const QString& text);
// The first player's gain, then the second's.
[[nodiscard]] std::variant<std::pair<int, int>, QString> ReadGains(const QString& text);
// The smallest pile, then the largest.
[[nodiscard]] std::variant<std::pair<int, int>, QString> ReadPileRange(const QString& text);

} // namespace tarvelo::cli
