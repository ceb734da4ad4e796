// The engine's entry points, which the page calls: which button asks for
// what, the start and each request. The game's own flow runs here, its
// tally read by the lab's flow beside it (game_in_page.h), and hands the page each window's table when
// the window first opens; the page only draws and reports clicks.
#include "core/dice.h"
#include "core/session.h"
#include "core/texts.h"
#include "ui/json_writer.h"
#include "ui/lab_view.h"
#include "web/engine/game_in_page.h"
#include "web/engine/web_front_end.h"
#include "ui/button_requests.h"
#include "ui/game_flow.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace tarvelo;

// What the page holds for the whole run, made at start.
struct Game {
    explicit Game(std::uint32_t seed) : dice(seed), flow(session, dice, frontEnd)
    {
        flow.WhenAMatchEnds(web::GameMatchEnded);
    }

    Session session;
    RandomDice dice;
    web::WebFrontEnd frontEnd;
    ui::GameFlow flow;
};

std::unique_ptr<Game> game;

} // namespace

std::optional<ui::GameTally> web::GameTallyInPage()
{
    if (!game)
        return std::nullopt;
    return ui::GameTallyOf(game->session);
}

ThrowsRecord web::GameRecordInPage()
{
    return game ? game->session.record : ThrowsRecord{};
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tarvelo_requests()
{
    static const std::string json = [] {
        ui::JsonWriter wiring;
        wiring.BeginArray();
        for (const ui::ButtonRequest& button : ui::kButtonRequests) {
            wiring.BeginObject()
                .Field("window", button.window)
                .Field("control", button.control)
                .Field("kind", button.request)
                .EndObject();
        }
        wiring.EndArray();
        return wiring.Text();
    }();
    return json.c_str();
}

// The dice's seed comes from the browser's cryptographic source.
// The language the page chose, before the game starts; the code of the one
// the engine then speaks (its own Portuguese where it has no such one).
EMSCRIPTEN_KEEPALIVE const char* tarvelo_choose_language(const char* code)
{
    ChooseLanguage(code);
    return ChosenLanguage().data();
}

EMSCRIPTEN_KEEPALIVE void tarvelo_start(std::uint32_t seed)
{
    if (game)
        return;
    game = std::make_unique<Game>(seed);
    game->flow.ShowTitleOn(game->frontEnd);
}

// Both return whether what the page asked is over: false while a step of
// the flow waits on the page for a dialog or a paint, whose answer
// (tarvelo_answer) continues it.
EMSCRIPTEN_KEEPALIVE bool tarvelo_request(const char* kind)
{
    if (!game)
        return true;
    for (const ui::ButtonRequest& button : ui::kButtonRequests) {
        if (std::string_view(kind) == button.request) {
            (game->flow.*button.make)();
            break;
        }
    }
    return !game->frontEnd.Waiting();
}

// text: what was typed into a prompt; empty for a message or a paint.
EMSCRIPTEN_KEEPALIVE bool tarvelo_answer(const char* text)
{
    if (!game)
        return true;
    game->frontEnd.Answer(text);
    return !game->frontEnd.Waiting();
}

} // extern "C"
