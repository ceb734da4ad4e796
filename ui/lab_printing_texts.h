// The texts of printing the lab, in one place: the catalogue's ids of whole
// sentences, their placeholders named, which their readers pass to Text and
// fill by Filled().
#pragma once

#include "core/texts.h"

#include <string_view>

namespace tarvelo::ui::lab_printing_texts {

inline constexpr std::string_view kPrint = TextId("Imprimir o laboratório (A4)");
// The desktop's dialog that asks where the PDF goes, and what it suggests.
inline constexpr std::string_view kWhere = TextId("Imprimir o laboratório");
inline constexpr std::string_view kSuggestedName = TextId("tarvelo-laboratorio.pdf");
inline constexpr std::string_view kFailed = TextId("Não foi possível escrever o PDF em {ficheiro}.");

} // namespace tarvelo::ui::lab_printing_texts
