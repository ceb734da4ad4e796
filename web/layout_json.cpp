/*
 * Writes window layouts as JSON, either one window by name or all of them in one object. Both ways
 * go through kWindows, which pairs each name with the function that makes its table, and then
 * through WriteWindow and WriteControl. Values that depend on the toolkit are turned into terms a
 * browser can use: colours into CSS colours, pictures into short names, and the focus rules into
 * ready answers. Nothing is cached, so each call makes its tables again.
 */
#include "web/layout_json.h"

#include "web/json_writer.h"
#include "windows/board_layout.h"
#include "windows/instructions_layout.h"
#include "windows/results_layout.h"
#include "windows/title_layout.h"

#include <cstdio>

namespace tarvelo::web {
namespace {

using windows::ControlKind;
using windows::ControlSpec;

// Leaving out a default lets the compiler point out a kind that has no name here; the empty string
// is only for values outside the list.
const char* KindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button: return "Button";
    case ControlKind::Label: return "Label";
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::Image: return "Image";
    case ControlKind::Shape: return "Shape";
    case ControlKind::Line: return "Line";
    }
    return "";
}

// The CSS system colour that stands for each role of the desktop's scheme.
// CSS has no colour of its own for an active title bar's text: highlighted
// text is the light-on-accent text of the same scheme, white wherever an
// active title bar's text is white, as on the desktop.
const char* CssSystemColour(windows::SystemColour role)
{
    switch (role) {
    case windows::SystemColour::ButtonFace: return "ButtonFace";
    case windows::SystemColour::WindowText: return "CanvasText";
    case windows::SystemColour::HighlightText: return "HighlightText";
    case windows::SystemColour::ActiveCaptionText: return "HighlightText";
    }
    return "";
}

// The writer may stand at any place where a value is expected; the entry is one complete object,
// and its geometry fields depend on the kind of control.
void WriteControl(JsonWriter& json, const ControlSpec& row)
{
    json.BeginObject().Field("name", row.name).Field("kind", KindName(row.kind));
    // A line's row holds its two end points in the four length fields, with width and height
    // standing for the second point. A row of 120, 240, 960, 240 is a level line from x 120 to x
    // 960, not one that is 960 wide, hence the other field names.
    if (row.kind == ControlKind::Line) {
        json.Field("x1", row.left).Field("y1", row.top).Field("x2", row.width).Field("y2", row.height);
    } else {
        json.Field("left", row.left).Field("top", row.top).Field("width", row.width).Field("height", row.height);
    }
    // The key is written only when ArrayOf gives something other than the control's own name, so a
    // control that stands alone has no "array" field.
    if (const std::string array = windows::ArrayOf(row.name); array != row.name)
        json.Field("array", array);
    json.Field("caption", row.caption)
        .Field("fontPoints", row.fontPoints)
        .Field("bold", row.bold)
        .Field("italic", row.italic)
        .Field("back", ColourName(row.back))
        .Field("fore", ColourName(row.fore))
        .Field("leftAligned", row.alignment == windows::Alignment::Left)
        .Field("visible", row.visible)
        .Field("enabled", row.enabled)
        .Field("tabIndex", row.tabIndex)
        .Field("takesFocus", windows::TakesFocus(row.kind))
        .Field("border3d", row.border3d)
        .Field("picture", PictureName(row.picture))
        .Field("accessibleName", row.accessibleName)
        .EndObject();
}

// Lengths are left in twips, and the factor goes with each window so that the reader can convert
// them. The closable flag and the first focus are worked out here from the table.
void WriteWindow(JsonWriter& json, const windows::WindowSpec& sheet)
{
    json.BeginObject()
        .Field("name", sheet.name)
        .Field("caption", sheet.caption)
        .Field("twipsPerPixel", windows::kTwipsPerPixel)
        .Field("clientWidth", sheet.clientWidth)
        .Field("clientHeight", sheet.clientHeight)
        .Field("background", ColourName(sheet.background))
        .Field("fixedBorder", sheet.border == windows::BorderStyle::FixedSingle)
        .Field("closable", sheet.name == windows::instructions::kWindow)
        .Field("firstFocus", windows::FirstFocus(sheet))
        .Key("controls")
        .BeginArray();
    for (const ControlSpec& row : sheet.controls)
        WriteControl(json, row);
    json.EndArray().EndObject();
}

// Each window by name with the function that makes its table, so that a
// table is made only when it is asked for.
struct Window {
    const char* name;
    // Returns the table by value, so each call gives the caller a table of its own.
    windows::WindowSpec (*layout)();
};

// The one list behind both functions below: a window missing here is found by neither. Its order
// is the order of the keys in AllLayoutsJson.
constexpr Window kWindows[] = {
    {windows::title::kWindow, windows::TitleLayout},
    {windows::board::kWindow, windows::BoardLayout},
    {windows::results::kWindow, windows::ResultsLayout},
    {windows::instructions::kWindow, windows::InstructionsLayout},
};

} // namespace

// The default colour gives an empty string; the other two kinds give text that CSS accepts as a
// colour.
std::string ColourName(const windows::Colour& colour)
{
    switch (colour.kind) {
    case windows::Colour::Kind::Default:
        return {};
    case windows::Colour::Kind::Rgb: {
        // Seven characters and the terminating null fill the buffer exactly. The mask on the next
        // line guarantees that the number never needs more than six digits: 0x12345678 is written
        // as "#345678".
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(colour.rgb & 0xFFFFFF));
        return hex;
    }
    case windows::Colour::Kind::System:
        return CssSystemColour(colour.role);
    }
    return {};
}

// The empty string stands for no picture, and the field is still written by WriteControl.
std::string PictureName(windows::PictureRef picture)
{
    switch (picture) {
    case windows::PictureRef::None: return {};
    case windows::PictureRef::Title: return "title";
    case windows::PictureRef::Face1: return "face1";
    case windows::PictureRef::Face2: return "face2";
    case windows::PictureRef::Face3: return "face3";
    case windows::PictureRef::Face4: return "face4";
    case windows::PictureRef::Face5: return "face5";
    case windows::PictureRef::Face6: return "face6";
    }
    return {};
}

// An unknown name gives an empty string, which is not valid JSON, so the caller has to test for it
// before parsing.
std::string WindowLayoutJson(std::string_view window)
{
    for (const Window& known : kWindows) {
        // Compares the characters, not the pointers, and case counts.
        if (window == known.name) {
            JsonWriter json;
            // The table is made only after the name has matched, and the temporary lives until
            // WriteWindow returns.
            WriteWindow(json, known.layout());
            return json.Text();
        }
    }
    return {};
}

// Here each window's object is a value under its name, whereas WindowLayoutJson returns the bare
// object.
std::string AllLayoutsJson()
{
    JsonWriter json;
    json.BeginObject();
    for (const Window& known : kWindows) {
        json.Key(known.name);
        // Each table is made, written and released before the next one, so only one is held at a
        // time.
        WriteWindow(json, known.layout());
    }
    json.EndObject();
    return json.Text();
}

} // namespace tarvelo::web
