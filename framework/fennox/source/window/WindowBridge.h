#pragma once

#include <QStringList>

#include <memory>
#include <mutex>

namespace VqTolm {
class DebugWindow;
}

/// Carries work from any thread to the trace window, in order. The window is made when the first line reaches the GUI
/// thread, and destroyed before the application object.
namespace VqTolm::WindowBridge {

void postLine(const QString& line);
void postClear();
/// The hooks or the keyboard handler have changed.
void postHandlersChanged();

struct Work
{
    bool clear = false; ///< before the lines
    QStringList lines;
    bool handlersChanged = false;
};

struct Bridge
{
    std::mutex mutex;
    Work work;
    bool applicationExists = false;
    bool deliveryPosted = false;
    std::unique_ptr<DebugWindow> window; ///< GUI thread only
};

Bridge& bridge();

} // namespace VqTolm::WindowBridge
