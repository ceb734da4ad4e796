/*
 * Writes the windows' layout tables as JSON and gives colours and pictures the names the page
 * knows them by. A window is looked up or walked to in the registry, WriteWindow asks it for its
 * sheet and writes the window's own fields, then WriteControl adds one object for each row.
 * ColourName and PictureName are open to other code so that later changes to a control can use the
 * same names as its table. No state is kept between calls.
 */
#include "web/engine/layout_json.h"

#include "ui/json_writer.h"
#include "ui/window_registry.h"

#include <cstdio>

namespace tarvelo::web {
namespace {

using ui::ControlKind;
using ui::ControlSpec;

// The names the page receives as a control's "kind"; renaming an enumerator in C++ leaves them as
// they are.
const char* KindName(ui::ControlKind kind)
{
    switch (kind) {
    case ui::ControlKind::Button: return "Button";
    case ui::ControlKind::Label: return "Label";
    case ui::ControlKind::TextBox: return "TextBox";
    case ui::ControlKind::PictureBox: return "PictureBox";
    case ui::ControlKind::Image: return "Image";
    case ui::ControlKind::Shape: return "Shape";
    case ui::ControlKind::Line: return "Line";
    }
    return "";
}

// The CSS system colour that stands for each role of the desktop's scheme.
// CSS has no colour of its own for an active title bar's text: highlighted
// text is the light-on-accent text of the same scheme, white wherever an
// active title bar's text is white, as on the desktop.
const char* CssSystemColour(ui::SystemColour role)
{
    switch (role) {
    case ui::SystemColour::ButtonFace: return "ButtonFace";
    case ui::SystemColour::WindowText: return "CanvasText";
    case ui::SystemColour::HighlightText: return "HighlightText";
    case ui::SystemColour::ActiveCaptionText: return "HighlightText";
    }
    return "";
}

// Writes one whole object into the controls array that WriteWindow has open.
void WriteControl(ui::JsonWriter& json, const ui::ControlSpec& row)
{
    json.BeginObject().Field("name", row.name).Field("kind", KindName(row.kind));
    // A line's row keeps its second end point in width and height, so they go out as x2 and y2 and
    // not as a size. A row of 10, 20, 300, 20 is a level line from (10, 20) to (300, 20).
    if (row.kind == ui::ControlKind::Line) {
        json.Field("x1", row.left).Field("y1", row.top).Field("x2", row.width).Field("y2", row.height);
    } else {
        json.Field("left", row.left).Field("top", row.top).Field("width", row.width).Field("height", row.height);
    }
    // ArrayOf gives back the name itself for a control outside any array, and then the "array" key
    // is left out altogether.
    if (const std::string array = ui::ArrayOf(row.name); array != row.name)
        json.Field("array", array);
    json.Field("caption", row.caption)
        .Field("fontPoints", row.fontPoints)
        .Field("bold", row.bold)
        .Field("italic", row.italic)
        .Field("back", ColourName(row.back))
        .Field("fore", ColourName(row.fore))
        .Field("leftAligned", row.alignment == ui::Alignment::Left)
        .Field("visible", row.visible)
        .Field("enabled", row.enabled)
        .Field("tabIndex", row.tabIndex)
        .Field("takesFocus", ui::TakesFocus(row.kind))
        .Field("border3d", row.border3d)
        .Field("picture", PictureName(row.picture))
        .Field("accessibleName", row.accessibleName)
        .EndObject();
}

// Writes the window as a value, so a caller building a larger object must write the key first, as
// AllLayoutsJson does.
void WriteWindow(ui::JsonWriter& json, const ui::WindowEntry& window)
{
    // The sheet is asked for anew at each call, not kept, so PageLanguagesJson can choose a
    // language and then have the window's table written again. Whether the window is closable
    // comes from the registry entry, not from the sheet.
    const ui::WindowSpec sheet = window.layout();
    json.BeginObject()
        .Field("name", sheet.name)
        .Field("caption", sheet.caption)
        .Field("twipsPerPixel", ui::kTwipsPerPixel)
        .Field("clientWidth", sheet.clientWidth)
        .Field("clientHeight", sheet.clientHeight)
        .Field("background", ColourName(sheet.background))
        .Field("fixedBorder", sheet.border == ui::BorderStyle::FixedSingle)
        .Field("closable", window.closable)
        .Field("firstFocus", ui::FirstFocus(sheet))
        .Key("controls")
        .BeginArray();
    for (const ui::ControlSpec& row : sheet.controls)
        WriteControl(json, row);
    json.EndArray().EndObject();
}

} // namespace

// An empty name is an answer in itself: it stands for the control's default colour.
std::string ColourName(const ui::Colour& colour)
{
    switch (colour.kind) {
    case ui::Colour::Kind::Default:
        return {};
    case ui::Colour::Kind::Rgb: {
        // Room for the hash, six digits and the closing null. The mask drops anything above 24
        // bits, which would need more digits, and the padding keeps small values at full length:
        // 0xFF becomes "#0000FF".
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(colour.rgb & 0xFFFFFF));
        return hex;
    }
    case ui::Colour::Kind::System:
        return CssSystemColour(colour.role);
    }
    return {};
}

// No picture is the empty name, so a change can also take a picture away.
std::string PictureName(ui::PictureRef picture)
{
    switch (picture) {
    case ui::PictureRef::None: return {};
    case ui::PictureRef::Title: return "title";
    case ui::PictureRef::Face1: return "face1";
    case ui::PictureRef::Face2: return "face2";
    case ui::PictureRef::Face3: return "face3";
    case ui::PictureRef::Face4: return "face4";
    case ui::PictureRef::Face5: return "face5";
    case ui::PictureRef::Face6: return "face6";
    }
    return {};
}

// An unknown name writes nothing, so the text is empty and not an empty object. It is then not
// valid JSON, and a caller that parses it must know the window exists.
std::string WindowLayoutJson(std::string_view window)
{
    ui::JsonWriter json;
    if (const ui::WindowEntry* known = ui::WindowNamed(window))
        WriteWindow(json, *known);
    return json.Text();
}

// Each window comes under its own name, which its object repeats, so an object taken out by itself
// still says which window it is.
std::string AllLayoutsJson()
{
    ui::JsonWriter json;
    json.BeginObject();
    for (const ui::WindowEntry& window : ui::Windows()) {
        json.Key(window.name);
        WriteWindow(json, window);
    }
    json.EndObject();
    return json.Text();
}

} // namespace tarvelo::web
