#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QObject;

namespace VqTolm {

class IProgressBarCallbackHandler;
class IProgressButtonCallbackHandler;

/// Shows long operations in the window of the progress daemon. Any thread may call.
///
/// Bars and texts share ten slots, and buttons have ten of their own. Creating gives the slot, or -1 when none is
/// free; a slot outside 0 to 9 is ignored. Without a daemon the slots are kept all the same and nothing waits.
/// The trailing flags have no effect.
class Umbrix
{
public:
    using Step = std::function<void()>;

    static int createProgressBar(const QString& title, bool = false);
    static void updateProgressBar(int slot, int percent, bool = false);
    static void removeProgressBar(int slot, bool = false);

    static int createProgressText(const QString& text, bool = false);
    static void updateProgressText(int slot, const QString& text, bool = false);
    static void removeProgressText(int slot, bool = false);

    static int addButton(const QString& label, QObject* receiver, void (QObject::*action)(), bool);
    static int addButton(const QString& label, void (*function)(), bool);
    /// A click hands the command to the button handlers. It is not copied and has to outlive the button.
    static int addButton(const QString& label, const char* command, int value, bool);
    static int addButton(const QString& label, const char* command, bool);
    static void removeButton(int slot, bool = false);

    /// The indicator is on while any of ten users asks for it.
    static void busyIndicatorShown(int slot, bool shown);
    static void setupBusyIndicator(int a, int b, int c, int d, const QString& picture);
    static void setupButtonIcons(const QString& first, const QString& second);
    static void setupPaintOffset(int x, int y);
    static QPoint getPaintOffset();
    static void raiseProgressWindow();

    /// Starts listening to the daemon. Handlers and button actions run in the calling thread from then on.
    static void thisIsGuiThread();

    /// The handlers stay the caller's.
    static void installProgressCallbackHandler(IProgressBarCallbackHandler* handler);
    static void removeProgressCallbackHandler(IProgressBarCallbackHandler* handler);
    static void installProgressButtonCallbackHandler(IProgressButtonCallbackHandler* handler);
    static void removeProgressButtonCallbackHandler(IProgressButtonCallbackHandler* handler);

    /// Runs the steps in the calling thread under a bar that advances by each step's weight.
    static void executeWithProgressBar(const QString& title, const std::vector<std::pair<unsigned, Step>>& steps);
    static void executeWithProgressBar(const QString& title, const std::vector<Step>& steps);
};

} // namespace VqTolm
