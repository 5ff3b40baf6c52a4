#include "window/SimpleFlow.h"

namespace VqTolm {

void SimpleFlow::addItem(QLayoutItem* item)
{
    m_items.emplace_back(item);
}

QLayoutItem* SimpleFlow::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[index].get() : nullptr;
}

QLayoutItem* SimpleFlow::takeAt(int index)
{
    if (!itemAt(index))
        return nullptr;
    QLayoutItem* item = m_items[index].release();
    m_items.erase(m_items.begin() + index);
    return item;
}

void SimpleFlow::setGeometry(const QRect& area)
{
    QLayout::setGeometry(area);
    doLayout(area, true);
}

QSize SimpleFlow::minimumSize() const
{
    QSize size;
    for (const auto& item : m_items)
        size = size.expandedTo(item->minimumSize());
    return size.grownBy(contentsMargins());
}

int SimpleFlow::doLayout(const QRect& area, bool place) const
{
    QPoint corner = area.topLeft();
    int rowHeight = 0;
    for (const auto& item : m_items) {
        const QSize size = item->sizeHint();
        if (corner.x() + size.width() > area.right() && rowHeight > 0) {
            corner = {area.left(), corner.y() + rowHeight + spacing()};
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(corner, size));
        corner.rx() += size.width() + spacing();
        rowHeight = std::max(rowHeight, size.height());
    }
    return corner.y() + rowHeight - area.top();
}

} // namespace VqTolm
