// The lab's section "E se mudássemos as regras?" as parts of the lab's
// view: the rule's controls, its exact odds and throws in tables, its
// simulation and the fairest rules near it.
#pragma once

#include "ui/lab_view.h"
#include "ui/rule_choice.h"

#include <string_view>

namespace tarvelo::ui {

void AddRuleSection(LabView& view, const RuleChoice& choice, std::string_view decimalSeparator);

} // namespace tarvelo::ui
