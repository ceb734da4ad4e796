// The lab's sections of the class's groups: a table of each group's matches
// and the whole class's, what each says about fairness, a button to remove
// each group, and the picture of their intervals. Also the rules the flow
// keeps the table by.
#pragma once

#include "lab/class_groups.h"
#include "ui/lab_view.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::ui {

// The class's matches: every group's, added up. What the lab says of the
// whole class, and what a section of many classes of this size takes.
[[nodiscard]] ClassTally PooledClassTally(const LabFacts& facts);

// The groups with this one in: a group of the same name is brought up to
// date where it stands, a new one joins last.
[[nodiscard]] std::vector<lab::GroupTally> WithGroup(std::vector<lab::GroupTally> groups, lab::GroupTally group);

// The name of a group given none: "Grupo 1", "Grupo 2"…, the first one the
// table does not hold yet.
[[nodiscard]] std::string NextGroupName(const std::vector<lab::GroupTally>& groups);

// The button that removes the group in that row, and the row a button
// removes, if it is one of those buttons.
[[nodiscard]] std::string RemoveGroupButton(std::size_t row);
[[nodiscard]] std::optional<std::size_t> GroupRemovedBy(std::string_view button);

// The sections, in the order they follow the class's fields.
[[nodiscard]] std::vector<LabSection> ClassGroupsSections(const LabFacts& facts, std::string_view decimalSeparator);

} // namespace tarvelo::ui
