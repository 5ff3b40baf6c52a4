#include "multiplier/COlOrvMultiplier.h"

#include "multiplier/CDbDataBaseIfc.h"
#include "multiplier/MultiplierErrors.h"
#include "multiplier/ParameterIds.h"

#include <common/Numbers.h>
#include <hal/IHwRepository.h>
#include <pirrel/Pirrel.h>
#include <sostra/Sostra.h>

#include <cmath>

namespace VqTolm {

namespace {

struct DacPayload
{
    std::uint32_t dac1;
    std::uint32_t dac2;
    std::uint32_t reserved;
};
static_assert(sizeof(DacPayload) == 12);

constexpr int maximumLevelColumn = 1;

void clearLimitErrors()
{
    Pirrel().unset(MultiplierError::upperLevelLimit, TavPathA);
    Pirrel().unset(MultiplierError::lowerLevelLimit, TavPathA);
    Pirrel().flush();
}

void raiseLimitError(int code)
{
    Pirrel().set(code, TavPathA);
    Pirrel().flush();
}

/// A cell that holds no number is a gap, which its neighbours bridge.
void addPoint(LevelCurve& curve, double control, double level)
{
    if (std::isfinite(control) && std::isfinite(level))
        curve.push_back({control, level});
}

} // namespace

COlOrvMultiplierBase::COlOrvMultiplierBase()
    : m_repository(Sostra::getHalPointer(0)), m_orvIfc(m_repository->getOrvIfc())
{
    registerMultiplierErrors();
}

int COlOrvMultiplierBase::setDevice(CDbDataBaseIfc* database, int connected)
{
    m_activeTable = Table::none;
    m_levelControlType = 0;
    m_multiplier = m_inputPower = m_powerOffset = 0.0;
    m_connected = connected != 0;
    m_dacTransferFailed = false;
    if (!m_connected) {
        clearLimitErrors();
        return 0;
    }

    database->getIntValue(&m_levelControlType, IdPDbFreqMultInfoModel, 0, 0);
    database->getDoubleValue(&m_inputPower, IdPDbFreqMultInfoPowInput, 0, 0);
    database->getDoubleValue(&m_multiplier, IdPDbFreqMultInfoMultiplier, 0, 0);
    m_activeTable = loadTable();
    return 0;
}

COlOrvMultiplierBase::Table COlOrvMultiplierBase::loadTable()
{
    if (m_levelControlType == LevelControlType::tuningScrew)
        return m_tuneScrewData.loadCalibDataFromEeprom() ? Table::tuningScrew : Table::none;
    if (m_levelControlType != LevelControlType::tuningDac && m_maxLevelData.loadCalibDataFromEeprom())
        return Table::maximumLevel;
    // The last column of the DAC table also stands in for a missing table of maximum levels.
    return m_tuneDacData.loadCalibDataFromEeprom() ? Table::tuningDac : Table::none;
}

int COlOrvMultiplierBase::applyLevel(CDbDataBaseIfc* database, bool store, int deviceIndex)
{
    clearLimitErrors();

    double generatorFrequency = 1e9;
    double levelSetting = -10.0;
    database->getDoubleValue(&generatorFrequency, IdPDbFreq, deviceIndex, 0);
    database->getDoubleValue(&levelSetting, IdPDbPow, deviceIndex, 0);
    database->getDoubleValue(&m_powerOffset, IdPDbFreqMultPowOffset, deviceIndex, 0);
    const double frequency = generatorFrequency * m_multiplier;
    const double level = levelSetting + m_powerOffset;

    LevelSetting setting;
    switch (m_levelControlType) {
    case LevelControlType::tuningScrew: setting = screwSetting(screwCurve(frequency), level); break;
    case LevelControlType::tuningDac: setting = applyDacLevel(frequency, level); break;
    default: setting = applyMaximumLevel(frequency);
    }

    if (setting.tooHigh)
        raiseLimitError(MultiplierError::upperLevelLimit);
    if (setting.tooLow)
        raiseLimitError(MultiplierError::lowerLevelLimit);
    if (store || m_levelControlType != LevelControlType::tuningDac)
        database->setLevelControlResult(setting.control, setting.limitLevel, setting.status, m_levelControlType, 0);
    return 0;
}

LevelSetting COlOrvMultiplierBase::applyDacLevel(double frequency, double level)
{
    const LevelSetting setting =
        m_activeTable == Table::tuningDac ? dacSetting(dacCurve(frequency), level) : LevelSetting{1.0};
    sendDacCodes(setting.control + 0.5, 1);
    return setting;
}

LevelSetting COlOrvMultiplierBase::applyMaximumLevel(double frequency)
{
    double level = 0.0;
    if (m_activeTable == Table::maximumLevel) {
        level = m_maxLevelData.getInterpolatedValue(frequency, maximumLevelColumn, true);
    } else if (m_activeTable == Table::tuningDac) {
        const LevelCurve curve = dacCurve(frequency);
        const CurvePoint open = curve.empty() ? CurvePoint{} : curve.back();
        level = open.level;
        sendDacCodes(open.control, 0);
    }
    return {level - m_inputPower, LimitStatus::within, level};
}

int COlOrvMultiplierBase::setDacValues(CDbDataBaseIfc* database, int deviceIndex)
{
    double first = 0.0;
    double second = 0.0;
    database->getDoubleValue(&first, IdPDbFreqMultDac1, deviceIndex, 0);
    database->getDoubleValue(&second, IdPDbFreqMultDac2, deviceIndex, 1);
    sendDacCodes(first, second);
    return 0;
}

LevelCurve COlOrvMultiplierBase::screwCurve(double frequency)
{
    LevelCurve curve;
    if (m_activeTable != Table::tuningScrew)
        return curve;
    std::uint32_t column = 0;
    for (const float position : m_tuneScrewData.getColIds())
        addPoint(curve, position, m_tuneScrewData.getInterpolatedValueOfCol(frequency, column++));
    return curve;
}

LevelCurve COlOrvMultiplierBase::dacCurve(double frequency)
{
    LevelCurve curve;
    for (const unsigned short code : m_tuneDacData.getColIds())
        addPoint(curve, code, m_tuneDacData.getValueOfCol(frequency, code, false));
    return curve;
}

bool COlOrvMultiplierBase::isSwitchSet() const
{
    return m_orvIfc->readSwitchPosition(0) != 0;
}

void COlOrvMultiplierBase::sendDacCodes(double first, double second)
{
    // Another multiplier may be on the link already, and these codes are not meant for it.
    if (!m_connected)
        return;

    const DacPayload payload{toInteger<std::uint16_t>(first), toInteger<std::uint16_t>(second), 0};
    DacPayload reply{};
    void* replyBuffer = &reply;
    m_dacTransferFailed = m_orvIfc->sendCommand(OrvCommand::setDac, &payload, &replyBuffer, sizeof payload, true, 0) ==
                          OrvResult::transferFailed;
}

} // namespace VqTolm
