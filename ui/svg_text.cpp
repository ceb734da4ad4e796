/*
 * Writes an SVG drawing as text, one element at a time, and lays out chart labels and legends
 * without measuring a real font. An Svg opens the root element when made, its drawing methods
 * append to text_, and Finished closes the element and hands the text over. Elements made later
 * are painted over earlier ones, so the order of calls matters. Coordinates go through Number, and
 * the title and words through Escaped. Widths estimated by TextWidth decide how many columns a
 * legend has and where a text is shortened.
 */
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

// A legend's key, and the room from it to its words.
constexpr double kKeyWidth = 40;
// Measured from the key's left edge, so it takes in kKeyWidth and leaves 12 before the words.
constexpr double kKeyRoom = 52;

std::string PointList(const std::vector<Point>& points)
{
    std::string list;
    for (const Point& point : points)
        list += (list.empty() ? "" : " ") + Number(point.x) + "," + Number(point.y);
    return list;
}

// As many columns as there are entries, or as fit the widest of them.
std::size_t LegendColumns(const std::vector<LegendEntry>& entries, double width)
{
    // Every column is as wide as the widest entry needs. With four entries, a width of 600 and 180
    // needed for the widest with its gap, four columns give 150, too little, and three give 200.
    // The result is never below 1, even for no entries, so callers can divide by it.
    double widest = 0;
    for (const LegendEntry& entry : entries)
        widest = std::max(widest, kKeyRoom + TextWidth(entry.text, kLetterSize));
    std::size_t columns = std::max<std::size_t>(1, entries.size());
    while (columns > 1 && width / static_cast<double>(columns) < widest + kLabelGap)
        --columns;
    return columns;
}

} // namespace

std::string Number(double value)
{
    // Rounding to whole tenths first keeps the text short and free of the locale's decimal comma:
    // 12.34 gives 123 and then "12.3". The sign is taken from the tenths because the whole part of
    // -0.5 is 0 and would lose it, while -0.04 rounds to 0 and gets no minus.
    const long long tenths = std::llround(value * 10);
    const long long whole = std::llabs(tenths) / 10;
    std::string text = (tenths < 0 ? "-" : "") + std::to_string(whole);
    if (const long long tenth = std::llabs(tenths) % 10; tenth != 0)
        text += "." + std::to_string(tenth);
    return text;
}

// An estimate of 0.58 of the size for each letter, whichever letter it is: "maçã" at size 20
// counts as four letters and 46.4 wide.
double TextWidth(std::string_view text, int size)
{
    // Letters, not bytes: an accent's continuation bytes add nothing.
    const auto letters = std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    return 0.58 * size * static_cast<double>(letters);
}

// Drops letters from the end until the rest fits together with the ellipsis. At size 10 a letter
// counts 5.8, so "abcdef" (34.8) in a width of 30 becomes "abcd…" (29). If not even one letter
// fits, the ellipsis is returned alone, and may then be wider than asked.
std::string Shortened(std::string_view text, int size, double width)
{
    if (TextWidth(text, size) <= width)
        return std::string(text);
    constexpr std::string_view kEllipsis = "…";
    std::string_view kept = text;
    while (!kept.empty() && TextWidth(kept, size) + TextWidth(kEllipsis, size) > width) {
        // Back to the start of the last letter, its continuation bytes with it.
        std::size_t end = kept.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80)
            --end;
        kept = kept.substr(0, end);
    }
    // No space left before the ellipsis.
    while (!kept.empty() && kept.back() == ' ')
        kept.remove_suffix(1);
    return std::string(kept) + std::string(kEllipsis);
}

// Tells to write one label in so many, so that neighbours do not touch: labels needing 50 with
// their gap, at a spacing of 20, give 2.5 and so every third. The spacing must be above zero.
int LabelStride(double widest, double spacing)
{
    return std::max(1, static_cast<int>(std::ceil((widest + kLabelGap) / spacing)));
}

// Rows lie one under another, so the height of the letters counts here, taken as three quarters of
// their size.
int RowStride(double spacing)
{
    return LabelStride(kLetterSize * 0.75, spacing);
}

// Serves for text between tags and for attributes in double quotes; an apostrophe is left as it
// is, so it would not do inside single quotes.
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

