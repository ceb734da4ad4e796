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

const char* RoleName(windows::SystemColour role)
{
    switch (role) {
    case windows::SystemColour::ButtonFace: return "ButtonFace";
    case windows::SystemColour::WindowText: return "WindowText";
    case windows::SystemColour::HighlightText: return "HighlightText";
    case windows::SystemColour::ActiveCaptionText: return "ActiveCaptionText";
    }
    return "";
}

void WriteControl(JsonWriter& json, const ControlSpec& row)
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
        .Field("leftAligned", row.alignment == windows::Alignment::Left)
        .Field("visible", row.visible)
        .Field("enabled", row.enabled)
        .Field("tabIndex", row.tabIndex)
        .Field("border3d", row.border3d)
        .Field("picture", PictureName(row.picture))
        .Field("accessibleName", row.accessibleName)
        .EndObject();
}

void WriteWindow(JsonWriter& json, const windows::WindowSpec& sheet, bool closable)
{
    json.BeginObject()
        .Field("name", sheet.name)
        .Field("caption", sheet.caption)
        .Field("clientWidth", sheet.clientWidth)
        .Field("clientHeight", sheet.clientHeight)
        .Field("background", ColourName(sheet.background))
        .Field("fixedBorder", sheet.border == windows::BorderStyle::FixedSingle)
        .Field("closable", closable)
        .Key("controls")
        .BeginArray();
    for (const ControlSpec& row : sheet.controls)
        WriteControl(json, row);
    json.EndArray().EndObject();
}

} // namespace

std::string ColourName(const windows::Colour& colour)
{
    switch (colour.kind) {
    case windows::Colour::Kind::Default:
        return {};
    case windows::Colour::Kind::Rgb: {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(colour.rgb & 0xFFFFFF));
        return hex;
    }
    case windows::Colour::Kind::System:
        return RoleName(colour.role);
    }
    return {};
}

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

std::string AllLayoutsJson()
{
    using namespace windows;
    JsonWriter json;
    json.BeginObject();
    for (const WindowSpec& sheet : {TitleLayout(), BoardLayout(), ResultsLayout(), InstructionsLayout()}) {
        json.Key(sheet.name);
        WriteWindow(json, sheet, sheet.name == instructions::kWindow);
    }
    json.EndObject();
    return json.Text();
}

} // namespace tarvelo::web
