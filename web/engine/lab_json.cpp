/*
 * Turns a lab view or a game tally into JSON text. The helpers share one JsonWriter by reference
 * and append wherever it stands, so the order of calls is the order of the output, and an object
 * or array opened in a helper must be closed there before the caller writes its next key.
 * LabViewJson owns a writer for a whole document, while WriteLabView can place the same object
 * inside a larger one.
 */
#include "web/engine/lab_json.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvelo::web {
namespace {

void Strings(ui::JsonWriter& json, std::string_view key, const std::vector<std::string>& texts)
{
    json.Key(key).BeginArray();
    for (const std::string& text : texts)
        json.String(text);
    json.EndArray();
}

// Rows are written as they come, cell by cell: a row is not checked against the number of columns,
// and a table without rows still gets an empty "rows" array.
void Table(ui::JsonWriter& json, std::string_view key, const ui::LabTable& table)
{
    json.Key(key).BeginObject().Field("caption", table.caption);
    Strings(json, "columns", table.columns);
    json.Key("rows").BeginArray();
    for (const auto& row : table.rows) {
        json.BeginArray();
        for (const std::string& cell : row)
            json.String(cell);
        json.EndArray();
    }
    json.EndArray().EndObject();
}

// Takes the six low hex digits from the highest down, so 0x00FF8000 gives "#FF8000". Leading zeros
// stay, and bits above the lowest 24 are dropped.
std::string Rgb(std::uint32_t rgb)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += kHex[(rgb >> shift) & 0xF];
    return text;
}

} // namespace

void WriteLabView(ui::JsonWriter& json, const ui::LabView& view)
{
    json.BeginObject().Field("title", view.title).Field("pairsHeading", view.pairsHeading);
    Table(json, "pairs", view.pairs);
    json.Key("pairCells").BeginArray();
    for (const ui::PairCell& cell : view.pairCells)
        json.BeginObject()
            .Field("text", cell.text)
            .Field("background", Rgb(cell.background))
            .Field("foreground", Rgb(cell.foreground))
            .EndObject();
    json.EndArray();
    Strings(json, "pairsLines", view.pairsLines);
    json.Field("oddsHeading", view.oddsHeading);
    Table(json, "odds", view.odds);
    Strings(json, "oddsLines", view.oddsLines);
    Table(json, "throwsDistribution", view.throwsDistribution);
    json.Field("classHeading", view.classHeading).Field("gameLine", view.gameLine);
    // Without an offer the key is left out rather than written as null, so a reader has to test
    // for its presence.
    if (view.gameOffer)
        json.Key("gameOffer")
            .BeginObject()
            .Field("button", view.gameOffer->button)
            .Field("matches", view.gameOffer->tally.matches)
            .Field("player1Wins", view.gameOffer->tally.player1Wins)
            .EndObject();
    Strings(json, "classLines", view.classLines);
    // Left out in the same way when there is no simulation. The helpers work here too, since they
    // write into whichever object is open.
    if (view.simulation) {
        json.Key("simulation").BeginObject().Field("heading", view.simulation->heading);
        Strings(json, "lines", view.simulation->lines);
        Table(json, "runningShare", view.simulation->runningShare);
        json.EndObject();
    }
    json.EndObject();
}

std::string LabViewJson(const ui::LabView& view)
{
    ui::JsonWriter json;
    WriteLabView(json, view);
    return json.Text();
}

// The two counts are lifted out of the tally and stand beside the name, with no nested "tally"
// object.
std::string GameTallyJson(const ui::GameTally& game)
{
    ui::JsonWriter json;
    json.BeginObject()
        .Field("matches", game.tally.matches)
        .Field("player1Wins", game.tally.player1Wins)
        .Field("player1Name", game.player1Name)
        .EndObject();
    return json.Text();
}

} // namespace tarvelo::web
