// A window as it is drawn on a scaled screen: its grab, in device pixels,
// and the walks over it that find where something was drawn. Positions the
// tests give are logical pixels, the program's own; At() is the device pixel
// that holds one.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace tarvelo::testing {

// The factor this process runs at: QT_SCALE_FACTOR, 1 when it is not set.
[[nodiscard]] double ScreenFactor();

// Near enough to count as that colour: each channel within tolerance.
[[nodiscard]] bool Near(const QColor& a, const QColor& b, int tolerance);

class Drawn {
public:
    explicit Drawn(QWidget& window);

    [[nodiscard]] double factor() const { return factor_; }
    [[nodiscard]] const QImage& image() const { return image_; }

    [[nodiscard]] QPoint At(QPointF logical) const;
    [[nodiscard]] QColor Colour(QPointF logical) const { return ColourAt(At(logical)); }
    [[nodiscard]] QColor ColourAt(QPoint device) const;

    // Walking from a device pixel by step, the first pixel not of the colour
    // outside; nothing when the walk leaves the image first.
    [[nodiscard]] std::optional<QPoint> FirstNot(QPoint from, QPoint step,
                                                 const QColor& outside) const;

    // The pixels through a device pixel along step, both ways, that pass the
    // test: the first and the last of them.
    using Test = std::function<bool(const QColor&)>;
    [[nodiscard]] std::pair<QPoint, QPoint> Run(QPoint from, QPoint step, const Test& inside) const;

private:
    QImage image_;
    double factor_;
};

} // namespace tarvelo::testing
