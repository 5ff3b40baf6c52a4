#include "core/TraceState.h"

namespace VqTolm {

TraceState::TraceState() : modules(Debug::utilitiesModule + 1)
{
    const std::pair<moduleId, const char*> builtIn[] = {
        {Debug::fennoxModule, "Fennox"}, {Debug::kernelModule, "Kernel"}, {Debug::utilitiesModule, "Utilities"}};
    for (const auto& [id, name] : builtIn) {
        modules[id].inUse = true;
        modules[id].name = name;
        modules[id].levelDescriptions = QStringList{"Critical", "Error", "Warning", "Info", "Trace"};
    }
    modules[Debug::fennoxModule].classDescriptions = QStringList{"Settings", "Analysis"};
    modules[Debug::utilitiesModule].classDescriptions = QStringList{"General"};
}

void TraceState::change(const std::function<void()>& action)
{
    const std::lock_guard lock(mutex);
    action();
    hasOutput = windowTakesOutput() || (displayFlags & (DisplayToFile | DisplayToConsole)) || !receivers.empty();
}

void TraceState::changeModule(moduleId module, const std::function<void(ModuleRecord&)>& action)
{
    const std::lock_guard lock(mutex);
    if (module < modules.size())
        action(modules[module]);
}

ModuleRecord TraceState::copyOfModule(moduleId module)
{
    const std::lock_guard lock(mutex);
    return module < modules.size() ? modules[module] : ModuleRecord{false, {}, {}, {}, -1, {}};
}

void TraceState::setFlag(DisplayFlag flag, bool on)
{
    change([&] { displayFlags = on ? displayFlags | flag : displayFlags & ~flag; });
}

TraceState& traceState()
{
    // Never destroyed: destructors of other statics still trace.
    static TraceState& instance = *new TraceState;
    return instance;
}

} // namespace VqTolm
