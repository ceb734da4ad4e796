/*
 * Turns a view's list of changes into calls on one window's controls. The constructor indexes the
 * named objects once; Apply then looks up each change by name, carries out only the fields that
 * are set, and casts the control to the type each field needs. The index holds raw pointers, so
 * the controls must outlive this object, and one created or renamed later is not found.
 */
#include "desktop/widgets/control_drawing.h"

#include "desktop/widgets/accessibility.h"
#include "desktop/widgets/chip_shape.h"
#include "desktop/widgets/picture_frame.h"
#include "desktop/widgets/pictures.h"
#include "desktop/widgets/twips.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace tarvelo::desktop::widgets {
namespace {

// The cast gives null for a control of another type, and qFatal ends the program there, so the
// reference returned is never null.
template <typename T>
[[nodiscard]] T& As(QObject& control, const char* property)
{
    auto* taken = qobject_cast<T*>(&control);
    if (!taken) {
        qFatal("control %s is a %s and takes no %s", qPrintable(control.objectName()),
               control.metaObject()->className(), property);
    }
    return *taken;
}

void SetText(QObject& control, const QString& text)
{
    // A text box tells screen readers of every text it is given, the same
    // one too, so the text it holds is not written again.
    if (auto* box = qobject_cast<QLineEdit*>(&control)) {
        if (box->text() != text)
            box->setText(text);
        return;
    }
    As<QLabel>(control, "text").setText(text);
}

} // namespace

ControlDrawing::ControlDrawing(const QWidget& window) : window_(window.objectName())
{
    // The search goes through all descendants and takes plain QObjects too, or chip groups would
    // be missed. If two share a name, the one found later replaces the earlier.
    for (QObject* control : window.findChildren<QObject*>()) {
        if (!control->objectName().isEmpty())
            controls_.insert(control->objectName(), control);
    }
}

QObject& ControlDrawing::Named(const std::string& name) const
{
    QObject* control = controls_.value(QString::fromStdString(name));
    if (!control)
        qFatal("window %s has no control %s", qPrintable(window_), name.c_str());
    return *control;
}

const QPixmap& ControlDrawing::Picture(ui::PictureRef ref)
{
    const int key = static_cast<int>(ref);
    if (!pictures_.contains(key))
        pictures_.insert(key, QPixmap::fromImage(PictureNamed(ref)));
    // The reference points into the hash and may not survive the next insert, so callers use it at
    // once.
    return pictures_[key];
}

void ControlDrawing::Apply(const ui::ControlChanges& changes)
{
    for (const ui::ControlChange& change : changes) {
        QObject& control = Named(change.name);
        if (change.text)
            SetText(control, QString::fromStdString(*change.text));
        if (change.back)
            As<ChipShape>(control, "fill").SetFillColour(QColor::fromRgb(change.back->rgb));
        if (change.visible)
            As<QWidget>(control, "visibility").setVisible(*change.visible);
        if (change.enabled)
            As<QWidget>(control, "enabled state").setEnabled(*change.enabled);
        if (change.picture) {
            auto& box = As<PictureFrame>(control, "picture");
            if (*change.picture == ui::PictureRef::None)
                box.ClearPicture();
            else
                box.SetPicture(Picture(*change.picture));
        }
        // A width or a height given alone changes nothing.
        if (change.width && change.height)
            As<QWidget>(control, "size").resize(TwipsToPixelSize(*change.width, *change.height));
        // Passed on without a cast to QWidget, because a chip group is a plain QObject and can be
        // named too.
        if (change.accessibleName)
            SetAccessibleName(control, QString::fromStdString(*change.accessibleName));
    }
}

} // namespace tarvelo::desktop::widgets
