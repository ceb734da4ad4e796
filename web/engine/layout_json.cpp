/*
 * Serialises the layout tables of four windows into one JSON object keyed by window name.
 * AllLayoutsJson makes the tables and passes each to WriteWindow, which writes the window's own
 * fields and then one WriteControl entry per row. Enumerations, colours and pictures become
 * strings on the way, through functions that answer with an empty string for a value they do not
 * list. Nothing is kept between calls, so each call builds the text anew.
 */
#include "web/engine/layout_json.h"

#include "ui/json_writer.h"
#include "ui/board_layout.h"
#include "ui/instructions_layout.h"
#include "ui/results_layout.h"
#include "ui/title_layout.h"

#include <cstdio>

namespace tarvelo::web {
namespace {

using ui::ControlKind;
using ui::ControlSpec;

// The switch has no default, which lets a compiler that checks enum switches warn when a kind is
// added without a name. The return after it serves only values outside the listed kinds.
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

const char* RoleName(ui::SystemColour role)
{
    switch (role) {
    case ui::SystemColour::ButtonFace: return "ButtonFace";
    case ui::SystemColour::WindowText: return "WindowText";
    case ui::SystemColour::HighlightText: return "HighlightText";
    case ui::SystemColour::ActiveCaptionText: return "ActiveCaptionText";
    }
    return "";
}

// Lengths go out exactly as the row holds them, with no conversion to pixels. Alignment shrinks to
// one flag: whatever is not Left is written as false.
void WriteControl(ui::JsonWriter& json, const ui::ControlSpec& row)
{
    json.BeginObject()
        .Field("name", row.name)
        .Field("kind", KindName(row.kind))
        .Field("left", row.left)
        .Field("top", row.top)
        .Field("width", row.width)
        .Field("height", row.height)
        .Field("caption", row.caption)
        .Field("fontPoints", row.fontPoints)
        .Field("bold", row.bold)
        .Field("italic", row.italic)
        .Field("back", ColourName(row.back))
        .Field("fore", ColourName(row.fore))
        .Field("leftAligned", row.alignment == ui::Alignment::Left)
        .Field("visible", row.visible)
        .Field("enabled", row.enabled)
        .Field("tabIndex", row.tabIndex)
        .Field("border3d", row.border3d)
        .Field("picture", PictureName(row.picture))
        .Field("accessibleName", row.accessibleName)
        .EndObject();
}

// Whether the window can be closed is not part of its WindowSpec, so the caller decides it and
// passes it in.
void WriteWindow(ui::JsonWriter& json, const ui::WindowSpec& sheet, bool closable)
{
    json.BeginObject()
        .Field("name", sheet.name)
        .Field("caption", sheet.caption)
        .Field("clientWidth", sheet.clientWidth)
        .Field("clientHeight", sheet.clientHeight)
        .Field("background", ColourName(sheet.background))
        .Field("fixedBorder", sheet.border == ui::BorderStyle::FixedSingle)
        .Field("closable", closable)
        .Key("controls")
        .BeginArray();
    // The array keeps the order of the table's rows.
    for (const ui::ControlSpec& row : sheet.controls)
        WriteControl(json, row);
    json.EndArray().EndObject();
}

} // namespace

// The result has one of three forms: empty for the default, "#RRGGBB" for a fixed colour, or the
// name of a system role.
std::string ColourName(const ui::Colour& colour)
{
    switch (colour.kind) {
    case ui::Colour::Kind::Default:
        return {};
    case ui::Colour::Kind::Rgb: {
        // Exactly room for "#", six digits and the terminating null.
        char hex[8];
        // The mask keeps the number within six digits, so that it fits the buffer, and the zero
        // padding keeps short values at full length: 0x1FF becomes "#0001FF".
        std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(colour.rgb & 0xFFFFFF));
        return hex;
    }
    case ui::Colour::Kind::System:
        return RoleName(colour.role);
    }
    return {};
}

// No picture gives an empty string, so the "picture" field is present in every control's entry.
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

std::string AllLayoutsJson()
{
    using namespace ui;
    ui::JsonWriter json;
    json.BeginObject();
    // The braced list holds the four tables for the whole loop, so the reference stays valid in
    // each pass. Its order is also the order of the keys in the output.
    for (const ui::WindowSpec& sheet : {ui::TitleLayout(), ui::BoardLayout(), ui::ResultsLayout(), ui::InstructionsLayout()}) {
        json.Key(sheet.name);
        WriteWindow(json, sheet, sheet.name == ui::instructions::kWindow);
    }
    json.EndObject();
    return json.Text();
}

} // namespace tarvelo::web
