// Draws what a view changes on a window's controls (ui::ControlChange), for
// every window alike: a label's caption and a text box's text, a chip's
// fill, whether a control is shown or can be pressed, a picture box's
// picture and size, and what a screen reader calls a control or a chip group.
#pragma once

#include "ui/control_change.h"

#include <QHash>
#include <QPixmap>
#include <QString>

class QObject;
class QWidget;

namespace tarvelo::desktop::widgets {

class ControlDrawing {
public:
    // Finds the window's controls and chip groups by their designer names once.
    explicit ControlDrawing(const QWidget& window);

    // Aborts at a name the window lacks, or at a property its control cannot
    // take: a mistake every test run catches at once.
    void Apply(const ui::ControlChanges& changes);

private:
    [[nodiscard]] QObject& Named(const std::string& name) const;
    // Each picture decoded once, when a view first shows it.
    [[nodiscard]] const QPixmap& Picture(ui::PictureRef ref);

    QString window_;
    QHash<QString, QObject*> controls_;
    QHash<int, QPixmap> pictures_;
};

} // namespace tarvelo::desktop::widgets
