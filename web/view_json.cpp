#include "web/view_json.h"

#include "core/results.h"
#include "web/json_writer.h"
#include "web/layout_json.h"
#include "windows/board_layout.h"
#include "windows/board_view.h"
#include "windows/layout.h"
#include "windows/results_layout.h"

#include <span>

namespace tarvelo::web {
namespace {

using windows::ArrayElement;
using windows::ChipView;
using windows::DieBoxView;

void Text(JsonWriter& json, const char* control, const std::string& text)
{
    json.BeginObject().Field("name", control).Field("text", text).EndObject();
}

void Enabled(JsonWriter& json, const char* button, bool enabled)
{
    json.BeginObject().Field("name", button).Field("enabled", enabled).EndObject();
}

windows::PictureRef FacePicture(int face)
{
    return static_cast<windows::PictureRef>(static_cast<int>(windows::PictureRef::Face1) + face - 1);
}

void DieBox(JsonWriter& json, const char* box, const DieBoxView& die)
{
    json.BeginObject()
        .Field("name", box)
        .Field("picture", PictureName(die.face ? FacePicture(*die.face) : windows::PictureRef::None))
        .Field("width", die.width)
        .Field("height", die.height)
        .Field("accessibleName", die.spoken)
        .EndObject();
}

void Chips(JsonWriter& json, const char* array, std::span<const ChipView> chips, const std::string& spoken)
{
    json.BeginObject().Field("name", array).Field("accessibleName", spoken).EndObject();
    for (std::size_t k = 0; k < chips.size(); ++k) {
        json.BeginObject()
            .Field("name", ArrayElement(array, static_cast<int>(k)))
            .Field("visible", chips[k].shown)
            .Field("back", ColourName(windows::Rgb(windows::ChipRgb(chips[k].colour))))
            .EndObject();
    }
}

} // namespace

std::string BoardChangesJson(const windows::BoardView& view)
{
    namespace board = windows::board;
    JsonWriter json;
    json.BeginArray();
    Text(json, board::kPlayer1Name, view.player1Name);
    Text(json, board::kPlayer2Name, view.player2Name);
    Text(json, board::kPlayer1Chips, view.player1Chips);
    Text(json, board::kPlayer2Chips, view.player2Chips);
    Text(json, board::kThrows, view.throws);
    Text(json, board::kDifference, view.difference);
    Text(json, board::kDie1Face, view.die1Text);
    Text(json, board::kDie2Face, view.die2Text);
    Text(json, board::kChipsLeft, view.chipsLeft);
    DieBox(json, board::kDie1Box, view.die1);
    DieBox(json, board::kDie2Box, view.die2);
    Chips(json, board::kPile, view.pile, view.pileSpoken);
    Chips(json, board::kPlayer1Grid, view.player1Grid, view.player1GridSpoken);
    Chips(json, board::kPlayer2Grid, view.player2Grid, view.player2GridSpoken);
    Enabled(json, board::kThrowButton, view.throwEnabled);
    Enabled(json, board::kNewMatchButton, view.newMatchEnabled);
    json.EndArray();
    return json.Text();
}

std::string ResultsChangesJson(const SessionResults& results)
{
    namespace shown = windows::results;
    JsonWriter json;
    json.BeginArray();
    Text(json, shown::kPlayer1Name, results.player1Name);
    Text(json, shown::kPlayer2Name, results.player2Name);
    Text(json, shown::kPlayer1Wins, results.player1Wins);
    Text(json, shown::kPlayer2Wins, results.player2Wins);
    Text(json, shown::kPlayer1Frequency, results.player1Frequency);
    Text(json, shown::kPlayer2Frequency, results.player2Frequency);
    Text(json, shown::kMatchesPlayed, results.matchesPlayed);
    json.EndArray();
    return json.Text();
}

} // namespace tarvelo::web
