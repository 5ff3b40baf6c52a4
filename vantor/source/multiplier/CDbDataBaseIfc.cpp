#include "multiplier/CDbDataBaseIfc.h"

#include "multiplier/DeviceTable.h"
#include "multiplier/ParameterIds.h"
#include "multiplier/ScpiPort.h"
#include "multiplier/SettingsFile.h"

#include <common/Latin1.h>
#include <common/Numbers.h>

#include <memory>

namespace VqTolm {

namespace {

bool isDeviceIndex(int index)
{
    return index >= 0 && index < deviceCount;
}

} // namespace

CDbDataBaseIfc::CDbDataBaseIfc()
{
    // The busy flag makes a record unassignable.
    std::destroy(deviceTable.begin(), deviceTable.end());
    std::uninitialized_value_construct(deviceTable.begin(), deviceTable.end());
    scpiPort = defaultScpiPort;
}

int CDbDataBaseIfc::getDoubleValue(double* value, const char* key, int, int instance) const
{
    if (!key)
        return 0;
    if (!value || !isDeviceIndex(instance))
        return 1;

    const DeviceRecord& record = deviceTable[instance];
    const std::pair<std::string_view, double> parameters[] = {
        {IdPDbFreqMultDac1, deviceTable[0].dac1},
        {IdPDbFreqMultDac2, deviceTable[0].dac2},
        {IdPDbFreq, record.generatorFrequency()},
        {IdPDbPow, record.level},
        {IdPDbFreqMultPowOffset, 0.0},
        {IdPDbFreqMultInfoPowInput, record.info.inputPower},
        {IdPDbFreqMultInfoMultiplier, record.info.multiplier},
    };
    for (const auto& [identifier, current] : parameters) {
        if (identifier == key)
            *value = current;
    }
    return 1;
}

int CDbDataBaseIfc::getIntValue(int* value, const char* key, int, int instance) const
{
    if (!key)
        return 0;
    if (value && isDeviceIndex(instance) && qstrcmp(key, IdPDbFreqMultInfoModel) == 0)
        *value = deviceTable[instance].levelControlType();
    return 1;
}

void CDbDataBaseIfc::setLevelControlResult(double value, double level, LimitStatus status, int levelControlType,
                                           int index)
{
    DeviceRecord& record = deviceTable.at(index);
    record.limitStatus = status;
    switch (levelControlType) {
    case LevelControlType::maximumLevel: record.level = level; return;
    case LevelControlType::tuningScrew: record.screwPosition = value; break;
    case LevelControlType::tuningDac: record.dac1 = toInteger<int>(value); break;
    default: return;
    }
    if (status != LimitStatus::within)
        record.level = level;
}

void CDbDataBaseIfc::readSettings(const SOlOrvInfo& info)
{
    DeviceRecord& record = deviceTable[0];
    const StoredSettings stored = readSettingsFile(AttributeMatch::byPosition);
    for (const StoredMultiplier& entry : stored.multipliers) {
        if (entry.model == latin1Field(record.info.model) && entry.serialNumber == latin1Field(info.serialNumber)) {
            record.generatorAddress = entry.generatorAddress;
            record.outputFrequency = entry.outputFrequency;
            record.level = entry.level;
            // A cable has no gain, and the edit would show one as a loss.
            record.cableLoss = std::max(entry.cableLoss, 0.0);
        }
    }
    scpiPort = stored.port.value_or(scpiPort);
    m_settingsRead = true;
}

void CDbDataBaseIfc::writeSettings()
{
    const DeviceRecord& record = deviceTable[0];
    const StoredMultiplier current{latin1Field(record.info.model),
                                   latin1Field(record.info.serialNumber),
                                   record.generatorAddress,
                                   record.outputFrequency,
                                   record.level,
                                   record.cableLoss};

    StoredSettings stored = readSettingsFile(AttributeMatch::byPositionAndName);
    bool known = false;
    for (StoredMultiplier& entry : stored.multipliers) {
        if (entry.model != current.model || entry.serialNumber != current.serialNumber)
            continue;
        const double storedLevel = entry.level;
        entry = current;
        // Without level control the level is a reading, not a setting.
        if (record.levelControlType() == LevelControlType::maximumLevel)
            entry.level = storedLevel;
        known = true;
    }
    if (!known)
        stored.multipliers.push_back(current);

    // Until a multiplier has arrived, scpiPort is only the default.
    if (m_settingsRead || !stored.port)
        stored.port = scpiPort;
    writeSettingsFile(stored);
}

void CDbDataBaseIfc::updateDbSlot(SOlOrvInfo info, int index, int function)
{
    if (!isDeviceIndex(index))
        return;
    if (function < OrvFunction::readStarted)
        emit deviceChanged(info, index, function);
    else if (function <= OrvFunction::readFinished)
        emit progressChanged(info, index, function);
}

} // namespace VqTolm
