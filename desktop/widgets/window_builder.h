// Turns a window's layout table into a top-level widget with its controls,
// and finds a control again by its designer name.
#pragma once

#include "ui/layout.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string_view>

namespace tarvelo::desktop::widgets {

class ChipGroup;

// The window is not shown. Button, label and text box become QPushButton,
// QLabel and QLineEdit; picture boxes and images PictureFrame, shapes
// ChipShape, lines LineShape. Controls are stacked in table order, so a
// later row is drawn in front of an earlier one it overlaps.
//
// Buttons, text boxes and picture boxes with a tab index take the focus by
// Tab in ascending index, disabled and hidden ones skipped; the first of
// them has it when the window is first shown. Labels, images, shapes and
// lines never take it. A picture box resizes itself to the pictures the
// program puts in later, but shows the layout's own picture cut off at the
// box's size; an image keeps its row's size.
//
// A row's accessible name names its control for screen readers; the named
// shapes of one control array make up one ChipGroup instead, named after the
// array and carrying the name.
[[nodiscard]] std::unique_ptr<QWidget> BuildWindow(const ui::WindowSpec& sheet);

// Aborts when the window has no such control: a wrong name is a bug that
// every test run catches at once.
[[nodiscard]] QWidget& FindControl(const QWidget& window, std::string_view name);

// The chip group of a control array: "Shape1". Aborts when there is none.
[[nodiscard]] ChipGroup& FindChipGroup(const QWidget& window, std::string_view array);

template <typename T>
[[nodiscard]] T& Control(const QWidget& window, std::string_view name)
{
    QWidget& found = FindControl(window, name);
    auto* control = qobject_cast<T*>(&found);
    if (!control) {
        qFatal("control %s is a %s, not a %s", qPrintable(found.objectName()),
               found.metaObject()->className(), T::staticMetaObject.className());
    }
    return *control;
}

// Runs handler on every click of the window's button of that name; the
// connection ends with the window.
void OnClick(QWidget& window, std::string_view button, std::function<void()> handler);

} // namespace tarvelo::desktop::widgets
