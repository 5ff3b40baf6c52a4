#include "panel/CustomLineEdit.h"

#include <QKeyEvent>

#include <utility>

namespace VqTolm {

void CustomLineEdit::finishSelectAll()
{
    if (std::exchange(m_SelectAllPending, false))
        selectAll();
}

void CustomLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit escPressedSignal();
    QLineEdit::keyPressEvent(event);
}

void CustomLineEdit::focusInEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::MouseFocusReason)
        return;
    QLineEdit::focusInEvent(event);
    if (!std::exchange(m_SelectAllPending, true))
        selectAll();
}

void CustomLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::MouseFocusReason)
        return;
    QLineEdit::focusOutEvent(event);
    m_SelectAllPending = false;
}

} // namespace VqTolm
