/*
 * Turns the board's view and the session's results into JSON arrays of control changes. For the
 * board, a comparer holds the new view beside the last one drawn and writes an object only for a
 * part that differs. The results are written whole, with nothing to compare against. Both builders
 * open the array, add entries through a single writer, close it and only then take the text.
 */
#include "web/view_json.h"

#include "web/json_writer.h"
#include "web/layout_json.h"
#include "windows/board_layout.h"
#include "windows/layout.h"
#include "windows/results_layout.h"

#include <array>
#include <cstddef>

namespace tarvelo::web {
namespace {

using windows::ArrayElement;
using windows::ChipView;
using windows::DieBoxView;

void WriteText(JsonWriter& json, const char* control, const std::string& text)
{
    json.BeginObject().Field("name", control).Field("text", text).EndObject();
}

// Relies on the face pictures being consecutive in the enum: face 4 is Face1 + 3. The face must be
// 1 to 6.
windows::PictureRef FacePicture(int face)
{
    return static_cast<windows::PictureRef>(static_cast<int>(windows::PictureRef::Face1) + face - 1);
}

// Writes the controls whose part of the view differs from what the page
// shows already; everything when it shows nothing yet.
class BoardChanges {
public:
    BoardChanges(JsonWriter& json, const windows::BoardView& view, const windows::BoardView* drawn)
        : json_(json), view_(view), drawn_(drawn)
    {
    }

    // The member pointer picks the same field out of both views, so a caller only pairs a control
    // with a field.
    void Text(const char* control, std::string windows::BoardView::*text)
    {
        if (Changed(text))
            WriteText(json_, control, view_.*text);
    }

    void Enabled(const char* button, bool windows::BoardView::*enabled)
    {
        if (Changed(enabled))
            json_.BeginObject().Field("name", button).Field("enabled", view_.*enabled).EndObject();
    }

    void DieBox(const char* box, DieBoxView windows::BoardView::*die)
    {
        if (!Changed(die))
            return;
        const DieBoxView& shown = view_.*die;
        // Picture, size and spoken name go out together even when just one of them changed,
        // because the box is compared as a whole. A die without a face sends PictureRef::None.
        json_.BeginObject()
            .Field("name", box)
            .Field("picture", PictureName(shown.face ? FacePicture(*shown.face) : windows::PictureRef::None))
            .Field("width", shown.width)
            .Field("height", shown.height)
            .Field("accessibleName", shown.spoken)
            .EndObject();
    }

    // N is deduced from the member, so the pile and both grids share this code at their own
    // lengths.
    template <std::size_t N>
    void Chips(const char* array, std::array<ChipView, N> windows::BoardView::*chips,
               std::string windows::BoardView::*spoken)
    {
        // The spoken text is compared apart from the chips, and its entry carries the name of the
        // array, not of an element.
        if (Changed(spoken))
            json_.BeginObject().Field("name", array).Field("accessibleName", view_.*spoken).EndObject();
        for (std::size_t k = 0; k < N; ++k) {
            const ChipView& chip = (view_.*chips)[k];
            // Chips are compared one by one: if only index 5 differs, a single entry goes out, for
            // element 5.
            if (drawn_ && (drawn_->*chips)[k] == chip)
                continue;
            json_.BeginObject()
                .Field("name", ArrayElement(array, static_cast<int>(k)))
                .Field("visible", chip.shown)
                .Field("back", ColourName(windows::Rgb(windows::ChipRgb(chip.colour))))
                .EndObject();
        }
    }

private:
    template <typename Part>
    bool Changed(Part windows::BoardView::*part) const
    {
        // The null test comes first, so drawn_ is not followed before there is a drawn view.
        return !drawn_ || drawn_->*part != view_.*part;
    }

    // Borrowed, not owned: the writer and both views must outlive this object.
    JsonWriter& json_;
    const windows::BoardView& view_;
    const windows::BoardView* drawn_;
};

} // namespace

// A null drawn writes every control. If only the difference went from "3" to "1", the array holds
// one object, for kDifference; equal views give an empty array.
std::string BoardChangesJson(const windows::BoardView& view, const windows::BoardView* drawn)
{
    namespace board = windows::board;
    using windows::BoardView;
    JsonWriter json;
    json.BeginArray();
    BoardChanges changes(json, view, drawn);
    changes.Text(board::kPlayer1Name, &BoardView::player1Name);
    changes.Text(board::kPlayer2Name, &BoardView::player2Name);
    changes.Text(board::kPlayer1Chips, &BoardView::player1Chips);
    changes.Text(board::kPlayer2Chips, &BoardView::player2Chips);
    changes.Text(board::kThrows, &BoardView::throws);
    changes.Text(board::kDifference, &BoardView::difference);
    changes.Text(board::kDie1Face, &BoardView::die1Text);
    changes.Text(board::kDie2Face, &BoardView::die2Text);
    changes.Text(board::kChipsLeft, &BoardView::chipsLeft);
    changes.DieBox(board::kDie1Box, &BoardView::die1);
    changes.DieBox(board::kDie2Box, &BoardView::die2);
    changes.Chips(board::kPile, &BoardView::pile, &BoardView::pileSpoken);
    changes.Chips(board::kPlayer1Grid, &BoardView::player1Grid, &BoardView::player1GridSpoken);
    changes.Chips(board::kPlayer2Grid, &BoardView::player2Grid, &BoardView::player2GridSpoken);
    changes.Enabled(board::kThrowButton, &BoardView::throwEnabled);
    changes.Enabled(board::kNewMatchButton, &BoardView::newMatchEnabled);
    json.EndArray();
    return json.Text();
}

std::string ResultsChangesJson(const SessionResults& results)
{
    namespace shown = windows::results;
    JsonWriter json;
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
