// A line control: from one end point to the other, 3 pixels wide, solid.
// The widget covers the line's bounding box; clicks go through.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace tarvelo::desktop::widgets {

inline constexpr int kLineWidthPixels = 3;

class LineShape final : public QWidget {
    Q_OBJECT
public:
    // End points in the parent's pixels.
    LineShape(QWidget* parent, QPoint from, QPoint to, QColor colour);

    [[nodiscard]] QPoint from() const { return from_; }
    [[nodiscard]] QPoint to() const { return to_; }
    [[nodiscard]] QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor colour_;
};

} // namespace tarvelo::desktop::widgets
