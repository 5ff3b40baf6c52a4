#include "core/Settings.h"

#include "core/TraceState.h"

#include <fennox/IUtilityInterface.h>

namespace VqTolm {

namespace {

std::atomic<IUtilityInterface*> installedUtility{nullptr};

QString levelKey(const ModuleRecord& module)
{
    return module.name + "Level";
}

/// Classes are stored by number, since a module may get its descriptions long after its settings are read.
QString classesKey(const ModuleRecord& module)
{
    return module.name + "Classes";
}

} // namespace

void Debug::makeCurrentSettingsDefault(moduleId module)
{
    const ModuleRecord record = traceState().copyOfModule(module);
    if (!record.inUse)
        return;
    QStringList numbers;
    for (const DebugClass& messageClass : record.classes) {
        if (messageClass.enabled)
            numbers << QString::number(messageClass.number);
    }
    TraceSettings::setInteger(levelKey(record), record.clippingLevel);
    TraceSettings::setText(classesKey(record), numbers.join(','));
}

namespace TraceSettings {

void setUtilityInterface(IUtilityInterface* utility)
{
    installedUtility = utility;
}

IUtilityInterface* utilityInterface()
{
    return installedUtility;
}

int integer(const QString& key, int defaultValue, const QString& section)
{
    IUtilityInterface* utility = installedUtility;
    return utility ? utility->getIntegerProperty(section, key, defaultValue) : defaultValue;
}

QString text(const QString& key, const QString& defaultValue)
{
    IUtilityInterface* utility = installedUtility;
    return utility ? utility->getStringProperty(ownSection, key, defaultValue) : defaultValue;
}

void setInteger(const QString& key, int value)
{
    if (IUtilityInterface* utility = installedUtility)
        utility->setIntegerProperty(ownSection, key, value);
}

void setText(const QString& key, const QString& value)
{
    if (IUtilityInterface* utility = installedUtility)
        utility->setStringProperty(ownSection, key, value);
}

QString path(const QString& key, const QString& defaultPath)
{
    const QString bytes = text(key);
    return bytes.isEmpty() ? defaultPath : QFile::decodeName(bytes.toLatin1());
}

void setPath(const QString& key, const QString& path)
{
    setText(key, QString::fromLatin1(QFile::encodeName(path)));
}

QMargins windowFrame()
{
    IUtilityInterface* utility = installedUtility;
    return utility ? utility->getWindowFrame() : IUtilityInterface::defaultWindowFrame;
}

double processorClock()
{
    IUtilityInterface* utility = installedUtility;
    return utility ? utility->getProcessorClock() : 3902.0;
}

void switchDisplayFlag(DisplayFlag flag, bool on)
{
    for (const FlagSwitch& flagSwitch : flagSwitches) {
        if (flagSwitch.flag == flag)
            Debug::setDisplayFlags(on ? flagSwitch.onCode : flagSwitch.onCode - 1);
    }
}

void storeDefaults()
{
    setText("FennoxRegexpFilter", Debug::getOutputFilter());
    setText("FennoxLevelsFilter", Debug::getLevelFilter());
    for (moduleId module = 0, count = Debug::getModuleTable().size(); module < count; ++module)
        Debug::makeCurrentSettingsDefault(module);
    for (const FlagSwitch& flagSwitch : flagSwitches)
        setText(flagSwitch.key, getDisplayFlags() & flagSwitch.flag ? "On" : "Off");
    setPath("FennoxFile", Debug::getOutputFileName());
    setInteger("FennoxFileSize", static_cast<int>(Debug::getMaxOutputFileSize()));
    setInteger("serverPortOpen", Debug::clientsAllowed());
}

void loadDefaults()
{
    Debug::setOutputFilter(text("FennoxRegexpFilter", Debug::getOutputFilter()));
    Debug::setLevelFilter(text("FennoxLevelsFilter", Debug::getLevelFilter()));
    Debug::setOutputFileName(path("FennoxFile", Debug::getOutputFileName()));
    Debug::setMaxOutputFileSize(integer("FennoxFileSize", static_cast<int>(Debug::getMaxOutputFileSize())));
    Debug::setClientsAllowed(integer("serverPortOpen", Debug::clientsAllowed()) != 0);
    for (const FlagSwitch& flagSwitch : flagSwitches) {
        if (const QString value = text(flagSwitch.key).toLower(); !value.isEmpty())
            traceState().setFlag(flagSwitch.flag, QStringList{"1", "on", "yes", "true"}.contains(value));
    }
    for (moduleId module = 0, count = Debug::getModuleTable().size(); module < count; ++module)
        loadModuleDefaults(module);

    TraceState& state = traceState();
    const bool suppressed = integer("noWindowOutput", state.windowSuppressed) == 1;
    state.change([&] { state.windowSuppressed = suppressed; });
}

void loadModuleDefaults(moduleId module)
{
    const ModuleRecord record = traceState().copyOfModule(module);
    if (!record.inUse)
        return;
    const int level = integer(levelKey(record), record.clippingLevel);
    traceState().changeModule(module, [&](ModuleRecord& live) { live.clippingLevel = level; });
    for (const QString& number : text(classesKey(record)).split(',', Qt::SkipEmptyParts))
        Debug::enableMessageClassType(module, number.toInt());
}

} // namespace TraceSettings

} // namespace VqTolm
