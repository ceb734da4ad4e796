/*
 * Compares a new board view with the one drawn before and lists, control by control, what a front
 * end has to set. Changes does the comparing through pointers to members, so the same part is read
 * from both views; BoardChanges pairs the parts with their controls, and BoardDrawing remembers
 * the last view between calls. The results window has no such memory: its texts are all listed
 * anew.
 */
#include "ui/view_changes.h"

#include "core/results.h"
#include "ui/board_layout.h"
#include "ui/results_layout.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace tarvelo::ui {
namespace {

// Face 4 gives Face1 + 3, so the pictures of the faces must stand one after another in PictureRef,
// in order from Face1. A die with no face gets no picture.
[[nodiscard]] PictureRef FacePicture(const std::optional<int>& face)
{
    return face ? static_cast<PictureRef>(static_cast<int>(PictureRef::Face1) + *face - 1) : PictureRef::None;
}

// Adds the controls whose part of the view differs from the view drawn.
class Changes {
public:
    // Keeps a reference and a pointer to the views, not copies, so both must outlive this object.
    Changes(const BoardView& view, const BoardView* drawn) : view_(view), drawn_(drawn) {}

    void Text(const char* control, std::string BoardView::*text)
    {
        if (Changed(text))
            Add(control).text = view_.*text;
    }

    void Enabled(const char* button, bool BoardView::*enabled)
    {
        if (Changed(enabled))
            Add(button).enabled = view_.*enabled;
    }

    void DieBox(const char* box, DieBoxView BoardView::*die)
    {
        // The die is compared as a whole: if just its width differs, the picture, the height and
        // the spoken name are written again too.
        if (!Changed(die))
            return;
        const DieBoxView& shown = view_.*die;
        // This reference is used up before the next Add, as a growing list could move its
        // elements.
        ControlChange& change = Add(box);
        change.picture = FacePicture(shown.face);
        change.width = shown.width;
        change.height = shown.height;
        change.accessibleName = shown.spoken;
    }

    template <std::size_t N>
    void Chips(const char* array, std::array<ChipView, N> BoardView::*chips)
    {
        // Chips are compared one by one, so a throw that changes two chips of the pile lists those
        // two and leaves the rest alone.
        for (std::size_t k = 0; k < N; ++k) {
            const ChipView& chip = (view_.*chips)[k];
            if (drawn_ && (drawn_->*chips)[k] == chip)
                continue;
            ControlChange& change = Add(ArrayElement(array, static_cast<int>(k)));
            change.visible = chip.shown;
            change.back = Rgb(ChipRgb(chip.colour));
        }
    }

    void Spoken(const char* control, std::string BoardView::*spoken)
    {
        if (Changed(spoken))
            Add(control).accessibleName = view_.*spoken;
    }

    // Moves the list out, so it is called last and once.
    [[nodiscard]] ControlChanges Taken() { return std::move(list_); }

private:
    ControlChange& Add(std::string control) { return list_.emplace_back(std::move(control)); }

    template <typename Part>
    [[nodiscard]] bool Changed(Part BoardView::*part) const
    {
        // With nothing drawn yet, all parts count as changed; that test comes first because the
        // pointer may not be followed when null.
        return !drawn_ || drawn_->*part != view_.*part;
    }

    const BoardView& view_;
    const BoardView* drawn_;
    ControlChanges list_;
};

} // namespace

ControlChanges BoardChanges(const BoardView& view, const BoardView* drawn)
{
    Changes changes(view, drawn);
    changes.Text(board::kPlayer1Name, &BoardView::player1Name);
    changes.Text(board::kPlayer2Name, &BoardView::player2Name);
    changes.Text(board::kPlayer1Chips, &BoardView::player1Chips);
    changes.Text(board::kPlayer2Chips, &BoardView::player2Chips);
    changes.Text(board::kThrows, &BoardView::throws);
    changes.Text(board::kDifference, &BoardView::difference);
    changes.Text(board::kDie1Face, &BoardView::die1Text);
    changes.Text(board::kDie2Face, &BoardView::die2Text);
    changes.Text(board::kChipsLeft, &BoardView::chipsLeft);
    changes.Chips(board::kPile, &BoardView::pile);
    changes.Chips(board::kPlayer1Grid, &BoardView::player1Grid);
    changes.Chips(board::kPlayer2Grid, &BoardView::player2Grid);
    changes.DieBox(board::kDie1Box, &BoardView::die1);
    changes.DieBox(board::kDie2Box, &BoardView::die2);
    changes.Enabled(board::kThrowButton, &BoardView::throwEnabled);
    changes.Enabled(board::kNewMatchButton, &BoardView::newMatchEnabled);
    // The array's bare name, not an element's: a pile or grid is spoken as one thing, while its
    // chips were listed above one by one.
    changes.Spoken(board::kPile, &BoardView::pileSpoken);
    changes.Spoken(board::kPlayer1Grid, &BoardView::player1GridSpoken);
    changes.Spoken(board::kPlayer2Grid, &BoardView::player2GridSpoken);
    return changes.Taken();
}

ControlChanges BoardDrawing::ChangesTo(const BoardView& view)
{
    // The comparison must come before the new view is stored, or nothing would ever differ. The
    // view is kept as a copy, so the caller's may go. A caller must apply the whole list, since a
    // change once returned counts as drawn.
    ControlChanges changes = BoardChanges(view, drawn_ ? &*drawn_ : nullptr);
    drawn_ = view;
    return changes;
}

ControlChanges ResultsChanges(const SessionResults& results)
{
    ControlChanges changes;
    // The pairs point at the results' texts, which are copied just once, into the change. All
    // pairs need the same type for the braced list to compile.
    for (const auto& [control, text] : {
             std::pair{results::kPlayer1Name, &results.player1Name},
             std::pair{results::kPlayer2Name, &results.player2Name},
             std::pair{results::kPlayer1Wins, &results.player1Wins},
             std::pair{results::kPlayer2Wins, &results.player2Wins},
             std::pair{results::kPlayer1Frequency, &results.player1Frequency},
             std::pair{results::kPlayer2Frequency, &results.player2Frequency},
             std::pair{results::kMatchesPlayed, &results.matchesPlayed},
         }) {
        changes.emplace_back(control).text = *text;
    }
    return changes;
}

} // namespace tarvelo::ui
