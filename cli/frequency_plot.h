// The lab's plot saved where the command line was told: the SVG text as it
// is, or drawn from it into a PNG by Qt SVG. The drawing itself is the
// lab's (ui/lab_plot.h); the file is PlotFile's.
#pragma once

#include "cli/plot_file.h"

#include <string>

namespace tarvelo::cli {

// PNG or SVG by the file's ending, committed to the file. A PNG needs a
// QGuiApplication for its fonts.
[[nodiscard]] bool SaveFrequencyPlot(PlotFile& file, const std::string& svg);

} // namespace tarvelo::cli
