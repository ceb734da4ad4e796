#include "ui/svg_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace tarvelo::ui::svg {
namespace {

// One family: Qt SVG reads no list of fallbacks. The game's free look-alike
// lettering, which the package depends on and the page embeds.
constexpr const char* kFont = "Comic Neue";

std::string PointList(const std::vector<Point>& points)
{
    std::string list;
    for (const Point& point : points)
        list += (list.empty() ? "" : " ") + Number(point.x) + "," + Number(point.y);
    return list;
}

} // namespace

std::string Number(double value)
{
    const long long tenths = std::llround(value * 10);
    const long long whole = std::llabs(tenths) / 10;
    std::string text = (tenths < 0 ? "-" : "") + std::to_string(whole);
    if (const long long tenth = std::llabs(tenths) % 10; tenth != 0)
        text += "." + std::to_string(tenth);
    return text;
}

double TextWidth(std::string_view text, int size)
{
    // Letters, not bytes: an accent's continuation bytes add nothing.
    const auto letters = std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    return 0.58 * size * static_cast<double>(letters);
}

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string ColourText(std::uint32_t rgb)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += kHex[(rgb >> shift) & 0xF];
    return text;
}

Svg::Svg(int width, int height, std::string_view title)
{
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    text_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"" + w +
            "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"" + kFont + "\">\n<title>" +
            Escaped(title) + "</title>\n";
}

void Svg::Line(Point from, Point to, const char* colour, double width, const char* dashes)
{
    text_ += "<line x1=\"" + Number(from.x) + "\" y1=\"" + Number(from.y) + "\" x2=\"" + Number(to.x) + "\" y2=\"" +
             Number(to.y) + "\" stroke=\"" + colour + "\" stroke-width=\"" + Number(width) + "\"";
    if (dashes)
        text_ += std::string(" stroke-dasharray=\"") + dashes + "\"";
    text_ += "/>\n";
}

void Svg::Polyline(const std::vector<Point>& points, const char* colour, double width)
{
    text_ += "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"" + Number(width) +
             "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" points=\"" + PointList(points) + "\"/>\n";
}

void Svg::Polygon(const std::vector<Point>& points, const char* colour, double opacity)
{
    text_ += "<polygon stroke=\"none\" fill=\"" + std::string(colour) + "\" fill-opacity=\"" + Number(opacity) +
             "\" points=\"" + PointList(points) + "\"/>\n";
}

void Svg::Rect(Point corner, double width, double height, const char* fill, const char* stroke)
{
    text_ += "<rect x=\"" + Number(corner.x) + "\" y=\"" + Number(corner.y) + "\" width=\"" + Number(width) +
             "\" height=\"" + Number(height) + "\" fill=\"" + fill + "\"";
    if (stroke)
        text_ += std::string(" stroke=\"") + stroke + "\"";
    text_ += "/>\n";
}

void Svg::Circle(Point centre, double radius, const char* colour, const char* stroke)
{
    text_ += "<circle cx=\"" + Number(centre.x) + "\" cy=\"" + Number(centre.y) + "\" r=\"" + Number(radius) +
             "\" fill=\"" + colour + "\"";
    if (stroke)
        text_ += std::string(" stroke=\"") + stroke + "\"";
    text_ += "/>\n";
}

void Svg::Text(Point at, std::string_view text, int size, Anchor anchor, bool bold, const char* colour)
{
    static constexpr std::array<const char*, 3> kAnchors{"start", "middle", "end"};
    text_ += "<text x=\"" + Number(at.x) + "\" y=\"" + Number(at.y) + "\" font-size=\"" + std::to_string(size) +
             "\" text-anchor=\"" + kAnchors[static_cast<std::size_t>(anchor)] + "\"" +
             (bold ? " font-weight=\"bold\"" : "") + (colour ? std::string(" fill=\"") + colour + "\"" : "") + ">" +
             Escaped(text) + "</text>\n";
}

std::string Svg::Finished()
{
    text_ += "</svg>\n";
    return std::move(text_);
}

} // namespace tarvelo::ui::svg
