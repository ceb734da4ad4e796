// A layout that sets its items in a row and starts a new row where the
// width runs out, as words wrap: a row of the lab's fields and buttons fits
// a narrow window without a sideways scroll.
#pragma once

#include <QLayout>
#include <QList>

namespace tarvelo::desktop::widgets {

class FlowLayout final : public QLayout {
public:
    FlowLayout() = default;
    ~FlowLayout() override;
    FlowLayout(const FlowLayout&) = delete;
    FlowLayout& operator=(const FlowLayout&) = delete;

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override { return static_cast<int>(items_.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // The height the items take in `rect`'s width; placed there if asked.
    int Arrange(const QRect& rect, bool place) const;
    [[nodiscard]] int Spacing() const;

    QList<QLayoutItem*> items_;
};

} // namespace tarvelo::desktop::widgets
