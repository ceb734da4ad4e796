// Whether a lab picture's lettering reads in the page's panel: every label
// large enough when the picture is shown 760 px wide, inside the picture,
// and clear of every other label, as the lettering's generous width
// estimate places it.
#pragma once

#include "ui/svg_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <string>
#include <vector>

namespace tarvelo::testing {

// Where a label's letters stand, as its anchor and the lettering's width say.
struct PictureLabel {
    std::string text;
    double left, right, top, baseline;
};

inline std::vector<PictureLabel> PictureLabels(const std::string& svg)
{
    std::vector<PictureLabel> labels;
    const std::regex re(R"re(<text x="([^"]*)" y="([^"]*)" font-size="([^"]*)" text-anchor="([^"]*)"[^>]*>([^<]*)<)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), re); it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]);
        const double y = std::stod((*it)[2]);
        const int size = std::stoi((*it)[3]);
        const double width = ui::svg::TextWidth((*it)[5].str(), size);
        const double left = (*it)[4] == "start" ? x : (*it)[4] == "middle" ? x - width / 2 : x - width;
        // Capitals and digits rise about seven tenths of the size.
        labels.push_back({(*it)[5], left, left + width, y - 0.7 * size, y});
    }
    return labels;
}

// Checks every label of the picture and gives them back, for a test to
// count what it expects.
inline std::vector<PictureLabel> ExpectLegible(const std::string& svg)
{
    std::smatch size;
    if (!std::regex_search(svg, size, std::regex(R"re(<svg [^>]*width="(\d+)" height="(\d+)")re"))) {
        ADD_FAILURE() << "no picture size";
        return {};
    }
    const double width = std::stod(size[1]);
    const double height = std::stod(size[2]);
    const std::regex letters(R"re(<text [^>]*font-size="(\d+)"[^>]*>([^<]*)<)re");
    std::size_t texts = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), letters); it != std::sregex_iterator(); ++it) {
        // Shown 760 px wide, as in the page's panel, the letters are at
        // least the lab's own 16 px.
        EXPECT_GE(std::stoi((*it)[1]) * 760.0 / width, 16.0) << (*it)[2];
        ++texts;
    }
    const std::vector<PictureLabel> labels = PictureLabels(svg);
    // Every text is placed, none missed by the reading.
    EXPECT_EQ(labels.size(), texts);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const PictureLabel& a = labels[i];
        EXPECT_GE(a.left, 0) << a.text;
        EXPECT_LE(a.right, width) << a.text;
        EXPECT_GE(a.top, 0) << a.text;
        EXPECT_LE(a.baseline, height) << a.text;
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const PictureLabel& b = labels[j];
            const bool apart = a.right <= b.left || b.right <= a.left || a.baseline <= b.top || b.baseline <= a.top;
            EXPECT_TRUE(apart) << a.text << " / " << b.text;
        }
    }
    return labels;
}

} // namespace tarvelo::testing
