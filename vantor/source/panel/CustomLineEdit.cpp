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
    const bool byMouse = event->reason() == Qt::MouseFocusReason;
    if (!byMouse && isEnabled())
        return;
    // An edit that is being disabled only puts its cursor away.
    const QSignalBlocker blocker(byMouse ? nullptr : this);
    QLineEdit::focusOutEvent(event);
    m_SelectAllPending = false;
}

} // namespace VqTolm
