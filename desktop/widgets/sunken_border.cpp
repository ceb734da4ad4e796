/*
 * Draws a sunken panel over a line edit by intercepting its paint events, through one stateless
 * filter object that every box given the border shares.
 */
#include "desktop/widgets/sunken_border.h"

#include "desktop/widgets/picture_frame.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPainter>
#include <qdrawutil.h>

namespace tarvelo::desktop::widgets {
namespace {

class SunkenBorder final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // The box paints itself first, then the border goes on top of it.
        static_cast<QObject*>(watched)->event(event);
        auto* box = static_cast<QLineEdit*>(watched);
        QPainter painter(box);
        qDrawWinPanel(&painter, box->rect(), box->palette(), true);
        // Reports the event as handled, or Qt would paint the box again over the border.
        return true;
    }
};

} // namespace

void DrawSunkenBorder(QLineEdit& box)
{
    static SunkenBorder filter;
    box.setFrame(false);
    // Keeps the text clear of the pixels the panel covers.
    box.setTextMargins(kBorder3dPixels, kBorder3dPixels, kBorder3dPixels, kBorder3dPixels);
    box.installEventFilter(&filter);
}

} // namespace tarvelo::desktop::widgets
