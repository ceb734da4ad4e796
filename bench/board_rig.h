// The board on a session of its own, with seeded fair dice and silent
// dialogs, shown as the title window shows it: what the throw and soak
// figures drive through the board's own buttons.
#pragma once

#include "bench/silent_dialogs.h"
#include "core/dice.h"
#include "desktop/desktop_program.h"

#include <QApplication>

#include <string_view>

class QPushButton;
class QWidget;

namespace tarvelo::bench {

// The application of a figure run, with the program's fonts. Figures are
// taken offscreen unless the caller has chosen a platform, and each warning
// is shown once: thousands of the same presses would otherwise repeat it
// thousands of times (offscreen, a window cannot be raised).
class BenchApplication {
public:
    BenchApplication(int& argc, char** argv);

private:
    // Runs before the QApplication exists.
    struct Prelude {
        Prelude();
    };
    Prelude prelude_;
    QApplication app_;
};

class BoardRig {
public:
    // The session started with two names and the board shown and exposed.
    BoardRig();

    [[nodiscard]] desktop::QtWindows& windows() { return program_.windows; }
    [[nodiscard]] QWidget& window();
    [[nodiscard]] QPushButton& Button(std::string_view name);

private:
    desktop::DesktopProgram<RandomDice, SilentDialogs> program_;
};

} // namespace tarvelo::bench
