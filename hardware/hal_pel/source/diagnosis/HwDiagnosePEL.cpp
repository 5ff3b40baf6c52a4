#include "diagnosis/HwDiagnosePEL.h"

#include "diagnosis/PelTestPoints.h"
#include "modulation/HwPelModFifo.h"

#include <hal/IHwRepository.h>
#include <hal_common/board/HwSerialBusInterface.h>
#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/modulation/IHwPelDCon.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalTrace.h>
#include <pirrel/Pirrel.h>
#include <sostra/HwNameTables.h>
#include <taliq/TAVProperties.h>
#include <zelto/CBaseThread.h>

#include <cmath>

namespace VqTolm {

namespace {

constexpr std::uint32_t statusRegister = 0x1800;
constexpr std::uint32_t statusReady = 1u << 1;
constexpr std::uint32_t resultRegister = 0x1804;
constexpr std::uint32_t startRegister = 0x1808;
constexpr std::uint32_t wideRangeRegister = 0x1810;
constexpr std::uint32_t muxRegister = 0x2010;
constexpr std::uint32_t tachometerRegister = 0x300C;

// The multiplexers of the other boards.
constexpr std::uint32_t synthesisMuxRegister = 278;
constexpr std::uint32_t alcDdsMuxRegister = 48;
constexpr HwESerialBusSubAddr dmaMuxSubAddress = 7;

constexpr int measurablePaths = 2;
constexpr std::uint32_t highestTreatment = 3;
constexpr std::uint32_t fanCount = 3;
constexpr double speedPerTachometerCount = 30.0;

constexpr double firstConversionSeconds = 0.001;
constexpr double narrowRangeLimit = 2.3;
constexpr double fullScaleVolts = 2.048;
constexpr double fullScaleCount = 32764.0;
constexpr double wideRangeFactor = 4.9347;

/// The negative counts begin right above full scale, not at 0x8000.
double converterVolts(std::uint32_t count, HwEDiagRange range)
{
    const double signedCount = count <= fullScaleCount ? count : count - 65536.0;
    const double volts = signedCount * fullScaleVolts / fullScaleCount;
    return range == HwEDiagRange::Wide ? volts * wideRangeFactor : volts;
}

std::uint16_t muxWord(const HwSDiagnose& row)
{
    return static_cast<std::uint16_t>(row.muxBase + row.muxaddr);
}

void settle(double seconds)
{
    CBaseThreadOS::busyWaitSeconds(seconds, CBaseThread::m_ProcessorClock);
}

} // namespace

HwDiagnosePEL::HwDiagnosePEL(IHwRepository& repository)
    : HwDiagnoseBase(repository), m_repository(repository), m_dcon(repository.getHwDCon()),
      m_acceptsTpPrefix(TAVProperties::getIntegerProperty("Simulation", "DiagAcceptsTPPrefix", 1, 2) == 1)
{
    checkAndHookDiagnosisPoints(pelTestPoints.data());
    resetDiagnosisMux();
}

int HwDiagnosePEL::diagpoint_measure(DIAG_POINT point, int path, double* value, HwEDiagSettingMux4, HwEDiagSettingMux1)
{
    if (path < 0 || path >= measurablePaths)
        return 1;
    std::optional<double> reading;
    if (point == DIAG_CPU_TEMP)
        reading = m_repository.reservedSlot12();
    else if (const HwSDiagnose* row = getDiagPointFromList(point, 0))
        reading = row->address == HwEParallelIfDevice::Fans ? readTachometer(*row) : measureAgainstGround(*row);
    if (!reading)
        return 1;
    *value = *reading;
    return 0;
}

bool HwDiagnosePEL::checkDiagnosisPointDevice(const HwSDiagnose* row, int path)
{
    return m_repository.isDeviceBoardPresent(convertIfcDeviceToDeviceBoard(row->address), path);
}

bool HwDiagnosePEL::checkDiagnosisPointTreatment(std::uint32_t treatment, HwSDiagnose* copy, int)
{
    if (treatment > highestTreatment)
        standardErrorPrintf("HwDiagnosePEL::appendDiagPointToList(): Treatment Code =%d unknown! \n",
                            copy->adjustFunct);
    if (convertIfcDeviceToDeviceBoard(copy->address) == HwEDeviceBoard::LAST) {
        halDebugPrintf("HwDiagnosePEL::checkDiagnosisPointTreatment(): Unhandled Parallel Bus device =%d! \n",
                       static_cast<int>(copy->address));
    }
    return true;
}

void HwDiagnosePEL::hookMasterTableEntry(std::uint32_t index, int path)
{
    if (index < pelTestPoints.size())
        addToList(pelTestPoints[index], path);
}

void HwDiagnosePEL::resetDiagnosisMux()
{
    const std::lock_guard guard(*this);
    IHwHardwareAccess* window = hwAccess();
    if (!window)
        return;
    window->writeReg(muxRegister, 0);
    HwPelModFifo fifo(&m_repository, FifoSlot::frequencySynthesis);
    fifo.Write(synthesisMuxRegister, 0);
    if (m_dcon)
        m_dcon->deactivateMux();
    fifo.selectSlot(FifoSlot::modulationBoard, IHwModFifoBase::standardMode);
    fifo.Write(alcDdsMuxRegister, 0);
}

IHwHardwareAccess* HwDiagnosePEL::hwAccess() const
{
    return m_repository.getHwHardwareAccess(0);
}

double HwDiagnosePEL::readTachometer(const HwSDiagnose& row) const
{
    IHwHardwareAccess* window = hwAccess();
    if (!window || row.muxaddr >= fanCount)
        return noReading;
    return (window->registerValue(tachometerRegister) >> 8 * row.muxaddr & 0xFF) * speedPerTachometerCount;
}

std::optional<double> HwDiagnosePEL::measureAgainstGround(const HwSDiagnose& row)
{
    const std::lock_guard guard(*this);
    HwEDiagRange range = row.muxRange;
    if (range == HwEDiagRange::Automatic) {
        const std::optional<double> estimate = measureDiagPointOnce(&row, HwEDiagRange::Wide);
        if (!estimate)
            return std::nullopt;
        range = std::abs(*estimate) <= narrowRangeLimit ? HwEDiagRange::Narrow : HwEDiagRange::Wide;
    }
    const std::optional<double> ground = measureDiagPointOnce(getDiagPointFromList(row.ground, 0), range);
    const std::optional<double> reading = ground ? measureDiagPointOnce(&row, range) : std::nullopt;
    if (!reading)
        return std::nullopt;
    return *reading - *ground;
}

/// 0 without a row, and nothing when the point cannot be selected or the converter times out.
std::optional<double> HwDiagnosePEL::measureDiagPointOnce(const HwSDiagnose* row, HwEDiagRange range)
{
    IHwHardwareAccess* window = hwAccess();
    if (!row || row->muxBase == 0 || !window)
        return 0.0;
    // In simulation the FIFO takes nothing.
    if (!setDiagnosisMux(*window, *row) && !m_repository.isSimulation()) {
        resetDiagnosisMux();
        return std::nullopt;
    }
    settle(row->wait);

    // Only the second conversion is read.
    window->writeReg(wideRangeRegister, range == HwEDiagRange::Wide);
    window->writeReg(startRegister, 1);
    settle(firstConversionSeconds);
    window->writeReg(startRegister, 1);
    settle(row->wait);

    std::optional<double> reading;
    if (waitForConverter(*window))
        reading = converterVolts(window->registerValue(resultRegister), range) * row->skal;
    resetDiagnosisMux();
    return reading;
}

bool HwDiagnosePEL::waitForConverter(IHwHardwareAccess& window) const
{
    if (m_repository.isSimulation())
        return true;
    for (unsigned reads = 0; reads < timeoutValue; ++reads) {
        if (window.registerValue(statusRegister) & statusReady)
            return true;
    }
    Pirrel().signal(HalError::timeout, "HwDiagnosePEL::measureDiagPointOnce(): The converter does not get ready");
    return false;
}

bool HwDiagnosePEL::setDiagnosisMux(IHwHardwareAccess& window, const HwSDiagnose& row)
{
    const std::uint16_t word = muxWord(row);
    switch (row.address) {
    case HwEParallelIfDevice::Fans: break;
    case HwEParallelIfDevice::None:
    case HwEParallelIfDevice::InterfaceBoard: window.writeReg(muxRegister, word); break;
    case HwEParallelIfDevice::DmaModule:
        if (HwSerialBusInterface* bus = m_repository.getSerialBusController(0))
            bus->writeSerialBusDevice(HwESerialBusDevice{BoardSlot::dmaModule}, dmaMuxSubAddress, &word, sizeof word);
        // The module's multiplexer reaches the converter through a channel of the interface board's.
        if (std::uint32_t index = 0; findDiagPointInMasterTable(DIAG_IFBRD_DMA_MODULE, &index, pelTestPoints.data()))
            window.writeReg(muxRegister, muxWord(pelTestPoints[index]));
        break;
    case HwEParallelIfDevice::DownConverter:
        window.writeReg(muxRegister, 0);
        return !m_dcon ||
               m_dcon->activateMux(HwEDiagMuxEnableCodes{row.muxBase}, static_cast<std::uint8_t>(row.muxaddr));
    case HwEParallelIfDevice::FrequencySynthesis:
        window.writeReg(muxRegister, 0);
        return HwPelModFifo(&m_repository, FifoSlot::frequencySynthesis).Write(synthesisMuxRegister, word);
    case HwEParallelIfDevice::AlcDdsUnit:
        window.writeReg(muxRegister, 0);
        return HwPelModFifo(&m_repository, FifoSlot::modulationBoard).Write(alcDdsMuxRegister, word);
    }
    return true;
}

} // namespace VqTolm
