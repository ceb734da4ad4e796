/*
 * Grabs a window once and answers questions about its pixels from that copy, so later repaints do
 * not show. At turns logical positions into device pixels with the grab's own ratio, and the walks
 * then step through device pixels until they meet the image edge or a colour that stops them.
 */
#include "drawn.h"

#include <QPixmap>
#include <QWidget>
#include <QtGlobal>

#include <cmath>
#include <cstdlib>

namespace tarvelo::testing {

double ScreenFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

Drawn::Drawn(QWidget& window)
{
    const QPixmap grab = window.grab();
    image_ = grab.toImage();
    factor_ = grab.devicePixelRatio();
}

QPoint Drawn::At(QPointF logical) const
{
    // Rounds down, also below zero: at factor 1.5, 10.5 becomes 15.75 and then pixel 15, while
    // -0.4 becomes -1, outside the image.
    return {static_cast<int>(std::floor(logical.x() * factor_)),
            static_cast<int>(std::floor(logical.y() * factor_))};
}

QColor Drawn::ColourAt(QPoint device) const
{
    return image_.valid(device) ? image_.pixelColor(device) : QColor();
}

std::optional<QPoint> Drawn::FirstNot(QPoint from, QPoint step, const QColor& outside) const
{
    for (QPoint p = from; image_.valid(p); p += step) {
        if (image_.pixelColor(p) != outside)
            return p;
    }
    return std::nullopt;
}

std::pair<QPoint, QPoint> Drawn::Run(QPoint from, QPoint step, const Test& inside) const
{
    QPoint first = from;
    // The starting pixel itself is not tested, so the run holds at least that one. The step must
    // not be zero.
    while (image_.valid(first - step) && inside(image_.pixelColor(first - step)))
        first -= step;
    QPoint last = from;
    while (image_.valid(last + step) && inside(image_.pixelColor(last + step)))
        last += step;
    return {first, last};
}

} // namespace tarvelo::testing
