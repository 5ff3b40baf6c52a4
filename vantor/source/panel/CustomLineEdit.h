#pragma once

#include <QLineEdit>

namespace VqTolm {

/// An edit that reports Esc and is selected as a whole by the first click. Only the mouse ends its editing.
class CustomLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    /// The click that gave the focus also moves the cursor, which undoes the selection. This makes it again.
    void finishSelectAll();

signals:
    void escPressedSignal();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_SelectAllPending = false;
};

} // namespace VqTolm
