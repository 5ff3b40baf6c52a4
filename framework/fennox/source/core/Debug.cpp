#include "core/Settings.h"
#include "core/TraceState.h"
#include "window/WindowBridge.h"

#include <fennox/IHookInterface.h>

namespace VqTolm {

int getDisplayFlags()
{
    return traceState().displayFlags;
}

void Debug::initDebug()
{
    TraceState& state = traceState();
    if (state.uses == 0)
        TraceSettings::loadDefaults();
    state.change([&] { ++state.uses; });
}

void Debug::exitDebug()
{
    TraceState& state = traceState();
    state.change([&] { state.uses = std::max(state.uses - 1, 0); });
}

void Debug::setUtilityInterface(IUtilityInterface* utility)
{
    TraceSettings::setUtilityInterface(utility);
    // The first use may have begun before there were settings to read.
    if (utility && traceState().uses > 0)
        TraceSettings::loadDefaults();
}

void Debug::setupOutputEnabled(bool toWindow)
{
    traceState().change([&] { traceState().windowOutputOn = toWindow; });
}

void Debug::setDisplayFlags(int code)
{
    for (const TraceSettings::FlagSwitch& flagSwitch : TraceSettings::flagSwitches) {
        if (code == flagSwitch.onCode || code == flagSwitch.onCode - 1)
            traceState().setFlag(flagSwitch.flag, code == flagSwitch.onCode);
    }
    constexpr int settingsClass = 0;
    constexpr int infoLevel = 3;
    if (isActive(fennoxModule, infoLevel, settingsClass))
        println(fennoxModule, settingsClass, QString::asprintf("display flags 0x%x", getDisplayFlags()), infoLevel);
}

void Debug::setOutputFilter(const QString& pattern)
{
    const std::lock_guard lock(traceState().mutex);
    traceState().outputFilter.setPattern(pattern);
}

QString Debug::getOutputFilter()
{
    const std::lock_guard lock(traceState().mutex);
    return traceState().outputFilter.pattern();
}

void Debug::setLevelFilter(const QString& text)
{
    const std::lock_guard lock(traceState().mutex);
    traceState().levelFilter = text.isEmpty() ? QStringList() : text.split(';');
}

QString Debug::getLevelFilter()
{
    const std::lock_guard lock(traceState().mutex);
    return traceState().levelFilter.join(';');
}

void Debug::setOutputFileName(const QString& name)
{
    traceState().file.setName(name);
}

QString Debug::getOutputFileName()
{
    return traceState().file.name();
}

void Debug::setMaxOutputFileSize(std::int64_t size)
{
    traceState().file.setLimit(size);
}

std::int64_t Debug::getMaxOutputFileSize()
{
    return traceState().file.limit();
}

bool Debug::isClient()
{
    return traceState().clientMode;
}

void Debug::setClientMode(bool client)
{
    traceState().clientMode = client;
}

bool Debug::clientsAllowed()
{
    return traceState().clientsAllowed;
}

void Debug::setClientsAllowed(bool allowed)
{
    traceState().clientsAllowed = allowed;
}

void Debug::installHook(const char* key, IHookInterface* hook)
{
    if (!hook)
        return;
    traceState().change([&] { traceState().hooks.emplace(key, hook); });
    WindowBridge::postHandlersChanged();
}

void Debug::removeHook(IHookInterface* hook)
{
    traceState().change([&hooks = traceState().hooks, hook] {
        for (auto entry = hooks.begin(); entry != hooks.end();)
            entry = entry->second == hook ? hooks.erase(entry) : std::next(entry);
    });
    WindowBridge::postHandlersChanged();
}

QStringList Debug::getHookKeys()
{
    QStringList keys;
    const std::lock_guard lock(traceState().mutex);
    for (const auto& [key, hook] : traceState().hooks)
        keys << QString::fromLatin1(key);
    keys.removeDuplicates();
    return keys;
}

void Debug::activateHooks(const char* key, const char* parameters)
{
    std::unique_lock lock(traceState().mutex);
    const auto [first, last] = traceState().hooks.equal_range(key);
    const std::vector<std::pair<QByteArray, IHookInterface*>> hooks(first, last);
    lock.unlock();
    for (const auto& entry : hooks)
        entry.second->hook(key, parameters);
}

void Debug::setKeyboardHandler(IKeyInterface* handler)
{
    traceState().keyboardHandler = handler;
    WindowBridge::postHandlersChanged();
}

IKeyInterface* Debug::getKeyboardHandler()
{
    return traceState().keyboardHandler;
}

} // namespace VqTolm
