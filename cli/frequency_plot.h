// The picture a teacher projects to show the law of large numbers: the first
// player's running share of wins against the number of matches played, on a
// logarithmic axis, beside the exact chance and its 95% band.
#pragma once

#include "cli/plot_file.h"
#include "lab/simulation.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QPainter;

namespace tarvelo::cli {

inline constexpr int kPlotWidth = 1280;
inline constexpr int kPlotHeight = 720;

struct FrequencyPlot {
    std::uint64_t matches = 0;
    std::uint64_t seed = 0;
    double exact = 0;                   // the first player's chance
    std::vector<lab::FrequencyPoint> points; // at PlotCheckpoints(matches)
};

// Where the plot needs the running wins: every match up to 100, then evenly
// spaced on the logarithmic axis, and the last match.
[[nodiscard]] std::vector<std::uint64_t> PlotCheckpoints(std::uint64_t matches);

// Onto kPlotWidth x kPlotHeight logical pixels.
void DrawFrequencyPlot(QPainter& painter, const FrequencyPlot& plot, const std::string& decimalSeparator);

// PNG or SVG by the file's ending, committed to the file. Needs a
// QGuiApplication for its fonts.
[[nodiscard]] bool SaveFrequencyPlot(PlotFile& file, const FrequencyPlot& plot, const std::string& decimalSeparator);

} // namespace tarvelo::cli
