// Lets the desktop session end the program with SIGTERM or SIGINT as cleanly
// as its own "Sair" buttons do.
#pragma once

namespace tarvelo::app {

// From then on SIGTERM and SIGINT close every window and make the event loop
// return 0, instead of killing the process in the middle of its work. Call
// once, after the application object exists and before its event loop runs.
void QuitOnTerminationSignals();

} // namespace tarvelo::app
