// Enter and Return press a focused button, as Space does: what desktop users
// expect of a button that has the focus. Nothing else changes: the button is
// no dialog's default and its caption makes no shortcut.
#pragma once

class QPushButton;

namespace tarvelo::desktop::widgets {

void PressWithEnterToo(QPushButton& button);

} // namespace tarvelo::desktop::widgets
