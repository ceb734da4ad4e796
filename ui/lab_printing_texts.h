// The texts of printing the lab, in one place: whole sentences, their
// placeholders named, filled by Filled().
#pragma once

namespace tarvelo::ui::lab_printing_texts {

inline constexpr const char* kPrint = "Imprimir o laboratório (A4)";
// The desktop's dialog that asks where the PDF goes, and what it suggests.
inline constexpr const char* kWhere = "Imprimir o laboratório";
inline constexpr const char* kSuggestedName = "tarvelo-laboratorio.pdf";
inline constexpr const char* kFailed = "Não foi possível escrever o PDF em {ficheiro}.";

} // namespace tarvelo::ui::lab_printing_texts