// Takes four bits at a time from the top, so leading zeros stay: 0x0000FF gives "#0000FF". Bits
// above the lowest 24 are ignored.
std::string ColourText(std::uint32_t rgb)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += kHex[(rgb >> shift) & 0xF];
    return text;
}

// The viewBox repeats the width and height, so one unit of the drawing is one pixel at its natural
// size. The font set on the root is inherited by the texts.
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
    // Without fill="none" SVG would fill the area between the line and its ends with black.
    text_ += "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"" + Number(width) +
             "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" points=\"" + PointList(points) + "\"/>\n";
}

void Svg::Polygon(const std::vector<Point>& points, const char* colour, double opacity)
{
    text_ += "<polygon stroke=\"none\" fill=\"" + std::string(colour) + "\" fill-opacity=\"" + Number(opacity) +
             "\" points=\"" + PointList(points) + "\"/>\n";
}

// The corner is the top left one, as y grows downwards. A null stroke leaves the attribute out,
// which in SVG means no outline.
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

// The point lies on the baseline, not at the top of the letters. kAnchors is indexed by the enum's
// value, so its order must follow Anchor's. A null colour leaves the fill to SVG's default, black.
void Svg::Text(Point at, std::string_view text, int size, Anchor anchor, bool bold, const char* colour)
{
    static constexpr std::array<const char*, 3> kAnchors{"start", "middle", "end"};
    text_ += "<text x=\"" + Number(at.x) + "\" y=\"" + Number(at.y) + "\" font-size=\"" + std::to_string(size) +
             "\" text-anchor=\"" + kAnchors[static_cast<std::size_t>(anchor)] + "\"" +
             (bold ? " font-weight=\"bold\"" : "") + (colour ? std::string(" fill=\"") + colour + "\"" : "") + ">" +
             Escaped(text) + "</text>\n";
}

// Moves the text out, so this is the last call on a drawing.
std::string Svg::Finished()
{
    text_ += "</svg>\n";
    return std::move(text_);
}

int LegendLines(const std::vector<LegendEntry>& entries, double width)
{
    const std::size_t columns = LegendColumns(entries, width);
    // Division rounded up: five entries in two columns give (5 + 1) / 2 = 3 lines.
    return static_cast<int>((entries.size() + columns - 1) / columns);
}

double LegendDepth(const std::vector<LegendEntry>& entries, double width)
{
    return kLegendLine * (LegendLines(entries, width) - 1) + 30;
}

// Fills the legend row by row: with three columns, entry 4 goes to column 1 of row 1, counting
// from 0. The space matches LegendDepth only if that was given the same width, right - left.
void DrawLegend(Svg& svg, const std::vector<LegendEntry>& entries, double left, double right, double top)
{
    const std::size_t columns = LegendColumns(entries, right - left);
    const double column = (right - left) / static_cast<double>(columns);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& entry = entries[i];
        const double x = left + column * static_cast<double>(i % columns);
        const double y = top + kLegendLine * static_cast<double>(i / columns);
        // Here y is the middle of the line, and the shapes are centred on it and on the key's
        // width: the bar starts at 8 and is 24 wide, so its middle is at 20, half of kKeyWidth.
        switch (entry.key) {
        case Key::Line: svg.Line({x, y}, {x + kKeyWidth, y}, entry.colour, 3, entry.dashes); break;
        case Key::Band: svg.Rect({x, y - 9}, kKeyWidth, 18, entry.colour, entry.stroke); break;
        case Key::Bar: svg.Rect({x + 8, y - 12}, 24, 24, entry.colour, entry.stroke); break;
        case Key::Mark: svg.Line({x + 5, y}, {x + kKeyWidth - 5, y}, entry.colour, 3); break;
        case Key::Dot: svg.Circle({x + kKeyWidth / 2, y}, 7, entry.colour); break;
        }
        // The last column has no neighbour to keep clear of, so its words may use the gap too.
        const double room = column - kKeyRoom - (i % columns + 1 < columns ? kLabelGap : 0);
        svg.Text({x + kKeyRoom, y + 9}, Shortened(entry.text, kLetterSize, room), kLetterSize);
    }
}

} // namespace tarvelo::ui::svg
