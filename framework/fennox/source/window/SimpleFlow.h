#pragma once

#include <QLayout>

#include <memory>
#include <vector>

namespace VqTolm {

/// Places its items from left to right, and begins a new row where the next one would not fit.
class SimpleFlow : public QLayout
{
public:
    explicit SimpleFlow(QLayout* parentLayout) { parentLayout->addItem(this); }

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return doLayout(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& area) override;
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }

private:
    /// Returns the height that the rows take.
    int doLayout(const QRect& area, bool place) const;

    std::vector<std::unique_ptr<QLayoutItem>> m_items;
};

} // namespace VqTolm
