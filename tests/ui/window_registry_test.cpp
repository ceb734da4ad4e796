// The windows described once: every name the registry and the table of
// buttons give is a row of its window's layout, and every button the
// players can press makes exactly one request.
#include "ui/window_registry.h"

#include "ui/button_requests.h"
#include "ui/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tarvelo::testing {
namespace {

[[nodiscard]] bool HasRowOrArray(const ui::WindowSpec& sheet, const std::string& name)
{
    return std::ranges::any_of(sheet.controls, [&name](const ui::ControlSpec& row) {
        // An array has no row of its own: "Shape1" is found through an element such as
        // "Shape1(0)", an ordinary control through its exact name.
        return row.name == name || ui::ArrayOf(row.name) == name;
    });
}

TEST(WindowRegistry, EachWindowIsFoundByItsNameAndNamesRowsOfItsOwnLayout)
{
    for (const ui::WindowEntry& window : ui::Windows()) {
        SCOPED_TRACE(window.key);
        // Comparing addresses asks for this very entry, so two windows sharing a name would fail
        // for at least one of them.
        EXPECT_EQ(ui::WindowNamed(window.name), &window);
        const ui::WindowSpec sheet = window.layout();
        EXPECT_EQ(sheet.name, window.name);
        for (const ui::NamedControl& control : window.controls)
            EXPECT_TRUE(HasRowOrArray(sheet, control.name)) << control.key;
    }
    // A name that no window has gives null, not some default window.
    EXPECT_EQ(ui::WindowNamed("Form9"), nullptr);
}

TEST(ButtonRequests, EveryButtonOfEveryWindowMakesExactlyOneRequest)
{
    for (const ui::ButtonRequest& button : ui::kButtonRequests) {
        const ui::WindowEntry* window = ui::WindowNamed(button.window);
        ASSERT_NE(window, nullptr) << button.window;
        const ui::WindowSpec sheet = window->layout();
        // One direction: each request must point at a row that exists in its window and is a
        // button, not a label or box of that name.
        EXPECT_TRUE(std::ranges::any_of(sheet.controls, [&button](const ui::ControlSpec& row) {
            return row.name == button.control && row.kind == ui::ControlKind::Button;
        })) << button.window << " " << button.control << " is no button";
    }
    // The other direction: each button in the layouts is counted among the requests. Zero would be
    // a button that asks for nothing, two a button with competing requests.
    for (const ui::WindowEntry& window : ui::Windows()) {
        for (const ui::ControlSpec& row : window.layout().controls) {
            if (row.kind != ui::ControlKind::Button)
                continue;
            EXPECT_EQ(std::ranges::count_if(ui::kButtonRequests,
                                            [&](const ui::ButtonRequest& button) {
                                                // The window has to match as well, since a designer
                                                // name such as "Command1" is not tied to one window.
                                                // Building a std::string makes this a comparison of
                                                // characters, not of addresses.
                                                return button.window == std::string(window.name)
                                                       && button.control == row.name;
                                            }),
                      1)
                << window.name << " " << row.name;
        }
    }
}

} // namespace
} // namespace tarvelo::testing
