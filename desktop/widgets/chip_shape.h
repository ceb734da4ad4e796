// A shape control: a filled disc in a square box, opaque fill, thin outline
// in the desktop's window-text colour, drawn antialiased. Clicks go through.
#pragma once

#include <QColor>
#include <QWidget>

namespace tarvelo::desktop::widgets {

class ChipShape final : public QWidget {
    Q_OBJECT
public:
    explicit ChipShape(QWidget* parent, QColor fill);

    void SetFillColour(const QColor& fill);
    [[nodiscard]] QColor fillColour() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

} // namespace tarvelo::desktop::widgets
