#include "core/Settings.h"
#include "core/TraceState.h"
#include "window/WindowBridge.h"

#include <platform/Desktop.h>
#include <platform/Thread.h>

#include <cstdio>

namespace VqTolm {

namespace {

/// What stands before each line of a message.
QString linePrefix(const ModuleRecord& module, int messageClass, int level, int flags)
{
    QString prefix;
    const auto add = [&](DisplayFlag flag, const QString& field) {
        if ((flags & flag) && !field.isEmpty())
            prefix += field + ' ';
    };
    if (flags & DisplayTimeStamp)
        prefix += logTimeStamp() + ' ';
    add(DisplayThreadId, QString::asprintf("[%08x]", Platform::currentThreadId()));
    add(DisplayModule, module.name);
    add(DisplayClassDescription, module.classDescriptions.value(messageClass));
    add(DisplayLevelDescription, module.levelDescriptions.value(level));
    return prefix;
}

bool passesWindowFilters(const ModuleRecord& module, int level, const QString& line)
{
    TraceState& state = traceState();
    const std::lock_guard lock(state.mutex);
    if (!state.outputFilter.isEmpty() && state.outputFilter.indexIn(line) < 0)
        return false;
    return state.levelFilter.isEmpty() ||
           state.levelFilter.contains(Debug::getNormalizedName(module.name) + '|' +
                                      Debug::getNormalizedName(module.levelDescriptions.value(level)));
}

Debug::OutputReceiver receiverOf(moduleId module)
{
    TraceState& state = traceState();
    const std::lock_guard lock(state.mutex);
    for (const moduleId key : {Debug::allModules, module}) {
        if (const auto found = state.receivers.find(key); found != state.receivers.end())
            return found->second;
    }
    return nullptr;
}

} // namespace

bool Debug::isActive(moduleId module, int level, int messageClass)
{
    TraceState& state = traceState();
    if (!state.hasOutput)
        return false;
    const std::lock_guard lock(state.mutex);
    if (module >= state.modules.size())
        return false;
    const ModuleRecord& record = state.modules[module];
    return level <= record.clippingLevel && (level == 0 || record.isEnabled(messageClass));
}

void Debug::println(moduleId module, int messageClass, const QString& text, int level, int code, const char* sourceFile,
                    int line)
{
    if (!isActive(module, level, messageClass))
        return;

    TraceState& state = traceState();
    const ModuleRecord record = state.copyOfModule(module);
    const OutputReceiver receiver = receiverOf(module);
    const int flags = state.displayFlags;
    QString prefix = linePrefix(record, messageClass, level, flags);
    if (sourceFile && *sourceFile)
        prefix += QString("%1(%2): ").arg(sourceFile, QString::number(line));
    if (code != 0)
        prefix += QString("code %1: ").arg(code);

    for (const QString& part : (text.endsWith('\n') ? text.chopped(1) : text).split('\n')) {
        const QString output = prefix + part;
        if (receiver) {
            receiver(output);
            continue;
        }
        if (flags & DisplayToFile)
            state.file.writeLine(output);
        if (flags & DisplayToConsole)
            std::fprintf(stderr, "%s\n", qUtf8Printable(output));
        if (state.windowTakesOutput() && passesWindowFilters(record, level, output))
            WindowBridge::postLine(output);
    }
}

void Debug::clear()
{
    if (getDisplayFlags() & DisplayAllowClear)
        WindowBridge::postClear();
}

void Debug::setOutputReceiver(moduleId module, OutputReceiver receiver)
{
    TraceState& state = traceState();
    state.change([&] {
        if (receiver)
            state.receivers[module] = std::move(receiver);
        else
            state.receivers.erase(module);
    });
}

int Debug::debugMessageBox(const QString& title, const QString& text, bool, int icon, int button0, int button1,
                           int button2)
{
    using Box = Platform::MessageBox;
    constexpr int ok = 1;
    constexpr int cancel = 2;
    constexpr int buttonMask = 0xF;

    if (TraceSettings::integer("enableMessageBoxes", 1) == 0)
        return 0;

    constexpr Box::Icon icons[] = {Box::Icon::None, Box::Icon::Information, Box::Icon::Warning, Box::Icon::Critical};
    Box box{title, text, icon >= 0 && icon < int(std::size(icons)) ? icons[icon] : Box::Icon::None, {}};
    for (const int button : {button0, button1, button2}) {
        if (button != 0)
            box.buttons << ((button & buttonMask) == cancel ? Box::Button::Cancel : Box::Button::Ok);
    }
    if (box.buttons.isEmpty())
        box.buttons << Box::Button::Ok;

    switch (Platform::desktop()->show(box)) {
    case Box::Button::None: return -1;
    case Box::Button::Cancel: return cancel;
    default: return ok;
    }
}

} // namespace VqTolm
