/*
 * Builds the JSON arrays of control changes that the page draws. For the board, BoardChanges
 * compares each part of the new view with the same part of the view drawn before and writes an
 * entry only where they differ, so an unchanged board gives an empty array. The results have no
 * earlier view to compare with and are written in full each time. All entries go through one
 * writer, which must be inside an open array while they are added.
 */
#include "web/engine/view_json.h"

#include "ui/json_writer.h"
#include "web/engine/layout_json.h"
#include "ui/board_layout.h"
#include "ui/layout.h"
#include "ui/results_layout.h"

#include <array>
#include <cstddef>

namespace tarvelo::web {
namespace {

using ui::ArrayElement;
using ui::ChipView;
using ui::DieBoxView;

void WriteText(ui::JsonWriter& json, const char* control, const std::string& text)
{
    json.BeginObject().Field("name", control).Field("text", text).EndObject();
}

// Counts on Face1 to Face6 having consecutive values: face 4 is Face1 + 4 - 1, which is Face4. The
// face must be from 1 to 6, as nothing here checks it.
ui::PictureRef FacePicture(int face)
{
    return static_cast<ui::PictureRef>(static_cast<int>(ui::PictureRef::Face1) + face - 1);
}

// Writes the controls whose part of the view differs from what the page
// shows already; everything when it shows nothing yet.
class BoardChanges {
public:
    // Keeps references and a pointer, no copies: the writer and both views must outlive this
    // object. A null drawn means that nothing has been drawn yet.
    BoardChanges(ui::JsonWriter& json, const ui::BoardView& view, const ui::BoardView* drawn)
        : json_(json), view_(view), drawn_(drawn)
    {
    }

    // The pointer to member picks the same field out of both views, so one method serves every
    // text on the board.
    void Text(const char* control, std::string ui::BoardView::*text)
    {
        if (Changed(text))
            WriteText(json_, control, view_.*text);
    }

    void Enabled(const char* button, bool ui::BoardView::*enabled)
    {
        if (Changed(enabled))
            json_.BeginObject().Field("name", button).Field("enabled", view_.*enabled).EndObject();
    }

    // The box is compared as a whole, so a change in any part of it sends all its properties
    // again. A box without a face sends an empty picture name instead of leaving the field out.
    void DieBox(const char* box, ui::DieBoxView ui::BoardView::*die)
    {
        if (!Changed(die))
            return;
        const ui::DieBoxView& shown = view_.*die;
        json_.BeginObject()
            .Field("name", box)
            .Field("picture", PictureName(shown.face ? FacePicture(*shown.face) : ui::PictureRef::None))
            .Field("width", shown.width)
            .Field("height", shown.height)
            .Field("accessibleName", shown.spoken)
            .EndObject();
    }

    // The spoken text belongs to the array as a whole and is compared apart from the chips, so
    // either can be sent without the other. N comes from the type of the view's array, which lets
    // the pile and the grids differ in size.
    template <std::size_t N>
    void Chips(const char* array, std::array<ui::ChipView, N> ui::BoardView::*chips,
               std::string ui::BoardView::*spoken)
    {
        if (Changed(spoken))
            json_.BeginObject().Field("name", array).Field("accessibleName", view_.*spoken).EndObject();
        for (std::size_t k = 0; k < N; ++k) {
            const ui::ChipView& chip = (view_.*chips)[k];
            // Each chip is compared on its own: if a single chip of the pile changes, one chip
            // entry is written and the rest are skipped. With no earlier view, every chip is
            // written.
            if (drawn_ && (drawn_->*chips)[k] == chip)
                continue;
            // The element's name is made from the array's name and the index k, which starts at 0.
            // The colour is sent for a hidden chip as well.
            json_.BeginObject()
                .Field("name", ui::ArrayElement(array, static_cast<int>(k)))
                .Field("visible", chip.shown)
                .Field("back", ColourName(ui::Rgb(ui::ChipRgb(chip.colour))))
                .EndObject();
        }
    }

private:
    // The null test comes first, so the earlier view is read only when there is one. Part can be
    // any type that has a != operator, be it a text, a flag or a whole die box.
    template <typename Part>
    bool Changed(Part ui::BoardView::*part) const
    {
        return !drawn_ || drawn_->*part != view_.*part;
    }

    ui::JsonWriter& json_;
    const ui::BoardView& view_;
    const ui::BoardView* drawn_;
};

} // namespace

// If only the throws text and the first die box differ, the array holds two entries, the text
// first, in the order of the calls below.
std::string BoardChangesJson(const ui::BoardView& view, const ui::BoardView* drawn)
{
    namespace board = ui::board;
    using ui::BoardView;
    ui::JsonWriter json;
    json.BeginArray();
    // The array has to be open by now, since every entry that BoardChanges writes becomes an
    // element of it.
    BoardChanges changes(json, view, drawn);
    changes.Text(ui::board::kPlayer1Name, &ui::BoardView::player1Name);
    changes.Text(ui::board::kPlayer2Name, &ui::BoardView::player2Name);
    changes.Text(ui::board::kPlayer1Chips, &ui::BoardView::player1Chips);
    changes.Text(ui::board::kPlayer2Chips, &ui::BoardView::player2Chips);
    changes.Text(ui::board::kThrows, &ui::BoardView::throws);
    changes.Text(ui::board::kDifference, &ui::BoardView::difference);
    changes.Text(ui::board::kDie1Face, &ui::BoardView::die1Text);
    changes.Text(ui::board::kDie2Face, &ui::BoardView::die2Text);
    changes.Text(ui::board::kChipsLeft, &ui::BoardView::chipsLeft);
    changes.DieBox(ui::board::kDie1Box, &ui::BoardView::die1);
    changes.DieBox(ui::board::kDie2Box, &ui::BoardView::die2);
    changes.Chips(ui::board::kPile, &ui::BoardView::pile, &ui::BoardView::pileSpoken);
    changes.Chips(ui::board::kPlayer1Grid, &ui::BoardView::player1Grid, &ui::BoardView::player1GridSpoken);
    changes.Chips(ui::board::kPlayer2Grid, &ui::BoardView::player2Grid, &ui::BoardView::player2GridSpoken);
    changes.Enabled(ui::board::kThrowButton, &ui::BoardView::throwEnabled);
    changes.Enabled(ui::board::kNewMatchButton, &ui::BoardView::newMatchEnabled);
    json.EndArray();
    return json.Text();
}

// Writes the same seven entries at each call, whether or not their texts have changed.
std::string ResultsChangesJson(const SessionResults& results)
{
    namespace shown = ui::results;
    ui::JsonWriter json;
    json.BeginArray();
    WriteText(json, shown::kPlayer1Name, results.player1Name);
    WriteText(json, shown::kPlayer2Name, results.player2Name);
    WriteText(json, shown::kPlayer1Wins, results.player1Wins);
    WriteText(json, shown::kPlayer2Wins, results.player2Wins);
    WriteText(json, shown::kPlayer1Frequency, results.player1Frequency);
    WriteText(json, shown::kPlayer2Frequency, results.player2Frequency);
    WriteText(json, shown::kMatchesPlayed, results.matchesPlayed);
    json.EndArray();
    return json.Text();
}

} // namespace tarvelo::web
