// The names of the controls and parts of the lab's section "E se
// mudássemos as regras?", given once, as ui/lab_names.h gives the others'.
#pragma once

namespace tarvelo::ui::lab_window {

inline constexpr const char* kRuleHeading = "titulo_regras";
inline constexpr const char* kRuleRow = "linha_regra";
inline constexpr const char* kRulePile = "regra_fichas";
inline constexpr const char* kRuleFirstGain = "regra_ganho1";
inline constexpr const char* kRuleSecondGain = "regra_ganho2";
inline constexpr const char* kRuleDifferencesRow = "linha_regra_diferencas";
// One button for each difference of the faces, 0 to 5, in order.
inline constexpr const char* kRuleDifference[] = {"regra_diferenca_0", "regra_diferenca_1", "regra_diferenca_2",
                                                  "regra_diferenca_3", "regra_diferenca_4", "regra_diferenca_5"};
inline constexpr const char* kRuleReserve = "regra_reserva";
inline constexpr const char* kRuleOfTheGame = "regra_do_jogo";
inline constexpr const char* kRuleLines = "frases_regra";
inline constexpr const char* kRuleOdds = "probabilidades_regra";
inline constexpr const char* kRuleThrows = "lancamentos_regra";
inline constexpr const char* kRuleRunRow = "linha_simular_regra";
inline constexpr const char* kRuleRun = "simular_regra";
inline constexpr const char* kRuleRunLines = "frases_simulacao_regra";
inline constexpr const char* kRuleFairestRow = "linha_regras_justas";
inline constexpr const char* kRuleFindFairest = "procurar_regras_justas";
inline constexpr const char* kRuleFairest = "regras_justas";

} // namespace tarvelo::ui::lab_window
