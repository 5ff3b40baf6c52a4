#include "window/WindowBridge.h"

#include "core/TraceState.h"
#include "window/DebugWindow.h"

#include <QApplication>

namespace VqTolm::WindowBridge {

namespace {

/// When the GUI thread falls this far behind, or does not exist yet, the oldest lines are lost.
constexpr int maxWaitingLines = 100000;

void deliver()
{
    std::unique_lock lock(bridge().mutex);
    Work work = std::exchange(bridge().work, {});
    bridge().deliveryPosted = false;
    lock.unlock();

    std::unique_ptr<DebugWindow>& window = bridge().window;
    const bool opens = !window;
    if (opens) {
        // Lines may have been traced before the settings were read.
        if (work.lines.isEmpty() || traceState().windowSuppressed ||
            !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        window = std::make_unique<DebugWindow>();
    }
    if (opens || work.handlersChanged) {
        window->setKeyboardHandler(Debug::getKeyboardHandler());
        window->setHookKeys(Debug::getHookKeys());
    }
    if (opens)
        window->show();
    if (work.clear)
        window->clear();
    if (!work.lines.isEmpty())
        window->appendOutput(work.lines.join('\n'));
}

template <typename Change>
void post(Change change)
{
    const std::lock_guard lock(bridge().mutex);
    change(bridge().work);
    if (bridge().applicationExists && !std::exchange(bridge().deliveryPosted, true))
        QMetaObject::invokeMethod(QCoreApplication::instance(), deliver, Qt::QueuedConnection);
}

void onApplicationEnd()
{
    {
        const std::lock_guard lock(bridge().mutex);
        bridge().applicationExists = bridge().deliveryPosted = false;
        bridge().work = {};
    }
    bridge().window.reset();
}

void onApplicationStart()
{
    qAddPostRoutine(onApplicationEnd);
    post([](Work&) { bridge().applicationExists = true; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(onApplicationStart)

void postLine(const QString& line)
{
    post([&](Work& work) {
        if (work.lines.size() == maxWaitingLines)
            work.lines.removeFirst();
        work.lines << line;
    });
}

void postClear()
{
    post([](Work& work) {
        work.clear = true;
        work.lines.clear();
    });
}

void postHandlersChanged()
{
    post([](Work& work) { work.handlersChanged = true; });
}

Bridge& bridge()
{
    // Never destroyed: destructors of other statics still trace.
    static Bridge& instance = *new Bridge;
    return instance;
}

} // namespace VqTolm::WindowBridge
