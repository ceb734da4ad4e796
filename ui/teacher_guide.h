// "Guia do professor": the lesson the lab is built for, step by step
// (predict, play in groups, pool, compare, explain), each step with the
// questions to put to the class, as sections of the lab.
#pragma once

#include "ui/lab_view.h"

#include <string_view>
#include <vector>

namespace tarvelo::ui {

[[nodiscard]] std::vector<LabSection> TeacherGuideSections(const LabFacts& facts, std::string_view decimalSeparator);

} // namespace tarvelo::ui
