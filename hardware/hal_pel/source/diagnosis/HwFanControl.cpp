#include "diagnosis/HwFanControl.h"

#include "diagnosis/PelTestPoints.h"

#include <common/Numbers.h>
#include <hal/IHwRepository.h>
#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/diagnosis/HwDiagnoseBase.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>

namespace VqTolm {

namespace {

constexpr std::uint32_t speedRegister = 0x3000;
constexpr std::uint32_t controlRegister = 0x3008;
constexpr std::uint32_t controlIdle = 0x55;
constexpr std::uint32_t controlRegulated = 0x555;

constexpr double speedPerCount = 30.0;
constexpr double defaultMaxFanSpeed = 3810.0;
constexpr double absoluteZero = -273.15;
constexpr double degreesPerVolt = 100.0;

struct FanChannel
{
    std::array<DIAG_POINT, 8> points; ///< filled up with DIAG_NO_DP
    double (*law)(double hottest, double speed, double maxSpeed);
};

constexpr FanChannel fanChannels[] = {
    {{}, [](double, double, double) { return minFanSpeed; }},
    {{DIAG_MWIFC_DET_TEMP, DIAG_IFBRD_TEMP, DIAG_DMA_TEMP, DIAG_IFBRD_FILT_TEMP, DIAG_IFBRD_HPA_TEMP, DIAG_FSYN_TEMP,
      DIAG_ADU_TEMP, DIAG_DCON_TEMP},
     moduleFanSpeed},
    {{DIAG_IFBRD_TEMP, DIAG_CPU_TEMP}, processorFanSpeed},
};

double celsius(DIAG_POINT point, double reading)
{
    switch (point) {
    case DIAG_CPU_TEMP: return reading;
    case DIAG_DMA_TEMP: return degreesPerVolt * reading - 5;
    case DIAG_DCON_TEMP: return degreesPerVolt * reading - 10;
    default: return degreesPerVolt * reading;
    }
}

double configuredMaxFanSpeed()
{
    const int speed = TAVProperties::getIntegerProperty("KernelMisc", "MaxFanSpeed", -1);
    return speed > minFanSpeed ? speed : defaultMaxFanSpeed;
}

} // namespace

HwFanControl::HwFanControl(IHwRepository* repository, const char* threadName, std::chrono::milliseconds pause)
    : Zelto(threadName), m_repository(repository), m_pause(pause), m_maxFanSpeed(configuredMaxFanSpeed())
{
    if (IHwHardwareAccess* window = hardwareAccess())
        window->writeReg(controlRegister, controlIdle);
    setSpeed();
}

HwFanControl::~HwFanControl()
{
    stop();
    if (IHwHardwareAccess* window = hardwareAccess())
        window->writeReg(controlRegister, controlIdle);
}

void HwFanControl::setSpeed()
{
    IHwHardwareAccess* window = hardwareAccess();
    if (!window || m_repository->isSimulation())
        return;
    std::uint32_t word = 0;
    for (std::size_t channel = 0; channel < m_speed.size(); ++channel)
        word |= std::uint32_t{toInteger<std::uint8_t>(m_speed[channel] / speedPerCount + 0.5)} << 8 * channel;
    window->writeReg(speedRegister, word);
    window->writeReg(controlRegister, controlRegulated);
}

bool HwFanControl::threadStart()
{
    TAVUtility::traceMessage("HwFanControl::threadStart(): begin - thread start");
    if (hardwareAccess() && !m_repository->isSimulation()) {
        for (std::size_t channel = 0; regulate(channel);)
            channel = (channel + 1) % m_speed.size();
    } else {
        waitForStop();
    }
    TAVUtility::traceMessage("HwFanControl::threadStart(): end - thread start");
    return false;
}

bool HwFanControl::regulate(std::size_t channel)
{
    double hottest = absoluteZero;
    bool complete = true;
    for (const DIAG_POINT point : fanChannels[channel].points) {
        if (point == DIAG_NO_DP)
            break;
        const std::optional<double> temperature = getTemp(point);
        if (point == DIAG_MWIFC_DET_TEMP) {
            // Measured for others: it does not drive a fan.
            m_detectorTemp = temperature.value_or(absoluteZero);
        } else {
            hottest = std::max(hottest, temperature.value_or(absoluteZero));
            complete = complete && temperature;
        }
        if (waitForStop(m_pause))
            return false;
    }

    // The reading that is missing may be the hottest, so without it a fan never slows down.
    const double speed = fanChannels[channel].law(hottest, m_speed[channel], m_maxFanSpeed);
    m_speed[channel] = complete ? speed : std::max(speed, m_speed[channel]);
    if (channel == m_speed.size() - 1)
        setSpeed();
    return !waitForStop(m_pause);
}

std::optional<double> HwFanControl::getTemp(DIAG_POINT point)
{
    auto* diagnosis = dynamic_cast<HwDiagnoseBase*>(m_repository->getHwDiagnose());
    if (!diagnosis)
        return absoluteZero;

    // Others wait for the converter, so it is not held at this thread's low priority.
    const int priority = getPriority();
    setPriority(0);
    double reading = 0.0;
    const bool measured = diagnosis->measure(point, 0, &reading, nullptr) == 0;
    setPriority(priority);

    if (measured)
        return celsius(point, reading);
    if (diagnosis->getDiagPointFromList(point, 0))
        return std::nullopt;
    return absoluteZero;
}

IHwHardwareAccess* HwFanControl::hardwareAccess() const
{
    return m_repository ? m_repository->getHwHardwareAccess(0) : nullptr;
}

} // namespace VqTolm
