/*
 * Wraps items into rows. heightForWidth and setGeometry both go through Arrange, first to measure
 * and then to place, so the height promised matches the rows laid out. The layout owns its items
 * and deletes them with itself.
 */
#include "desktop/widgets/flow_layout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace tarvelo::desktop::widgets {

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const
{
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // The widest item alone on its row.
    QSize size;
    for (const QLayoutItem* item : items_) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int FlowLayout::Spacing() const
{
    if (spacing() >= 0)
        return spacing();
    const QWidget* owner = parentWidget();
    return owner ? owner->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, owner) : 6;
}

int FlowLayout::Arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    // A style may report a negative spacing, which would make neighbours overlap.
    const int gap = std::max(Spacing(), 0);
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // QRect's right() is the last pixel inside, hence the + 1. In a 100-pixel area at x 0 with
        // gap 6, items 40 wide start at 0 and 46; the third would span 92 to 132, so it wraps. The
        // first test keeps an item wider than the area on its row instead of leaving an empty row
        // above it.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + gap;
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // y already includes the top margin, so only the bottom one is added.
    return y + rowHeight - rect.y() + margins.bottom();
}

} // namespace tarvelo::desktop::widgets
