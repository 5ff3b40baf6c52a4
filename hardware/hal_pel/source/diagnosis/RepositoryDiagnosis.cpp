// The repository's diagnosis and fan control.

#include "repository/HwRepositoryImplementationPEL.h"

#include "diagnosis/HwDiagnosePEL.h"
#include "diagnosis/HwFanControl.h"

#include <hal_common/board/ObjectTrace.h>

#include <new>

namespace VqTolm {

IHwDiagnose* HwRepositoryImplementationPEL::getHwDiagnose()
{
    const std::lock_guard lock(m_firstUseMutex);
    if (!m_diagnose && getDeviceFamily() == familyPel)
        m_diagnose = std::make_unique<HwDiagnosePEL>(*this);
    return m_diagnose.get();
}

void HwRepositoryImplementationPEL::startFanControl()
{
    if (m_fanControl)
        return;
    m_fanControl.reset(new (std::nothrow) HwFanControl(this, "Pel Fan Control Thread"));
    if (!m_fanControl) {
        tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelCritical,
                    "determineHardwareConfigurationPEL(): Unable to instantiate HwFanControl.");
        return;
    }
    if (!m_fanControl->start(HwFanControl::threadPriority)) {
        tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelCritical,
                    "determineHardwareConfigurationPEL(): Unable to initialize Fan Control. The device won't work!");
    }
}

void HwRepositoryImplementationPEL::stopDiagnosis()
{
    // The fan control goes first, or its next measurement would switch a multiplexer on again.
    m_fanControl.reset();
    if (m_diagnose)
        m_diagnose->resetDiagnosisMux();
}

} // namespace VqTolm
