// The lab's numbers as CSV for a spreadsheet, in UTF-8 with its byte-order
// mark, as spreadsheets expect: a summary, the throws per
// match with their exact fractions, and (after a simulation) the running
// share behind the plot. Sections are separated by an empty line, each
// with its own heading row. Numbers carry the user's decimal separator;
// where that is a comma the fields are separated by ";", as spreadsheets
// under such settings expect.
#pragma once

#include "lab/match_odds.h"
#include "ui/lab_view.h"

#include <string>
#include <string_view>

namespace tarvelo::ui {

inline constexpr const char* kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// "," with a decimal point, ";" with a decimal comma.
[[nodiscard]] char CsvFieldSeparator(std::string_view decimalSeparator);

[[nodiscard]] std::string AnalysisCsv(const lab::MatchOdds& odds, std::string_view decimalSeparator);

// run.result.points taken at LabCheckpoints(matches); at least one match.
[[nodiscard]] std::string SimulationCsv(const lab::MatchOdds& odds, const SimulationRun& run,
                                        std::string_view decimalSeparator);

} // namespace tarvelo::ui
