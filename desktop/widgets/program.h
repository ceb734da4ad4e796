// What the program asks of the application as a whole: its fonts, Qt's own
// texts and its end.
#pragma once

namespace tarvelo::desktop::widgets {

// Every text asks for "Comic Sans MS"; where the desktop lacks it, the free
// look-alike "Comic Neue" stands in rather than a generic sans.
void InstallFontSubstitution();

// Qt's own texts (a text box's context menu, a dialog's buttons) in the
// language the program's own texts were chosen in: Qt's catalogues for it,
// and none for English, which Qt's texts are written in.
void InstallQtTexts();

// From inside a handler: closes every window at once and makes the event
// loop return 0.
void EndProgram();

} // namespace tarvelo::desktop::widgets
