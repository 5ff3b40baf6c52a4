#pragma once

namespace VqTolm {

/// Hears what the daemon's window does.
class IProgressBarCallbackHandler
{
public:
    virtual ~IProgressBarCallbackHandler() = default;

    /// The client never calls this.
    virtual void reserved() {}
    /// True when the window was shown or activated, false when it was hidden.
    virtual void windowShown(bool shown) = 0;
    virtual void totalProgress(int value, int total) = 0;
};

/// Hears clicks on the buttons that were added with a command.
class IProgressButtonCallbackHandler
{
public:
    virtual void clicked(const char* command, int value) = 0;
    virtual ~IProgressButtonCallbackHandler() = default;
};

} // namespace VqTolm
