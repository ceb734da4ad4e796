// Prints the windows' layout tables as the page receives them, the window
// the game opens with, and the layouts' name constants: the page is built
// holding the opening window's table, and the browser tests check every
// control of the page against its row and reach the controls by the same
// names as the C++ does.
#include "web/engine/layout_json.h"
#include "ui/board_layout.h"
#include "ui/game_flow.h"
#include "ui/instructions_layout.h"
#include "ui/json_writer.h"
#include "ui/results_layout.h"
#include "ui/title_layout.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tarvelo::ui;
using Names = std::vector<std::pair<const char*, const char*>>;

void WriteNames(JsonWriter& json, const char* window, const Names& names)
{
    json.Key(window).BeginObject();
    for (const auto& [key, name] : names)
        json.Field(key, name);
    json.EndObject();
}

std::string NamesJson()
{
    JsonWriter json;
    json.BeginObject();
    WriteNames(json, "title", {
        {"window", title::kWindow},
        {"startButton", title::kStartButton},
        {"quitButton", title::kQuitButton},
        {"picture", title::kPicture},
    });
    WriteNames(json, "board", {
        {"window", board::kWindow},
        {"throwButton", board::kThrowButton},
        {"endButton", board::kEndButton},
        {"newMatchButton", board::kNewMatchButton},
        {"instructionsButton", board::kInstructionsButton},
        {"die1Box", board::kDie1Box},
        {"die2Box", board::kDie2Box},
        {"die1Face", board::kDie1Face},
        {"die2Face", board::kDie2Face},
        {"difference", board::kDifference},
        {"player1Name", board::kPlayer1Name},
        {"player2Name", board::kPlayer2Name},
        {"player1Chips", board::kPlayer1Chips},
        {"player2Chips", board::kPlayer2Chips},
        {"throws", board::kThrows},
        {"chipsLeft", board::kChipsLeft},
        {"pile", board::kPile},
        {"player1Grid", board::kPlayer1Grid},
        {"player2Grid", board::kPlayer2Grid},
        {"faceStore", board::kFaceStore},
    });
    WriteNames(json, "results", {
        {"window", results::kWindow},
        {"player1Name", results::kPlayer1Name},
        {"player2Name", results::kPlayer2Name},
        {"player1Wins", results::kPlayer1Wins},
        {"player1Frequency", results::kPlayer1Frequency},
        {"player2Wins", results::kPlayer2Wins},
        {"player2Frequency", results::kPlayer2Frequency},
        {"matchesPlayed", results::kMatchesPlayed},
        {"quitButton", results::kQuitButton},
    });
    WriteNames(json, "instructions", {{"window", instructions::kWindow}});
    json.EndObject();
    return json.Text();
}

} // namespace

int main()
{
    std::printf("{\"layouts\":%s,\"opening\":\"%s\",\"names\":%s}\n", tarvelo::web::AllLayoutsJson().c_str(),
        kOpeningWindow, NamesJson().c_str());
}
