// The repository's accessors and factories for what lies on the interface board.

#include "repository/HwRepositoryImplementationPEL.h"

#include "board/HwBlankPEL.h"
#include "board/HwHardwareAccessPelIfbBar0.h"
#include "board/HwInstrumentConnectorPel.h"
#include "board/HwIoPortPEL.h"
#include "board/HwMarkenPel.h"
#include "board/HwPelWrite2BusAndTrace.h"
#include "interrupts/HwPelIfbIntHandler.h"
#include "modulation/HwPelModint.h"

#include <hal_common/board/HwDriverSimulation.h>
#include <hal_common/board/HwListModeRecorder.h>
#include <hal_common/interrupts/HwMonoflop.h>
#include <hal_common/repository/HalTrace.h>
#include <hal_common/repository/HwFactory.h>

#include <cstdio>

namespace VqTolm {

HwDriverAccess* HwRepositoryImplementationPEL::getHwDriver(std::uint32_t instance)
{
    return instance < m_drivers.size() ? dynamic_cast<HwDriverAccess*>(m_drivers[instance].get()) : nullptr;
}

HwDriverInterface* HwRepositoryImplementationPEL::getHwDriverInstance(std::uint32_t instance)
{
    if (instance >= m_drivers.size())
        return nullptr;
    if (!m_drivers[instance] && s_simulation)
        m_drivers[instance] = std::make_unique<HwDriverSimulation>(this, "PelIfb");
    return m_drivers[instance].get();
}

HwHardwareAccessPelIfbBar0* HwRepositoryImplementationPEL::registerWindow(std::uint32_t instance) const
{
    return instance < m_hardwareAccess.size() ? m_hardwareAccess[instance].get() : nullptr;
}

IHwHardwareAccess* HwRepositoryImplementationPEL::getHwHardwareAccess(std::uint32_t instance)
{
    return registerWindow(instance);
}

HwSerialBusInterface* HwRepositoryImplementationPEL::getSerialBusController(int instance)
{
    HwHardwareAccessPelIfbBar0* window = registerWindow(static_cast<std::uint32_t>(instance));
    return window ? window->getSerialBusControllerInstance() : nullptr;
}

HwTimerAdministration* HwRepositoryImplementationPEL::getTimerAdministration(int instance)
{
    HwHardwareAccessPelIfbBar0* window = registerWindow(static_cast<std::uint32_t>(instance));
    return window ? window->getTimerAdministration() : nullptr;
}

QString HwRepositoryImplementationPEL::debugPageInterrupts()
{
    if (!m_interruptController)
        return {};
    auto* handler =
        dynamic_cast<HwPelIfbIntHandler*>(m_interruptController->getInterruptHandler(HwEInterruptDevice::PelIfb));
    return handler ? handler->debugPageInterrupts() : QString();
}

IHwPelWrite2BusAndTrace* HwRepositoryImplementationPEL::getHwWrite2BusAndTrace()
{
    const std::lock_guard lock(m_firstUseMutex);
    if (!m_busWriter)
        m_busWriter = std::make_unique<HwPelWrite2BusAndTrace>(*this);
    return m_busWriter.get();
}

IHwListModeRecorder* HwRepositoryImplementationPEL::createHwListModeRecorder()
{
    try {
        if (!m_listModeRecorder)
            m_listModeRecorder = std::make_unique<HwClassicListModeRecorder>();
    } catch (...) {
        std::printf("unhandled exception inHwRepositoryImplementationPEL::createHwListModeRecorder( )\n");
        m_listModeRecorder.reset();
    }
    return m_listModeRecorder.get();
}

void HwRepositoryImplementationPEL::destroyHwListModeRecorder(IHwListModeRecorder*)
{
    standardErrorPrintf("HwRepositoryImplementationPEL::destroyHwListModeRecorder(): Do nothing! \n");
}

IHwModFifoBase* HwRepositoryImplementationPEL::createHwModFifo(std::uint16_t slot)
{
    return getDeviceFamily() == familyPel ? createHwObject<HwPelModFifo>(this, slot) : nullptr;
}

void HwRepositoryImplementationPEL::destroyHwModFifo(IHwModFifoBase* fifo)
{
    destroyHwObject<HwPelModFifo>(fifo);
}

IHwModint* HwRepositoryImplementationPEL::createHwModint(std::uint16_t slot)
{
    return createHwObject<HwPelModint>(this, slot);
}

void HwRepositoryImplementationPEL::destroyHwModint(IHwModint* registers)
{
    destroyHwObject<HwPelModint>(registers);
}

IHwDigiPort* HwRepositoryImplementationPEL::createHwDigiPort()
{
    return createHwObject<HwIoPortPEL>(this);
}

void HwRepositoryImplementationPEL::destroyHwDigiPort(IHwDigiPort* port)
{
    destroyHwObject<HwIoPortPEL>(port);
}

IHwMonoflop* HwRepositoryImplementationPEL::createHwMonoflop()
{
    return createHwObject<HwMonoflop>(this);
}

void HwRepositoryImplementationPEL::destroyHwMonoflop(IHwMonoflop* monoflop)
{
    destroyHwObject<HwMonoflop>(monoflop);
}

IHwBlankPEL* HwRepositoryImplementationPEL::createHwBlank()
{
    return createHwObject<HwBlankPEL>(*this);
}

void HwRepositoryImplementationPEL::destroyHwBlank(IHwBlankPEL* blank)
{
    destroyHwObject<HwBlankPEL>(blank);
}

IHwMarken* HwRepositoryImplementationPEL::createHwMarken()
{
    return createHwObject<HwMarkenPel>(*this);
}

void HwRepositoryImplementationPEL::destroyHwMarken(IHwMarken* marker)
{
    destroyHwObject<HwMarkenPel>(marker);
}

IHwInstrumentConnector* HwRepositoryImplementationPEL::createHwInstrumentConnector()
{
    return createHwObject<HwInstrumentConnectorPel>(*this);
}

void HwRepositoryImplementationPEL::destroyHwInstrumentConnector(IHwInstrumentConnector* connector)
{
    destroyHwObject<HwInstrumentConnectorPel>(connector);
}

} // namespace VqTolm
