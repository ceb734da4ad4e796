/*
 * Copies a BoardView into the board window's controls: texts, chip colours, die pictures, button
 * states and the names spoken by screen readers. The constructor builds the window, looks up the
 * controls that change once into Controls, and turns button clicks into calls on UserRequests.
 * Show draws first and only then brings the window up, so it does not appear with old contents;
 * Draw refreshes it in place, and Focus moves the keyboard.
 */
#include "windows/qt/board_window.h"

#include "core/rules.h"
#include "windows/board_layout.h"
#include "windows/board_view.h"
#include "windows/front_end.h"
#include "windows/platform/accessibility.h"
#include "windows/platform/chip_group.h"
#include "windows/platform/chip_shape.h"
#include "windows/platform/picture_frame.h"
#include "windows/platform/twips.h"
#include "windows/platform/window_builder.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <array>
#include <string>

namespace tarvelo::windows {
namespace {

// N cannot be deduced from the arguments, so the caller names it. Slot k holds element k, counted
// from 0, the order DrawChips relies on. Pointers are stored because an array cannot hold
// references; they own nothing.
template <std::size_t N>
[[nodiscard]] std::array<ChipShape*, N> Chips(const QWidget& window, const char* array)
{
    std::array<ChipShape*, N> chips{};
    for (std::size_t k = 0; k < N; ++k)
        chips[k] = &Control<ChipShape>(window, ArrayElement(array, static_cast<int>(k)));
    return chips;
}

[[nodiscard]] std::array<const PictureFrame*, kDieFaces> Faces(const QWidget& window)
{
    std::array<const PictureFrame*, kDieFaces> faces{};
    for (int i = 0; i < kDieFaces; ++i)
        faces[i] = &Control<PictureFrame>(window, ArrayElement(board::kFaceStore, i));
    return faces;
}

[[nodiscard]] QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Both arrays share N, so chips and views of different lengths do not compile. Entry k of the view
// goes to chip k, and a hidden chip gets its colour too.
template <std::size_t N>
void DrawChips(const std::array<ChipShape*, N>& chips, const std::array<ChipView, N>& views)
{
    for (std::size_t k = 0; k < N; ++k) {
        chips[k]->SetFillColour(QColor::fromRgb(ChipRgb(views[k].colour)));
        chips[k]->setVisible(views[k].shown);
    }
}

// A text box tells screen readers of every text it is given, the same one
// too, so only a change is written.
void SetText(QLineEdit& box, const std::string& utf8)
{
    const QString text = Text(utf8);
    if (box.text() != text)
        box.setText(text);
}

} // namespace

// The controls the board changes, found once by their designer names.
struct BoardWindow::Controls {
    // References must be bound at construction, so the window has to be fully built before this
    // runs. The end and instructions buttons are absent because drawing never alters them.
    explicit Controls(const QWidget& w)
        : throwButton(Control<QPushButton>(w, board::kThrowButton)),
          newMatchButton(Control<QPushButton>(w, board::kNewMatchButton)),
          die1Box(Control<PictureFrame>(w, board::kDie1Box)),
          die2Box(Control<PictureFrame>(w, board::kDie2Box)),
          die1Face(Control<QLabel>(w, board::kDie1Face)),
          die2Face(Control<QLabel>(w, board::kDie2Face)),
          difference(Control<QLineEdit>(w, board::kDifference)),
          player1Name(Control<QLabel>(w, board::kPlayer1Name)),
          player2Name(Control<QLabel>(w, board::kPlayer2Name)),
          player1Chips(Control<QLineEdit>(w, board::kPlayer1Chips)),
          player2Chips(Control<QLineEdit>(w, board::kPlayer2Chips)),
          throws(Control<QLineEdit>(w, board::kThrows)),
          chipsLeft(Control<QLabel>(w, board::kChipsLeft)),
          pile(Chips<kPilePositions>(w, board::kPile)),
          player1Grid(Chips<kGridSlots>(w, board::kPlayer1Grid)),
          player2Grid(Chips<kGridSlots>(w, board::kPlayer2Grid)),
          pileGroup(FindChipGroup(w, board::kPile)),
          player1Group(FindChipGroup(w, board::kPlayer1Grid)),
          player2Group(FindChipGroup(w, board::kPlayer2Grid)),
          faces(Faces(w))
    {
    }

