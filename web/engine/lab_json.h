// The lab as data for the page: its view as a list of sections, every text
// and table as the C++ computed it, so the page's script only draws; and a
// simulation's run as plain numbers, which the worker that ran it hands the
// page's lab.
#pragma once

#include "ui/json_writer.h"
#include "ui/lab_view.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvelo::web {

// {"title", "sections": [{"name", "kind", ...}]}: kind "heading" {text,
// minor}, "sentences" {lines, news}, "table" {caption, columns, rows,
// colours, firstColumnHeads}, "plot" {svg, label, description} or
// "controls" {sentence, controls: [{kind, name, caption, text, value,
// maximum, enabled, shown}]}; "empty" on every section with nothing to draw.
[[nodiscard]] std::string LabViewJson(const ui::LabView& view);

// The run's seed, its tally and its running wins, as whole numbers apart
// by spaces; read back exactly, or not at all.
[[nodiscard]] std::string RunNumbers(const ui::SimulationRun& run);
[[nodiscard]] std::optional<ui::SimulationRun> ReadRunNumbers(std::string_view numbers);

} // namespace tarvelo::web
