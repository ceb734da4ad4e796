/*
 * Turns the instructions' layout table into a window that the caller owns.
 */
#include "windows/instructions_window.h"

#include "windows/instructions_layout.h"
#include "windows/platform/window_builder.h"

#include <QWidget>

namespace tarvelo::windows {

std::unique_ptr<QWidget> BuildInstructionsWindow()
{
    return BuildWindow(InstructionsLayout());
}

} // namespace tarvelo::windows
