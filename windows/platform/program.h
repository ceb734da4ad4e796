// What the program asks of the application as a whole: its fonts and its end.
#pragma once

namespace tarvelo::windows {

// Every text asks for "Comic Sans MS"; where the desktop lacks it, the free
// look-alike "Comic Neue" stands in rather than a generic sans.
void InstallFontSubstitution();

// From inside a handler: closes every window at once and makes the event
// loop return 0.
void EndProgram();

} // namespace tarvelo::windows
