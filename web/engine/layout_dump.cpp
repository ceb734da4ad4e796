// Prints the windows' layout tables as the page receives them, the window
// the game opens with, the layouts' name constants and the page's own lines
// and opening window in every language: the page is built holding the
// opening window's table, and the browser tests check every
// control of the page against its row and reach the controls by the same
// names as the C++ does.
#include "web/engine/layout_json.h"
#include "web/engine/page_texts.h"
#include "ui/game_flow.h"
#include "ui/json_writer.h"
#include "ui/window_registry.h"

#include <cstdio>
#include <string>

namespace {

using namespace tarvelo::ui;

// Each window's designer name and those of the controls code reaches, by
// the names the tests use.
std::string NamesJson()
{
    JsonWriter json;
    json.BeginObject();
    for (const WindowEntry& window : Windows()) {
        json.Key(window.key).BeginObject().Field("window", window.name);
        for (const NamedControl& control : window.controls)
            json.Field(control.key, control.name);
        json.EndObject();
    }
    json.EndObject();
    return json.Text();
}

} // namespace

int main()
{
    std::printf("{\"layouts\":%s,\"opening\":\"%s\",\"names\":%s,\"languages\":%s}\n",
        tarvelo::web::AllLayoutsJson().c_str(), kOpeningWindow, NamesJson().c_str(),
        tarvelo::web::PageLanguagesJson(kOpeningWindow).c_str());
}
