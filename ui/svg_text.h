// Pictures written as SVG text, so that every front end shows the same
// drawing: the desktop through Qt SVG, the page in its document, the
// command line into a file. SVG Tiny 1.2, which Qt SVG draws, in the
// game's lettering; numbers always with a point, whatever the user's
// settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::ui::svg {

struct Point {
    double x = 0;
    double y = 0;
};

struct Area {
    double left, top, right, bottom;
    [[nodiscard]] double Width() const { return right - left; }
    [[nodiscard]] double Height() const { return bottom - top; }
};

enum class Anchor { Start, Middle, End };

// The colours every picture of the lab gives the same things: what was
// seen, the exact chance, a fair game's 50 % (dashed), the grid, and the
// bars of a histogram or an interval.
inline constexpr const char* kObserved = "#1f4fd0";
inline constexpr const char* kExact = "#c01010";
inline constexpr const char* kFair = "#404040";
inline constexpr const char* kFairDashes = "8 6";
inline constexpr const char* kGrid = "#dddddd";
inline constexpr const char* kBars = "#8fa8ea";

// A coordinate in tenths of a pixel, written with integers: the C library's
// printf would follow the user's decimal comma, and SVG needs a point.
[[nodiscard]] std::string Number(double value);
[[nodiscard]] std::string Escaped(std::string_view text);
// "#RRGGBB", as SVG and the page's style both take a colour.
[[nodiscard]] std::string ColourText(std::uint32_t rgb);
// How wide a line of text of this size is drawn, reckoned a little wider
// than the lettering's average letter, so labels spaced by it never touch.
[[nodiscard]] double TextWidth(std::string_view text, int size);
// The text whole if it fits in `width`, or as many of its first letters as
// fit before an ellipsis: a name typed in may be longer than its place.
[[nodiscard]] std::string Shortened(std::string_view text, int size, double width);

// The lab's pictures are drawn 1280 wide and shown at about 760 px in the
// page's panel and a little wider in the desktop's lab: letters of these
// sizes then read at least as large as the lab's own text (16 px), from
// the back of a classroom.
inline constexpr int kTitleSize = 32;
inline constexpr int kLetterSize = 28;
// Room between two labels side by side.
inline constexpr double kLabelGap = 14;

// Every how many of evenly spaced labels to write so that none touches the
// next: the widest of them, and the gap, fit in that many spaces.
[[nodiscard]] int LabelStride(double widest, double spacing);
// The same for labels one above the other, as tall as their digits.
[[nodiscard]] int RowStride(double spacing);

class Svg {
public:
    // A picture of this size in pixels, with the title a reader is told.
    Svg(int width, int height, std::string_view title);

    void Line(Point from, Point to, const char* colour, double width, const char* dashes = nullptr);
    void Polyline(const std::vector<Point>& points, const char* colour, double width);
    void Polygon(const std::vector<Point>& points, const char* colour, double opacity);
    void Rect(Point corner, double width, double height, const char* fill, const char* stroke = nullptr);
    void Circle(Point centre, double radius, const char* colour, const char* stroke = nullptr);
    // y is the text's baseline; black unless a colour is given.
    void Text(Point at, std::string_view text, int size, Anchor anchor = Anchor::Start, bool bold = false,
              const char* colour = nullptr);

    // The whole picture; nothing more is drawn after it.
    [[nodiscard]] std::string Finished();

private:
    std::string text_;
};

// What a legend's entry shows before its words: a line (dashed if given
// dashes), a band, a square bar, a short mark or a dot.
enum class Key { Line, Band, Bar, Mark, Dot };

struct LegendEntry {
    Key key;
    const char* colour;
    std::string text;
    const char* dashes = nullptr;
    // An outline round a band or a bar.
    const char* stroke = nullptr;
};

// One line of a legend, from one middle to the next.
inline constexpr double kLegendLine = 42;

// How many lines the legend takes across `width`: in as many columns as
// its widest entry leaves room for.
[[nodiscard]] int LegendLines(const std::vector<LegendEntry>& entries, double width);
// From the first line's middle to below the last line's words: what a
// picture ending in its legend keeps under the legend's top.
[[nodiscard]] double LegendDepth(const std::vector<LegendEntry>& entries, double width);
// The legend in those columns from `left` to `right`, its first line's
// middle at `top`; words too long even for one column are shortened.
void DrawLegend(Svg& svg, const std::vector<LegendEntry>& entries, double left, double right, double top);

} // namespace tarvelo::ui::svg