    QPushButton& throwButton;
    QPushButton& newMatchButton;
    PictureFrame& die1Box;
    PictureFrame& die2Box;
    QLabel& die1Face;
    QLabel& die2Face;
    QLineEdit& difference;
    QLabel& player1Name;
    QLabel& player2Name;
    QLineEdit& player1Chips;
    QLineEdit& player2Chips;
    QLineEdit& throws;
    QLabel& chipsLeft;
    std::array<ChipShape*, kPilePositions> pile;
    std::array<ChipShape*, kGridSlots> player1Grid;
    std::array<ChipShape*, kGridSlots> player2Grid;
    ChipGroup& pileGroup;
    ChipGroup& player1Group;
    ChipGroup& player2Group;
    std::array<const PictureFrame*, kDieFaces> faces;

    // Faces count from 1 and the store from 0, so face 3 takes faces[2]; a face that is present
    // must lie between 1 and kDieFaces. Without a face the picture is cleared, or the one from the
    // previous draw would stay.
    void DrawDie(PictureFrame& box, const DieBoxView& die) const
    {
        if (die.face)
            box.SetPicture(faces[*die.face - 1]->picture());
        else
            box.ClearPicture();
        box.resize(TwipsToPixelSize(die.width, die.height));
        SetAccessibleName(box, Text(die.spoken));
    }
};

// Controls reads *window_, so window_ must be initialised first; the order in which the class
// declares its members decides that, not the order written here. The handlers hold requests by
// reference, so it must outlive the window.
BoardWindow::BoardWindow(UserRequests& requests)
    : window_(BuildWindow(BoardLayout())), controls_(std::make_unique<Controls>(*window_))
{
    // The one place where the buttons meet the players' requests.
    OnClick(*window_, board::kThrowButton, [&requests] { requests.OnThrow(); });
    OnClick(*window_, board::kEndButton, [&requests] { requests.OnEndGame(); });
    OnClick(*window_, board::kNewMatchButton, [&requests] { requests.OnNewMatch(); });
    OnClick(*window_, board::kInstructionsButton, [&requests] { requests.OnInstructions(); });
}

// Defined here, where Controls is a complete type, because unique_ptr needs that to delete it.
BoardWindow::~BoardWindow() = default;

void BoardWindow::Show(const BoardView& view)
{
    Draw(view);
    window_->show();
    window_->activateWindow();
    controls_->player1Chips.setFocus();
}

void BoardWindow::Draw(const BoardView& view)
{
    // The const covers only the references and pointers held in Controls; the controls behind them
    // can still be changed.
    const Controls& c = *controls_;
    c.player1Name.setText(Text(view.player1Name));
    c.player2Name.setText(Text(view.player2Name));
    SetText(c.player1Chips, view.player1Chips);
    SetText(c.player2Chips, view.player2Chips);
    SetText(c.throws, view.throws);
    SetText(c.difference, view.difference);
    c.die1Face.setText(Text(view.die1Text));
    c.die2Face.setText(Text(view.die2Text));
    c.chipsLeft.setText(Text(view.chipsLeft));
    DrawChips(c.pile, view.pile);
    DrawChips(c.player1Grid, view.player1Grid);
    DrawChips(c.player2Grid, view.player2Grid);
    c.DrawDie(c.die1Box, view.die1);
    c.DrawDie(c.die2Box, view.die2);
    c.throwButton.setEnabled(view.throwEnabled);
    c.newMatchButton.setEnabled(view.newMatchEnabled);
    SetAccessibleName(c.pileGroup, Text(view.pileSpoken));
    SetAccessibleName(c.player1Group, Text(view.player1GridSpoken));
    SetAccessibleName(c.player2Group, Text(view.player2GridSpoken));
}

// Qt ignores setFocus on a disabled button, so a Draw that enables the button has to come before
// this call. Any value other than Throw picks the new match button.
void BoardWindow::Focus(BoardFocus focus)
{
    QPushButton& button = focus == BoardFocus::Throw ? controls_->throwButton : controls_->newMatchButton;
    button.setFocus(Qt::OtherFocusReason);
}

} // namespace tarvelo::windows
