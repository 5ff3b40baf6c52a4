#include "window/CheckBoxDelegate.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>

namespace VqTolm {

namespace {

constexpr int checkColumn = 0;

/// Empty for what is not a number. The only unsigned values are thread ids.
QString numberText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Int: return QString::asprintf("%d ", value.toInt());
    case QMetaType::UInt: return QString::asprintf("%08x ", value.toUInt());
    case QMetaType::Double: return QString::asprintf("%1.3f ", value.toDouble());
    default: return {};
    }
}

} // namespace

void CheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    if (index.column() == checkColumn) {
        if (selected)
            painter->fillRect(option.rect, Qt::lightGray);
        QStyleOptionButton box;
        box.rect = option.rect;
        box.state = QStyle::State_Enabled | (index.data().toBool() ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawControl(QStyle::CE_CheckBox, &box, painter);
    } else if (const QString text = numberText(index.data()); !text.isEmpty()) {
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        painter->drawText(option.rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextIncludeTrailingSpaces, text);
    } else {
        QItemDelegate::paint(painter, option, index);
    }
}

QWidget* CheckBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    return index.column() == checkColumn ? new QCheckBox("On", parent)
                                         : QItemDelegate::createEditor(parent, option, index);
}

void CheckBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QCheckBox*>(editor))
        box->setChecked(index.data().toBool());
    else
        QItemDelegate::setEditorData(editor, index);
}

void CheckBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (const auto* box = qobject_cast<QCheckBox*>(editor))
        model->setData(index, box->isChecked());
    else
        QItemDelegate::setModelData(editor, model, index);
}

void CheckBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

QSize CheckBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int textWidth = option.fontMetrics.horizontalAdvance(' ' + numberText(index.data()));
    return QItemDelegate::sizeHint(option, index).expandedTo({textWidth, 0});
}

} // namespace VqTolm
