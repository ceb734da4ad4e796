// A section of the lab's view by its name, as a test reads it: the view is
// a list, the test asks for one part of it. Fails the test when the section
// is missing or of another kind.
#pragma once

#include "ui/lab_view.h"

#include <gtest/gtest.h>

#include <string_view>
#include <variant>

namespace tarvelo::testing {

template <typename Content>
const Content& SectionOf(const ui::LabView& view, std::string_view name)
{
    for (const ui::LabSection& section : view.sections) {
        if (section.name == name) {
            if (const auto* content = std::get_if<Content>(&section.content))
                return *content;
        }
    }
    ADD_FAILURE() << "no section " << name << " of that kind";
    static const Content none{};
    return none;
}

inline const std::vector<std::string>& LinesOf(const ui::LabView& view, std::string_view name)
{
    return SectionOf<ui::LabSentences>(view, name).lines;
}

// The control of that name in any row.
inline const ui::LabControl& ControlOf(const ui::LabView& view, std::string_view name)
{
    for (const ui::LabSection& section : view.sections) {
        if (const auto* row = std::get_if<ui::LabControls>(&section.content)) {
            for (const ui::LabControl& control : row->controls) {
                if (control.name == name)
                    return control;
            }
        }
    }
    ADD_FAILURE() << "no control " << name;
    static const ui::LabControl none{};
    return none;
}

} // namespace tarvelo::testing
