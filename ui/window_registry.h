// The program's windows, each described once: its designer name, its layout
// table, whether the players close it themselves, and the controls code
// reaches, under the names the page's tests and figures use for them. The
// page's layouts and the layouts printed at build time are read from here.
#pragma once

#include "ui/layout.h"

#include <span>
#include <string_view>

namespace tarvelo::ui {

struct NamedControl {
    const char* key;  // "startButton"
    const char* name; // its designer name: "Command1"
};

struct WindowEntry {
    const char* key;  // "title", "board", "results", "instructions"
    const char* name; // designer name: "form1"
    // Through a pointer, so that each layout stays a function of its own:
    // the page's engine builds only the tables of the windows that open.
    WindowSpec (*layout)();
    // The one window the players close themselves, by its title bar's button.
    bool closable;
    std::span<const NamedControl> controls;
};

// In the order the game first shows them.
[[nodiscard]] std::span<const WindowEntry> Windows();

// The window of that designer name; null for a name no window has.
[[nodiscard]] const WindowEntry* WindowNamed(std::string_view name);

} // namespace tarvelo::ui
