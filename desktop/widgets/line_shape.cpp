#include "desktop/widgets/line_shape.h"

#include <QPainter>
#include <QPen>
#include <QRect>

namespace tarvelo::desktop::widgets {

LineShape::LineShape(QWidget* parent, QPoint from, QPoint to, QColor colour)
    : QWidget(parent), from_(from), to_(to), colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Wide enough for the pen and its square caps on every side.
    const int margin = kLineWidthPixels;
    setGeometry(QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin));
}

void LineShape::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Square caps reach half the width past each end point, so two frame
    // lines that meet at a point close the corner.
    painter.setPen(QPen(colour_, kLineWidthPixels, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(from_ - pos(), to_ - pos());
}

} // namespace tarvelo::desktop::widgets
