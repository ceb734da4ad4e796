// The game's application object. Where no graphical display can be opened,
// Qt's own start-up aborts the process with a misleading hint about
// reinstalling; this one says what is wrong in one line and exits with 1.
// When a display answers but Qt still cannot open it, Qt's own reasons
// follow that line.
#pragma once

#include <QApplication>

namespace tarvelo::desktop {

inline constexpr int kExitNoDisplay = 1;

namespace detail {
// Listens to Qt's messages while the application object opens the display.
class DisplayWatch {
protected:
    DisplayWatch();
    // The display is open: Qt's messages go their usual way again.
    static void Release();
};
} // namespace detail

class DesktopApplication final : private detail::DisplayWatch, public QApplication {
public:
    DesktopApplication(int& argc, char** argv);
};

} // namespace tarvelo::desktop
