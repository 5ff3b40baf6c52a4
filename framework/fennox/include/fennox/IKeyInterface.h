#pragma once

class QWidget;

namespace VqTolm {

/// Sees the trace window's keys before the window does. See Debug::setKeyboardHandler().
class IKeyInterface
{
public:
    virtual ~IKeyInterface() = default;

    /// True consumes the key.
    virtual bool keyEvent(int key, int modifiers) = 0;
    virtual void windowShown(QWidget* window, bool shown) = 0;
    virtual void windowActivated(QWidget* window, bool active) = 0;
};

} // namespace VqTolm
