// What the program asks of the application as a whole: its fonts, Qt's own
// texts and its end.
#pragma once

namespace tarvelo::desktop {

// Every text asks for "Comic Sans MS"; where the desktop lacks it, the free
// look-alike "Comic Neue" stands in rather than a generic sans.
void InstallFontSubstitution();

// Qt's own texts (a text box's context menu and the like) read in Portuguese
// whatever the desktop's language, as the program's own do. Call once, after
// the application object exists.
void InstallPortugueseQtTexts();

// From inside a handler: closes every window at once and makes the event
// loop return 0.
void EndProgram();

} // namespace tarvelo::desktop
