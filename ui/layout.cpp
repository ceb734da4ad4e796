/*
 * Makes the rows of a window's control table. Each public starter picks a kind and hands its name
 * and four numbers to one shared helper, which leaves the remaining fields at their defaults for
 * the chained setters to change. Two string helpers join an array's name to an index and take the
 * name back out.
 */
#include "ui/layout.h"

namespace tarvelo::ui {
namespace {

ControlSpec Row(std::string name, ControlKind kind, int left, int top, int width, int height)
{
    ControlSpec row;
    row.name = std::move(name);
    row.kind = kind;
    row.left = left;
    row.top = top;
    row.width = width;
    row.height = height;
    return row;
}

} // namespace

ControlSpec Button(std::string name, int left, int top, int width, int height)
{
    return Row(std::move(name), ControlKind::Button, left, top, width, height);
}

ControlSpec Label(std::string name, int left, int top, int width, int height)
{
    return Row(std::move(name), ControlKind::Label, left, top, width, height);
}

ControlSpec TextBox(std::string name, int left, int top, int width, int height)
{
    return Row(std::move(name), ControlKind::TextBox, left, top, width, height);
}

ControlSpec PictureBox(std::string name, int left, int top, int width, int height)
{
    return Row(std::move(name), ControlKind::PictureBox, left, top, width, height);
}

ControlSpec Image(std::string name, int left, int top, int width, int height)
{
    return Row(std::move(name), ControlKind::Image, left, top, width, height);
}

ControlSpec Shape(std::string name, int left, int top, int width, int height)
{
    return Row(std::move(name), ControlKind::Shape, left, top, width, height);
}

ControlSpec Line(std::string name, int x1, int y1, int x2, int y2)
{
    // The end point travels in width and height, so neither is a size here: a line from (10, 20)
    // to (110, 20) has width 110 and height 20.
    return Row(std::move(name), ControlKind::Line, x1, y1, x2, y2);
}

std::string ArrayElement(const std::string& array, int index)
{
    return array + '(' + std::to_string(index) + ')';
}

std::string ArrayOf(const std::string& element)
{
    // Without a bracket, find gives npos and substr keeps everything; in "Shape1(3)" it gives 6,
    // so six characters remain.
    return element.substr(0, element.find('('));
}

} // namespace tarvelo::ui
