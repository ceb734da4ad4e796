#include "desktop/widgets/chip_shape.h"

#include <QPainter>
#include <QPen>

namespace tarvelo::desktop::widgets {

ChipShape::ChipShape(QWidget* parent, QColor fill) : QWidget(parent), fill_(fill)
{
    // A chip is decoration: clicks reach whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ChipShape::SetFillColour(const QColor& fill)
{
    if (fill == fill_)
        return;
    fill_ = fill;
    update();
}

void ChipShape::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline follows the desktop's window-text colour as it is now.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(fill_);
    // Half a pixel in, so the 1-pixel outline lies wholly inside the box.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace tarvelo::desktop::widgets
