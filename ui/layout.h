// A window's layout as data: its caption, size, border and a table of
// controls, each row read like a line of the window's design sheet. The
// window builder turns a table into widgets; no window places a widget itself.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarvelo::ui {

enum class ControlKind { Button, Label, TextBox, PictureBox, Image, Shape, Line };

// Colour roles of the running desktop's scheme, looked up when drawn.
enum class SystemColour { ButtonFace, WindowText, HighlightText, ActiveCaptionText };

// A fixed #RRGGBB colour, a system role, or the control's own default.
struct Colour {
    enum class Kind { Default, Rgb, System };
    Kind kind = Kind::Default;
    std::uint32_t rgb = 0;
    SystemColour role = SystemColour::ButtonFace;

    friend bool operator==(const Colour&, const Colour&) = default;
};

[[nodiscard]] constexpr Colour Rgb(std::uint32_t rgb) { return {Colour::Kind::Rgb, rgb, {}}; }
[[nodiscard]] constexpr Colour System(SystemColour role) { return {Colour::Kind::System, 0, role}; }

enum class Alignment { Centre, Left };
enum class BorderStyle { Sizable, FixedSingle };

// The pictures a layout can put into a picture box or an image.
enum class PictureRef { None, Title, Face1, Face2, Face3, Face4, Face5, Face6 };

inline constexpr int kNoTab = -1;

struct ControlSpec {
    std::string name; // designer name, also the widget's objectName: "Command1", "Shape1(3)"
    ControlKind kind = ControlKind::Label;
    // In twips within the client area. A line's four numbers are x1, y1, x2, y2.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string caption; // UTF-8; a text box's text
    double fontPoints = 0; // 0: the control shows no text
    bool bold = true;
    bool italic = false;
    Colour back;
    Colour fore;
    Alignment alignment = Alignment::Centre;
    bool visible = true;
    bool enabled = true;
    int tabIndex = kNoTab; // place in the tab chain; kNoTab takes no focus
    bool border3d = false;  // thin sunken frame
    PictureRef picture = PictureRef::None;
    // What a screen reader calls the control, UTF-8; empty: Qt's own (a
    // button's or label's caption). Shapes have no presence of their own: the
    // named shapes of one control array are heard together, as one picture
    // under this name (a pile, a grid of chips).
    std::string accessibleName;

    // Setters that return the row, so a table reads one control a line.
    ControlSpec& Caption(std::string text) { caption = std::move(text); return *this; }
    ControlSpec& Font(double points) { fontPoints = points; return *this; }
    ControlSpec& NotBold() { bold = false; return *this; }
    ControlSpec& Italic() { italic = true; return *this; }
    ControlSpec& Back(Colour colour) { back = colour; return *this; }
    ControlSpec& Fore(Colour colour) { fore = colour; return *this; }
    ControlSpec& LeftAligned() { alignment = Alignment::Left; return *this; }
    ControlSpec& Hidden() { visible = false; return *this; }
    ControlSpec& Disabled() { enabled = false; return *this; }
    ControlSpec& Tab(int index) { tabIndex = index; return *this; }
    ControlSpec& Border3d() { border3d = true; return *this; }
    ControlSpec& Picture(PictureRef ref) { picture = ref; return *this; }
    ControlSpec& Accessible(std::string name) { accessibleName = std::move(name); return *this; }
};

// Row starters, one per kind of control.
[[nodiscard]] ControlSpec Button(std::string name, int left, int top, int width, int height);
[[nodiscard]] ControlSpec Label(std::string name, int left, int top, int width, int height);
[[nodiscard]] ControlSpec TextBox(std::string name, int left, int top, int width, int height);
[[nodiscard]] ControlSpec PictureBox(std::string name, int left, int top, int width, int height);
[[nodiscard]] ControlSpec Image(std::string name, int left, int top, int width, int height);
[[nodiscard]] ControlSpec Shape(std::string name, int left, int top, int width, int height);
[[nodiscard]] ControlSpec Line(std::string name, int x1, int y1, int x2, int y2);

// Name of element index of a control array: "Shape1(3)".
[[nodiscard]] std::string ArrayElement(const std::string& array, int index);
// The control array an element name belongs to: "Shape1" of "Shape1(3)". A
// name that is no array element is returned whole.
[[nodiscard]] std::string ArrayOf(const std::string& element);

struct WindowSpec {
    std::string name;    // objectName of the window: "form1", "Form2"
    std::string caption; // UTF-8
    int clientWidth = 0; // twips, frame and title bar not included
    int clientHeight = 0;
    Colour background = Rgb(0x000040);
    BorderStyle border = BorderStyle::Sizable;
    std::vector<ControlSpec> controls;
};

} // namespace tarvelo::ui
