/*
 * Turns each view it is given into the state of the window's widgets. The constructor builds the
 * window, looks up the controls that change and connects the buttons to the request object, so
 * later draws need no lookup. Draw copies a view into texts, chips, dice and buttons, then keeps
 * it, because the next draw compares against it to decide which text boxes to write. Show is such
 * a draw followed by showing the window and placing the focus.
 */
#include "desktop/board_window.h"

#include "core/rules.h"
#include "ui/board_layout.h"
#include "ui/board_view.h"
#include "ui/front_end.h"
#include "desktop/widgets/accessibility.h"
#include "desktop/widgets/chip_group.h"
#include "desktop/widgets/chip_shape.h"
#include "desktop/widgets/picture_frame.h"
#include "desktop/widgets/twips.h"
#include "desktop/widgets/window_builder.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <array>
#include <optional>
#include <string>

namespace tarvelo::desktop {
namespace {

// Element k of the result is the control named as element k of the array. DrawChips pairs chips
// and views by that index, so the order must stay. The pointers do not own the chips.
template <std::size_t N>
[[nodiscard]] std::array<ChipShape*, N> Chips(const QWidget& window, const char* array)
{
    std::array<ChipShape*, N> chips{};
    for (std::size_t k = 0; k < N; ++k)
        chips[k] = &Control<ChipShape>(window, ui::ArrayElement(array, static_cast<int>(k)));
    return chips;
}

// Indexed from 0 while faces count from 1: the picture of face 6 is at index 5.
[[nodiscard]] std::array<const PictureFrame*, kDieFaces> Faces(const QWidget& window)
{
    std::array<const PictureFrame*, kDieFaces> faces{};
    for (int i = 0; i < kDieFaces; ++i)
        faces[i] = &Control<PictureFrame>(window, ui::ArrayElement(ui::board::kFaceStore, i));
    return faces;
}

[[nodiscard]] QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Both arrays share N, so a grid and a view of different sizes do not compile.
template <std::size_t N>
void DrawChips(const std::array<ChipShape*, N>& chips, const std::array<ui::ChipView, N>& views)
{
    for (std::size_t k = 0; k < N; ++k) {
        // Qt's fromRgb ignores the alpha byte, so the fill is opaque whatever that byte holds.
        chips[k]->SetFillColour(QColor::fromRgb(ui::ChipRgb(views[k].colour)));
        chips[k]->setVisible(views[k].shown);
    }
}

// A text box tells screen readers of every text it is given, the same one
// too, so the text it holds is not written again.
void SetText(QLineEdit& box, const std::string& utf8)
{
    const QString text = Text(utf8);
    if (box.text() != text)
        box.setText(text);
}

// The players may type into the board's text boxes, so a box is written only
// when the text the board shows in it changes: a throw that gives the first
// player a chip leaves what was typed into the second player's box.
void ShowText(QLineEdit& box, const ui::BoardView& view, const ui::BoardView* drawn,
              std::string ui::BoardView::*text)
{
    // Compares view with view, not with the box, since the box may hold typed text. With nothing
    // drawn yet the test stops at the null pointer and the box gets its first text.
    if (!drawn || drawn->*text != view.*text)
        SetText(box, view.*text);
}

} // namespace

// The controls the board changes, found once by their designer names.
struct BoardWindow::Controls {
    explicit Controls(const QWidget& w)
        : throwButton(Control<QPushButton>(w, ui::board::kThrowButton)),
          newMatchButton(Control<QPushButton>(w, ui::board::kNewMatchButton)),
          die1Box(Control<PictureFrame>(w, ui::board::kDie1Box)),
          die2Box(Control<PictureFrame>(w, ui::board::kDie2Box)),
          die1Face(Control<QLabel>(w, ui::board::kDie1Face)),
          die2Face(Control<QLabel>(w, ui::board::kDie2Face)),
          difference(Control<QLineEdit>(w, ui::board::kDifference)),
          player1Name(Control<QLabel>(w, ui::board::kPlayer1Name)),
          player2Name(Control<QLabel>(w, ui::board::kPlayer2Name)),
          player1Chips(Control<QLineEdit>(w, ui::board::kPlayer1Chips)),
          player2Chips(Control<QLineEdit>(w, ui::board::kPlayer2Chips)),
          throws(Control<QLineEdit>(w, ui::board::kThrows)),
          chipsLeft(Control<QLabel>(w, ui::board::kChipsLeft)),
          pile(Chips<kPilePositions>(w, ui::board::kPile)),
          player1Grid(Chips<kGridSlots>(w, ui::board::kPlayer1Grid)),
          player2Grid(Chips<kGridSlots>(w, ui::board::kPlayer2Grid)),
          pileGroup(FindChipGroup(w, ui::board::kPile)),
          player1Group(FindChipGroup(w, ui::board::kPlayer1Grid)),
          player2Group(FindChipGroup(w, ui::board::kPlayer2Grid)),
          faces(Faces(w))
    {
    }

