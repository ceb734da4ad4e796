// The engine's entry points, which the page calls.
#include "web/layout_json.h"
#include "web/page_calls.h"
#include "windows/board_layout.h"
#include "windows/instructions_layout.h"
#include "windows/results_layout.h"
#include "windows/title_layout.h"

#include <emscripten.h>

#include <cstdint>
#include <string>

using namespace tarvelo;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tarvelo_layouts()
{
    // Built at the first call and kept for the rest of the run, so the returned pointer stays
    // valid and later calls return the same text. The caller must not free it.
    static const std::string json = web::LayoutsJson({windows::TitleLayout(), windows::BoardLayout(),
                                                      windows::ResultsLayout(), windows::InstructionsLayout()});
    return json.c_str();
}

// The answer is an empty JSON array. It is a string literal, so it stays valid and is not for the
// caller to free.
EMSCRIPTEN_KEEPALIVE const char* tarvelo_requests()
{
    return "[]";
}

EMSCRIPTEN_KEEPALIVE void tarvelo_start(std::uint32_t /*seed*/, const char* /*separator*/)
{
    web::page::ShowWindow("form1");
}

EMSCRIPTEN_KEEPALIVE void tarvelo_request(const char* /*kind*/) {}

} // extern "C"
