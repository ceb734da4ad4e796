// What the page's lab calls: its view for a class's tally and the exact
// odds as CSV. The odds are worked out once, on the first call.
#include "lab/match_odds.h"
#include "ui/lab_csv.h"
#include "ui/lab_view.h"
#include "web/engine/lab_json.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

const tarvelo::lab::MatchOdds& Odds()
{
    static const tarvelo::lab::MatchOdds odds = tarvelo::lab::AnalyseMatch();
    return odds;
}

} // namespace

extern "C" {

// The wins are clamped to the matches: the page's fields may hold anything.
EMSCRIPTEN_KEEPALIVE const char* tarvelo_lab_view(double matches, double player1Wins, const char* decimalSeparator)
{
    static std::string json;
    const auto whole = [](double value) { return value > 0 ? static_cast<std::uint64_t>(value) : std::uint64_t{0}; };
    const tarvelo::ui::ClassTally tally{whole(matches), std::min(whole(player1Wins), whole(matches))};
    json = tarvelo::web::LabViewJson(tarvelo::ui::LabViewOf({Odds(), tally, std::nullopt}, decimalSeparator));
    return json.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tarvelo_lab_analysis_csv(const char* decimalSeparator)
{
    static std::string csv;
    csv = tarvelo::ui::AnalysisCsv(Odds(), decimalSeparator);
    return csv.c_str();
}

} // extern "C"
