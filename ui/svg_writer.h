// The lab's pictures written as SVG text, the same drawing for every front
// end: a few shapes and lettering, in the lab's colours and the game's font,
// in the SVG Tiny that Qt SVG draws.
#pragma once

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

// The colours every picture of the lab gives the same things.
inline constexpr const char* kObserved = "#1f4fd0";
inline constexpr const char* kExact = "#c01010";
inline constexpr const char* kFair = "#404040";
inline constexpr const char* kGrid = "#dddddd";
// The 50 % line's dashes.
inline constexpr const char* kFairDashes = "8 6";

class Writer {
public:
    // Opens a picture of that size with its title, on white.
    Writer(int width, int height, std::string_view title);

    void Line(Point from, Point to, const char* colour, double width, const char* dashes = nullptr);
    void Polyline(const std::vector<Point>& points, const char* colour, double width);
    void Polygon(const std::vector<Point>& points, const char* colour, double opacity);
    void Rect(Point corner, double width, double height, const char* fill, const char* stroke = nullptr);
    void Circle(Point centre, double radius, const char* colour);
    // y is the text's baseline.
    void Text(Point at, std::string_view text, int size, Anchor anchor = Anchor::Start, bool bold = false);

    // The picture, closed.
    [[nodiscard]] std::string Finished() &&;

private:
    std::string text_;
};

} // namespace tarvelo::ui::svg
