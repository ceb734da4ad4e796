// The instructions window: the rules and the credits, with no handlers.
#pragma once

#include <memory>

class QWidget;

namespace tarvelo::windows {

// Built from its layout alone; nothing in it takes the focus.
[[nodiscard]] std::unique_ptr<QWidget> BuildInstructionsWindow();

} // namespace tarvelo::windows
