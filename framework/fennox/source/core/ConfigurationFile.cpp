#include "core/ConfigurationFile.h"

#include <fennox/Debug.h>

namespace VqTolm {

QString traceConfigurationText()
{
    QString text;
    for (const ModuleRecord& module : Debug::getModuleTable()) {
        if (!module.inUse)
            continue;
        text += module.name + ';' + QString::number(module.clippingLevel) + ';';
        for (int number = 0; number < module.classDescriptions.size(); ++number) {
            if (module.isEnabled(number))
                text += QString(module.classDescriptions[number]).remove(',').trimmed() + ',';
        }
        text += '\n';
    }
    return text;
}

void applyTraceConfiguration(const QString& text)
{
    const std::vector<ModuleRecord> modules = Debug::getModuleTable();
    for (const QString& line : text.split('\n')) {
        const QStringList fields = line.split(';');
        for (moduleId module = 0; fields.size() >= 3 && module < modules.size(); ++module) {
            if (modules[module].inUse && modules[module].name == fields[0]) {
                Debug::setClippingLevel(module, fields[1].toInt());
                Debug::enableClasses(module, line.section(';', 2));
            }
        }
    }
}

} // namespace VqTolm