    // References and pointers into the window's widgets: they own nothing and are valid only while
    // the window lives.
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
    // Holds 31 chips, the 30 ordinary ones and the reserve.
    std::array<ChipShape*, kPilePositions> pile;
    std::array<ChipShape*, kGridSlots> player1Grid;
    std::array<ChipShape*, kGridSlots> player2Grid;
    ChipGroup& pileGroup;
    ChipGroup& player1Group;
    ChipGroup& player2Group;
    std::array<const PictureFrame*, kDieFaces> faces;
    // The view last drawn, none before the first.
    std::optional<ui::BoardView> drawn;

    void DrawDie(PictureFrame& box, const ui::DieBoxView& die) const
    {
        // A face must lie between 1 and kDieFaces, as the index is not checked here; a die without
        // a face shows an empty box.
        if (die.face)
            box.SetPicture(faces[*die.face - 1]->picture());
        else
            box.ClearPicture();
        box.resize(TwipsToPixelSize(die.width, die.height));
        SetAccessibleName(box, Text(die.spoken));
    }
};

// The controls are looked up in the finished window, which works because window_ is declared
// before controls_ and so is initialised first. The click handlers hold a reference to the
// requests object, which must therefore outlive any click.
BoardWindow::BoardWindow(ui::UserRequests& requests)
    : window_(BuildWindow(ui::BoardLayout())), controls_(std::make_unique<Controls>(*window_))
{
    // The one place where the buttons meet the players' requests.
    OnClick(*window_, ui::board::kThrowButton, [&requests] { requests.OnThrow(); });
    OnClick(*window_, ui::board::kEndButton, [&requests] { requests.OnEndGame(); });
    OnClick(*window_, ui::board::kNewMatchButton, [&requests] { requests.OnNewMatch(); });
    OnClick(*window_, ui::board::kInstructionsButton, [&requests] { requests.OnInstructions(); });
}

// Defined here, where Controls is complete, because unique_ptr needs the full type to delete it.
// Members go in reverse order, so the controls' references end before the widgets they name.
BoardWindow::~BoardWindow() = default;

void BoardWindow::Show(const ui::BoardView& view)
{
    // Drawn before the window is shown, so it never appears with the previous state.
    Draw(view);
    window_->show();
    window_->activateWindow();
    controls_->player1Chips.setFocus();
}

void BoardWindow::Draw(const ui::BoardView& view)
{
    Controls& c = *controls_;
    // Points into the stored view, so that view must stay unchanged until the text boxes have been
    // handled.
    const ui::BoardView* drawn = c.drawn ? &*c.drawn : nullptr;
    c.player1Name.setText(Text(view.player1Name));
    c.player2Name.setText(Text(view.player2Name));
    ShowText(c.player1Chips, view, drawn, &ui::BoardView::player1Chips);
    ShowText(c.player2Chips, view, drawn, &ui::BoardView::player2Chips);
    ShowText(c.throws, view, drawn, &ui::BoardView::throws);
    ShowText(c.difference, view, drawn, &ui::BoardView::difference);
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
    // Must come after the ShowText calls: stored earlier, the view would be compared with itself
    // and no box would be written again after the first draw.
    c.drawn = view;
}

// Qt gives no focus to a disabled button, so the view that enables the button has to be drawn
// first.
void BoardWindow::Focus(ui::BoardFocus focus)
{
    QPushButton& button = focus == ui::BoardFocus::Throw ? controls_->throwButton : controls_->newMatchButton;
    button.setFocus(Qt::OtherFocusReason);
}

} // namespace tarvelo::desktop
