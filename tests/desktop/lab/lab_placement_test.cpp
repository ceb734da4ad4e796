// Where the lab's window opens on the screens a school has, from a 1024 ×
// 600 netbook to a full-HD projector: always inside the available area,
// frame and all, and beside the game's windows wherever the room left is
// wide enough to read it in.
#include "desktop/lab_placement.h"

#include <gtest/gtest.h>

namespace tarvelo::desktop {
namespace {

TEST(LabPlacement, InsideTheAvailableAreaAndBesideTheGameWhereThereIsRoom)
{
    const QMargins frame(4, 32, 4, 4);
    const int game = GameWindowsWidth(frame);
    struct Case {
        QRect available;
        bool beside;
    };
    for (const Case& row : {Case{QRect(0, 0, 1920, 1040), true}, Case{QRect(0, 0, 1366, 728), true},
                            Case{QRect(0, 27, 1280, 693), true}, Case{QRect(0, 0, 1280, 720), true},
                            // A panel down the left, as some desktops keep.
                            Case{QRect(64, 0, 1216, 720), false}, Case{QRect(0, 0, 1024, 600), false},
                            Case{QRect(0, 0, 1024, 560), false}}) {
        const QRect window = LabGeometry(row.available, game, frame);
        const QRect outer = window.marginsAdded(frame);
        SCOPED_TRACE(row.available.width());
        EXPECT_TRUE(row.available.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "×"
                                                    << outer.height();
        EXPECT_EQ(outer.height(), row.available.height());
        EXPECT_EQ(outer.left() >= row.available.left() + game, row.beside);
        EXPECT_GE(window.width(), std::min(kNarrowestLab, row.available.width() - 8));
        EXPECT_LE(window.width(), kWidestLab);
    }
    // Without a game, at the area's left.
    EXPECT_EQ(LabGeometry(QRect(0, 0, 1280, 720), 0, frame).marginsAdded(frame), QRect(0, 0, kWidestLab + 8, 720));
}

} // namespace
} // namespace tarvelo::desktop
