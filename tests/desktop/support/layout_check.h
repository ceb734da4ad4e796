// Checks of a built window against the figures of its design sheet, for the
// window tests. Every check is a non-fatal GoogleTest expectation whose
// message names the control, so one run lists every control that is off.
//
// Figures are given in twips, as in the layout tables, and compared in
// pixels after the program's own conversion (TwipsToPixelRect), so a test
// states the sheet and never restates the arithmetic. A control that is
// missing, or of a kind the check does not know, is reported as a failure
// (not an abort), and the remaining rows are still checked.
#pragma once

#include "ui/layout.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class QWidget;

namespace tarvelo::testing {

// One control as the sheet gives it.
struct ExpectedControl {
    const char* name; // designer name: "Command1", "Shape1(3)"
    int left;         // twips within the client area
    int top;
    int width;
    int height;
    // The caption of a button or label, the text of a text box. nullptr
    // leaves it unchecked (picture boxes, images, shapes); "" expects empty.
    const char* caption;
    // The font, asked for as "Comic Sans MS" at this size; 0 leaves the font
    // unchecked (controls without text).
    double points;
    bool bold = true;
    bool italic = false;
};

// For each row: the control exists, its geometry in pixels is the row's
// rectangle, its caption/text is the row's as the user reads it (a button's
// "&&" shows as "&", a lone "&" marks a shortcut and is not read), and its
// font is the asked family, size, weight and slant.
void ExpectControls(const QWidget& window, std::span<const ExpectedControl> rows);

// The background and text colour a control paints with, as its palette
// resolves them now. Default back: the control fills no background of its
// own (the window shows through); Rgb: it fills exactly that colour; System:
// it fills from that palette role, not from a copied colour, so a change of
// the desktop scheme shows. fore the same for the text (Default: black).
struct ExpectedColours {
    const char* name;
    ui::Colour back;
    ui::Colour fore;
};
void ExpectColours(const QWidget& window, std::span<const ExpectedColours> rows);

// A line control: its end points (twips, in the layout's order) and colour.
struct ExpectedLine {
    const char* name;
    int x1;
    int y1;
    int x2;
    int y2;
    std::uint32_t rgb; // #RRGGBB
};
void ExpectLines(const QWidget& window, std::span<const ExpectedLine> rows);

// Pressing Tab round the window visits exactly these controls in this
// order, starting with the one that takes the focus when the window is
// first shown, and comes back round to it. Controls that cannot take the
// focus now (disabled, hidden, no tab stop) are skipped as Tab skips them.
void ExpectTabOrder(const QWidget& window, const std::vector<QString>& names);

// Each named control shows the thin sunken 3D border inside its own size:
// two pixels deep, dark then shadow at the top left, light then midlight at
// the bottom right, in the colours of its palette.
void ExpectSunkenBorders(const QWidget& window, std::span<const char* const> names);

// The window's caption (UTF-8) and its client area in twips.
void ExpectClientArea(const QWidget& window, const char* caption, int widthTwips, int heightTwips);

// Sizable: resizable, with minimise and maximise buttons. FixedSingle: a
// fixed size, title and close button only.
void ExpectBorder(const QWidget& window, ui::BorderStyle border);

} // namespace tarvelo::testing
