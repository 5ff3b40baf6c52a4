#pragma once

#include "diagnosis/FanLaws.h"

#include <hal_common/diagnosis/HwSDiagnose.h>
#include <hal_common/diagnosis/IHwFanControl.h>
#include <zelto/Zelto.h>

#include <array>
#include <atomic>
#include <optional>

namespace VqTolm {

class IHwHardwareAccess;
class IHwRepository;

/// The thread that makes the three fans follow the temperatures. It takes one step after each pause, and writes the
/// speeds at the end of a round of 13 steps. In simulation it only waits for its end.
class HwFanControl : public IHwFanControl, public Zelto
{
public:
    static constexpr int threadPriority = -15;

    /// Sets every fan to its lowest speed.
    HwFanControl(IHwRepository* repository, const char* threadName,
                 std::chrono::milliseconds pause = std::chrono::seconds(5));
    ~HwFanControl() override;

    double getDetectorTemp() override { return m_detectorTemp; }
    void setSpeed();

protected:
    bool threadStart() override;

private:
    /// False when the thread should end.
    bool regulate(std::size_t channel);
    /// Absolute zero for a point that this instrument lacks. Nothing for one that it has but could not measure.
    std::optional<double> getTemp(DIAG_POINT point);
    IHwHardwareAccess* hardwareAccess() const;

    IHwRepository* m_repository;
    std::chrono::milliseconds m_pause;
    double m_maxFanSpeed;
    std::array<double, 3> m_speed{minFanSpeed, minFanSpeed, minFanSpeed};
    std::atomic<double> m_detectorTemp{30.0};
};

} // namespace VqTolm
