#pragma once

#include <QEvent>
#include <QString>

namespace VqTolm {

/// Asks the GUI to open the dialog that the text names. What the flag selects is up to that dialog.
class CDialogOpenEvent : public QEvent
{
public:
    static constexpr Type eventType = static_cast<Type>(1005);

    CDialogOpenEvent(const QString& text, bool flag) : QEvent(eventType), m_flag(flag), m_text(text) {}

    bool flag() const { return m_flag; }
    const QString& text() const { return m_text; }

private:
    bool m_flag;
    QString m_text;
};

} // namespace VqTolm
