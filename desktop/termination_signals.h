// Lets the desktop session end the program with SIGTERM, SIGINT or SIGHUP (a
// closed terminal, a logout) as cleanly as its own "Sair" buttons do.
#pragma once

namespace tarvelo::desktop {

// From then on SIGTERM, SIGINT and SIGHUP close every window and make the
// event loop return 0, instead of killing the process in the middle of its
// work. Call once, after the application object exists and before its event
// loop runs.
void QuitOnTerminationSignals();

} // namespace tarvelo::desktop
