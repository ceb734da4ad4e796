// The lab's plot saved where the command line was told: the SVG text as it
// is, or drawn from it into a PNG by Qt SVG. The drawing itself is the
// lab's (ui/lab_plot.h); this only writes it.
#pragma once

#include <QString>

#include <string>

namespace tarvelo::cli {

// PNG or SVG by the file's ending. A PNG needs a QGuiApplication for its
// fonts. Written whole or not at all.
[[nodiscard]] bool SaveFrequencyPlot(const QString& path, const std::string& svg);

} // namespace tarvelo::cli
