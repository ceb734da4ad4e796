/*
 * Sets up Qt for a benchmark run and opens the board that the benchmarks press, with controls
 * looked up by name in its window.
 */
#include "bench/board_rig.h"

#include "desktop/board_window.h"
#include "desktop/widgets/program.h"
#include "desktop/widgets/window_builder.h"

#include <QPushButton>
#include <QSet>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdlib>

namespace tarvelo::bench {
namespace {

// One seed, so every run plays the same matches.
constexpr unsigned kSeed = 20240601;

} // namespace

BenchApplication::Prelude::Prelude()
{
    // The final 0 keeps a value already in the environment. QApplication picks its platform while
    // it is constructed, so this has to come first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QtMessageHandler next = nullptr;
    // A lambda that captures nothing is needed to convert to Qt's plain function pointer, so the
    // previous handler is kept in a static.
    next = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            static QSet<QString> shown;
            if (shown.contains(message))
                return;
            shown.insert(message);
            if (next)
                next(type, context, message);
        });
}

BenchApplication::BenchApplication(int& argc, char** argv) : app_(argc, argv)
{
    desktop::widgets::InstallFontSubstitution();
}

BoardRig::BoardRig() : program_(kSeed)
{
    program_.OpenBoard("Ana Gonçalves", "Rui");
    (void)QTest::qWaitForWindowExposed(&window());
}

QWidget& BoardRig::window()
{
    return program_.windows.Board().widget();
}

QPushButton& BoardRig::Button(std::string_view name)
{
    return desktop::widgets::Control<QPushButton>(window(), name);
}

} // namespace tarvelo::bench
