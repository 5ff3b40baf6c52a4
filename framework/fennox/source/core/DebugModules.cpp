#include "core/Settings.h"
#include "core/TraceState.h"

#include <algorithm>

namespace VqTolm {

namespace {

QStringList copyTexts(int count, const char* const* texts)
{
    QStringList list;
    for (int i = 0; texts && (count < 0 ? texts[i] != nullptr : i < count); ++i)
        list << QString::fromLatin1(texts[i]);
    return list;
}

/// The classes of a module are those it describes and those that have been switched on or off by number.
void switchAllClasses(ModuleRecord& module, bool enabled)
{
    for (int number = 0; number < module.classDescriptions.size(); ++number)
        module.classes[number] = {number, enabled};
    for (DebugClass& messageClass : module.classes)
        messageClass.enabled = enabled;
}

} // namespace

moduleId Debug::createModule(const char* name, const char*)
{
    TraceState& state = traceState();
    moduleId module = 0;
    {
        const std::lock_guard lock(state.mutex);
        for (; module < state.modules.size(); ++module) {
            if (state.modules[module].inUse && state.modules[module].name == QLatin1String(name))
                return module;
        }
        state.modules.push_back({true, QString::fromLatin1(name), {}, {}, 0, {}});
    }
    TraceSettings::loadModuleDefaults(module);
    return module;
}

std::vector<ModuleRecord> Debug::getModuleTable()
{
    const std::lock_guard lock(traceState().mutex);
    return traceState().modules;
}

void Debug::setMessageLevelDescriptions(moduleId module, int count, const char* const* texts)
{
    traceState().changeModule(module,
                              [&](ModuleRecord& record) { record.levelDescriptions = copyTexts(count, texts); });
}

void Debug::setMessageClassDescriptions(moduleId module, int count, const char* const* texts)
{
    traceState().changeModule(module,
                              [&](ModuleRecord& record) { record.classDescriptions = copyTexts(count, texts); });
}

QStringList Debug::getMessageLevelDescriptions(moduleId module)
{
    return traceState().copyOfModule(module).levelDescriptions;
}

int Debug::getClippingLevel(moduleId module)
{
    return traceState().copyOfModule(module).clippingLevel;
}

void Debug::setClippingLevel(moduleId module, int level)
{
    traceState().changeModule(module, [&](ModuleRecord& record) {
        record.clippingLevel = std::clamp(level, -1, record.levelDescriptions.size() - 1);
    });
}

void Debug::enableMessageClassType(moduleId module, int messageClass)
{
    traceState().changeModule(module, [&](ModuleRecord& record) {
        if (messageClass >= 0)
            record.classes[messageClass] = {messageClass, true};
        else if (messageClass == allClasses || messageClass == noClasses)
            switchAllClasses(record, messageClass == allClasses);
    });
}

void Debug::disableMessageClassType(moduleId module, int messageClass)
{
    traceState().changeModule(module, [&](ModuleRecord& record) {
        if (messageClass >= 0)
            record.classes[messageClass] = {messageClass, false};
        else if (messageClass == allClasses)
            switchAllClasses(record, false);
    });
}

void Debug::enableClasses(moduleId module, const QString& text)
{
    QStringList words;
    for (const QString& word : text.toLower().split(','))
        words << getNormalizedName(word);
    words.removeAll({});

    traceState().changeModule(module, [&](ModuleRecord& record) {
        const bool none = words.contains("none");
        switchAllClasses(record, !none && words.contains("all"));
        if (none)
            return;
        for (DebugClass& messageClass : record.classes) {
            const QString description =
                getNormalizedName(record.classDescriptions.value(messageClass.number)).toLower();
            for (const QString& word : qAsConst(words))
                messageClass.enabled |= description.startsWith(word);
        }
    });
}

QString Debug::getNormalizedName(QString text)
{
    return text.remove(':').remove(',').remove('<').remove('>').trimmed();
}

} // namespace VqTolm
