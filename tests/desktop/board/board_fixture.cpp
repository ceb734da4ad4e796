/*
 * Drives the board with real mouse and key events and compares what its widgets show with what the
 * session holds. A throw queues two faces in the scripted dice and then clicks the button, so the
 * board takes its usual path from click to session to screen. ExpectBoardShowsSession afterwards
 * reads the match state and looks up each control by name; the expected sizes and colours come
 * from the small helpers at the top. The board has to be open and active before focus or keys can
 * be tested, which the constructor sees to.
 */
#include "board_fixture.h"

#include "core/rules.h"
#include "tests/support/scripted_throws.h"
#include "desktop/widgets/chip_shape.h"
#include "ui/layout.h"
#include "desktop/widgets/picture_frame.h"
#include "desktop/widgets/twips.h"
#include "ui/board_layout.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QTest>

#include <cstdint>
#include <string>
#include <optional>

namespace tarvelo::testing {
namespace {

using ui::ArrayElement;
using desktop::widgets::ChipShape;

// The wide parameter serves both the one-byte die values and the larger counters. A die of 5
// becomes the text "5" and not the character with code 5.
QString CountText(std::int64_t value)
{
    return QString::number(value);
}

// A field the board writes only once there is something to show.
QString TextOnceSet(bool set, std::int64_t value)
{
    return set ? CountText(value) : QString();
}

// An unthrown die gives a null QString, which compares equal to the empty text of a label or text
// box.
QString ShownOrEmpty(const std::optional<std::int8_t>& die)
{
    return die ? CountText(*die) : QString();
}

// A dice box's size in twips once it shows a face: the picture plus a
// 2-pixel border on every side.
QSize BoxTwips(int face)
{
    // At 15 twips to a pixel, face 2 is 74 + 4 = 78 pixels wide and 72 + 4 = 76 high, which gives
    // 1170 by 1140. These numbers have to change together with FacePixels.
    return face == 1 ? QSize(1140, 1140) : face == 2 ? QSize(1170, 1140) : QSize(1170, 1170);
}

QColor ChipColourOf(ChipColour colour)
{
    return colour == ChipColour::Red ? QColor(0xFF, 0x00, 0x00) : QColor(0x00, 0x00, 0xFF);
}

} // namespace

// The number is not checked: anything other than 1 or 2 gets the size shared by faces 3 to 6.
QSize FacePixels(int face)
{
    return face == 1 ? QSize(72, 72) : face == 2 ? QSize(74, 72) : QSize(74, 74);
}

BoardTest::BoardTest()
{
    program.OpenBoard("", "");
    // Until the window is active, QApplication::focusWidget() may be null, and the focus and
    // keyboard tests would have nothing to send keys to. A fatal assertion cannot be used in a
    // constructor, so a failure is recorded and the test body still runs.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

desktop::widgets::ChipShape& BoardTest::Chip(const char* array, int index) const
{
    return Get<ChipShape>(ArrayElement(array, index));
}

// The click is a real mouse event, so a disabled button ignores it; the whole-match test relies on
// that.
void BoardTest::Click(std::string_view button)
{
    QTest::mouseClick(&Get<QPushButton>(button), Qt::LeftButton);
}

void BoardTest::Throw(int die1, int die2)
{
    // The faces must be queued first, because the click rolls the dice before it returns.
    dice.Add(die1, die2);
    Click(ui::board::kThrowButton);
}

// A throw won by the first player takes one chip and one won by the second takes two. So 19 and 5
// throws use 19 + 10 = 29 of the 30 chips and leave 1.
void BoardTest::ThrowsFor(Player player, int count)
{
    for (int i = 0; i < count; ++i) {
        const Faces faces = FacesFor(player);
        Throw(faces.die1, faces.die2);
    }
}

// The start is recorded first and again when the focus returns to it, so a closed round of nine
// controls gives ten names. With no focus at the start the list is empty.
QStringList BoardTest::TabRound() const
{
    QStringList visited;
    const QWidget* start = QApplication::focusWidget();
    if (!start)
        return visited;
    visited.append(start->objectName());
    // The limit ends the loop when Tab settles into a ring that does not contain the starting
    // control.
    for (int press = 0; press < 20; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        visited.append(focus->objectName());
        if (focus == start)
            break;
    }
    return visited;
}

// Meant for a board at rest, between clicks. While the second closing message is up, both the
// throw and the new-match button are disabled, which the button checks at the end would report as
// a failure.
void BoardTest::ExpectBoardShowsSession(const std::string& when) const
{
    const MatchState& match = session.match;
    SCOPED_TRACE(when);

    for (int k = 0; k < kPilePositions; ++k) {
        const auto& chip = Chip(ui::board::kPile, k);
        // isVisibleTo asks whether the chip would show if the window did, so the answer does not
        // depend on the window itself being on screen.
        EXPECT_EQ(chip.isVisibleTo(&window), match.pileChipPresent[k]) << "pile position " << k;
        EXPECT_EQ(chip.fillColour(), ChipColourOf(k == 0 ? ChipColour::Red : ChipColour::Blue))
            << "pile position " << k;
    }
    const auto expectGrid = [this](const char* array, const GridSlots& grid) {
        for (int k = 0; k < kGridSlots; ++k) {
            const auto& chip = Chip(array, k);
            EXPECT_EQ(chip.isVisibleTo(&window), grid[k].has_value()) << array << " slot " << k;
            // The colour is compared only for a filled slot; what colour a hidden chip keeps is
            // not covered here.
            if (grid[k]) {
                EXPECT_EQ(chip.fillColour(), ChipColourOf(*grid[k])) << array << " slot " << k;
            }
        }
    };
    expectGrid(ui::board::kPlayer1Grid, match.player1Slots);
    expectGrid(ui::board::kPlayer2Grid, match.player2Slots);

    EXPECT_EQ(Get<QLineEdit>(ui::board::kPlayer1Chips).text(),
              TextOnceSet(match.player1Chips > 0, match.player1Chips));
    EXPECT_EQ(Get<QLineEdit>(ui::board::kPlayer2Chips).text(),
              TextOnceSet(match.player2Chips > 0, match.player2Chips));
    EXPECT_EQ(Get<QLineEdit>(ui::board::kThrows).text(), TextOnceSet(match.throws > 0, match.throws));
    EXPECT_EQ(Get<QLineEdit>(ui::board::kDifference).text(), ShownOrEmpty(match.lastDifference));
    // Unlike the other counts, this one is written even at zero, so a finished match shows "0" and
    // not an empty label.
    EXPECT_EQ(Get<QLabel>(ui::board::kChipsLeft).text(), CountText(match.chipsLeft));
    EXPECT_EQ(Get<QLabel>(ui::board::kDie1Face).text(), ShownOrEmpty(match.lastDie1));
    EXPECT_EQ(Get<QLabel>(ui::board::kDie2Face).text(), ShownOrEmpty(match.lastDie2));

    const auto expectDie = [this](const char* box, int left, const std::optional<std::int8_t>& die) {
        const auto& picture = Get<desktop::widgets::PictureFrame>(box);
        // Before the first throw there is no face to compare, and the return also keeps *die from
        // being read while it is empty.
        if (!die) {
            EXPECT_TRUE(picture.picture().isNull()) << box << " shows a face";
            return;
        }
        // The store counts from 0, so face 5 is the element at index 4.
        const auto& stored = Get<desktop::widgets::PictureFrame>(ArrayElement(ui::board::kFaceStore, *die - 1));
        EXPECT_EQ(picture.picture().size(), FacePixels(*die)) << box;
        // The message converts the die to int because a one-byte integer would be streamed as a
        // character.
        EXPECT_EQ(picture.picture().toImage(), stored.picture().toImage())
            << box << " does not show the stored face " << int{*die};
        const QSize size = BoxTwips(*die);
        EXPECT_EQ(picture.geometry(),
                  desktop::widgets::TwipsToPixelRect(left, 840, size.width(), size.height()))
            << box;
    };
    expectDie(ui::board::kDie1Box, 2760, match.lastDie1);
    expectDie(ui::board::kDie2Box, 5280, match.lastDie2);
    for (int i = 0; i < kDieFaces; ++i) {
        const std::string stored = ArrayElement(ui::board::kFaceStore, i);
        EXPECT_FALSE(Get<QWidget>(stored).isVisibleTo(&window)) << stored;
    }
    EXPECT_FALSE(Get<QLabel>(ui::board::kDie1Face).isVisibleTo(&window));
    EXPECT_FALSE(Get<QLabel>(ui::board::kDie2Face).isVisibleTo(&window));

    const bool playing = match.phase == Phase::Playing;
    EXPECT_EQ(Get<QPushButton>(ui::board::kThrowButton).isEnabled(), playing) << "Lançar dados";
    EXPECT_EQ(Get<QPushButton>(ui::board::kNewMatchButton).isEnabled(), !playing) << "Começar de novo";
    EXPECT_TRUE(Get<QPushButton>(ui::board::kEndButton).isEnabled()) << "Acabar Jogo";
    EXPECT_TRUE(Get<QPushButton>(ui::board::kInstructionsButton).isEnabled()) << "Instruções";
}

void BoardTest::SaveShot(const char* name) const
{
    const QString folder = qEnvironmentVariable("TARVELO_BOARD_SHOTS");
    // Without the variable this does nothing. When it is set the folder must already exist, since
    // saving a picture does not create it, and a failed save fails the test.
    if (folder.isEmpty())
        return;
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QString::fromUtf8(name) + ".png")))
        << "could not save " << name;
}

} // namespace tarvelo::testing
