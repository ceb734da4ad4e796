/*
 * Works out the lab's rectangle from the screen's available area and the widest game sheet, then
 * sets it on the window. Widths are compared with the frame included, and the frame comes off
 * last.
 */
#include "desktop/lab_placement.h"

#include "desktop/widgets/twips.h"
#include "ui/board_layout.h"
#include "ui/instructions_layout.h"
#include "ui/results_layout.h"
#include "ui/title_layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tarvelo::desktop {
namespace {

// The frame a window system draws round a window, before the window is
// shown and the frame known: a title bar and thin borders.
constexpr QMargins kFrame{4, 32, 4, 4};

} // namespace

QRect LabGeometry(const QRect& available, int gameWidth, const QMargins& frame)
{
    const int besideLeft = available.left() + gameWidth;
    // QRect::right() is left + width - 1, hence the + 1. A 1920 × 1040 area at (0, 0) with a game
    // 648 wide leaves 1272, so with kFrame the window gets 1100 × 1004 at (652, 32).
    const int roomBeside = available.right() + 1 - besideLeft;
    const int frameWidth = frame.left() + frame.right();
    QRect outer;
    if (roomBeside >= kNarrowestLab + frameWidth) {
        outer = QRect(besideLeft, available.top(), std::min(roomBeside, kWidestLab + frameWidth), available.height());
    } else {
        const int width = std::min(available.width(), kWidestLab + frameWidth);
        // A 1024-wide area leaves only 376 beside that game, under the 568 needed, so the lab
        // spans the whole width.
        outer = QRect(available.right() + 1 - width, available.top(), width, available.height());
    }
    return outer.marginsRemoved(frame);
}

int GameWindowsWidth(const QMargins& frame)
{
    int widest = 0;
    for (const ui::WindowSpec& sheet : {ui::TitleLayout(), ui::BoardLayout(), ui::ResultsLayout(), ui::InstructionsLayout()})
        widest = std::max(widest, widgets::TwipsToPixels(sheet.clientWidth));
    return widest + frame.left() + frame.right();
}

} // namespace tarvelo::desktop

namespace tarvelo::desktop {

void PlaceLab(QWidget& window, bool besideGame)
{
    // With no primary screen the window's geometry is left untouched.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(LabGeometry(screen->availableGeometry(), besideGame ? GameWindowsWidth(kFrame) : 0, kFrame));
}

} // namespace tarvelo::desktop
