// Where the lab's window opens: inside the screen's available area, frame
// and all, from a 1024 × 600 screen up; beside the game's windows, which
// the window system opens at the area's top left, wherever the room left
// is wide enough to read the lab in, and otherwise at the area's right edge
// behind the game, as wide as the area lets it be.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace tarvelo::desktop {

// The narrowest the lab reads well in: its rows wrap down to it.
inline constexpr int kNarrowestLab = 560;
// The widest it needs: its tables and plot at their own sizes.
inline constexpr int kWidestLab = 1100;

// The window's own rectangle (frame not included) on `available`, with the
// game's windows `gameWidth` wide, frame included (0: no game), and the
// window system's frame round the lab's window.
[[nodiscard]] QRect LabGeometry(const QRect& available, int gameWidth, const QMargins& frame);

// The widest of the game's windows, frame included.
[[nodiscard]] int GameWindowsWidth(const QMargins& frame);

// Puts the lab's window where LabGeometry says on the primary screen,
// beside the game's windows or, without a game, at the area's left.
void PlaceLab(QWidget& window, bool besideGame);

} // namespace tarvelo::desktop
