#pragma once

#include <fennox/Debug.h>
#include <fennox/LogFile.h>

#include <QRegExp>

#include <atomic>
#include <map>
#include <mutex>

namespace VqTolm {

/// Everything behind Debug's static operations. No outside code is called while the mutex is held.
struct TraceState
{
    TraceState();

    /// Runs a change under the mutex, and works out again whether lines have anywhere to go.
    void change(const std::function<void()>& action);
    /// The same for one module; nothing happens for an id outside the table.
    void changeModule(moduleId module, const std::function<void(ModuleRecord&)>& action);
    ModuleRecord copyOfModule(moduleId module);
    void setFlag(DisplayFlag flag, bool on);

    bool windowTakesOutput() const { return uses > 0 && windowOutputOn && !windowSuppressed; }

    std::mutex mutex;
    std::vector<ModuleRecord> modules;
    std::map<moduleId, Debug::OutputReceiver> receivers;
    std::multimap<QByteArray, IHookInterface*> hooks;
    QRegExp outputFilter;
    QStringList levelFilter;

    std::atomic_int uses{0};
    std::atomic_int displayFlags{DisplayClassDescription | DisplayLevelDescription};
    std::atomic_bool windowOutputOn{true};
    std::atomic_bool windowSuppressed{false}; ///< the setting "noWindowOutput"
    std::atomic_bool hasOutput{false};        ///< lets a switched-off trace return without the mutex
    std::atomic_bool clientMode{false};
    std::atomic_bool clientsAllowed{false};
    std::atomic<IKeyInterface*> keyboardHandler{nullptr};
    LogFile file{logFolder() + "/Trace.log", -1};
};

TraceState& traceState();

} // namespace VqTolm
