/*
 * Opens the PCI driver and passes requests to it, timing some of them for the trace and keeping
 * flags for running lists. In a simulation createDriverInstance opens nothing and reports success.
 * The handle lives until deleteDriverInstance succeeds. The repository is optional: without it the
 * family cannot be sent, and the serial bus is not told about lists.
 */
#include <hal_common/board/HwDriverAccess.h>

#include <common/Numbers.h>
#include <hal/IHwRepository.h>
#include <hal_common/board/HwSerialBusInterface.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/repository/HalErrors.h>
#include <zelto/CBaseThread.h>

namespace VqTolm {

HwDriverAccess::HwDriverAccess(const QString& deviceName) : HwDriverAccess(false, deviceName) {}

HwDriverAccess::HwDriverAccess(bool simulated, const QString& deviceName)
    : m_deviceName(deviceName), m_simulated(simulated)
{}

// Without a repository the access counts as real hardware.
HwDriverAccess::HwDriverAccess(IHwRepository* repository, const QString& deviceName)
    : m_deviceName(deviceName), m_simulated(repository && repository->isSimulation()), m_repository(repository)
{}

int HwDriverAccess::createDriverInstance()
{
    // An open handle is kept, so a second call succeeds without reopening.
    if (m_simulated || m_handle)
        return 0;
    m_handle = Platform::pciDriver()->open(m_deviceName.toLatin1().constData());
    return m_handle ? 0 : HalError::driverNotStarted;
}

int HwDriverAccess::deleteDriverInstance()
{
    const int error = m_handle ? m_handle->close() : 0;
    // A failed close keeps the handle, so the call can be repeated; with no handle it succeeds at
    // once.
    if (error == 0)
        m_handle.reset();
    return error;
}

bool HwDriverAccess::getPciIds(std::uint16_t* vendorId, std::uint16_t* deviceId)
{
    PCI_DEVICE ids{};
    // On failure both outputs stay as the caller set them.
    if (!Platform::fetchRecord(getDriverHandle(), Request::GetIds, ids))
        return false;
    *vendorId = ids.vendorId;
    *deviceId = ids.deviceId;
    return true;
}

bool HwDriverAccess::getPciConfigSpace(PCI_COMMON_CONFIG* config)
{
    return Platform::fetchRecord(getDriverHandle(), Request::GetConfigSpace, *config);
}

bool HwDriverAccess::getIntQueueInfo(tag_IntQueueInfo* info)
{
    return Platform::fetchRecord(getDriverHandle(), Request::GetInterruptQueueInfo, *info);
}

bool HwDriverAccess::cli()
{
    return sendTimed(Request::BlockInterrupts, "cli(): cli takes ");
}

bool HwDriverAccess::sti()
{
    return sendTimed(Request::AllowInterrupts, "sti(): sti takes ");
}

bool HwDriverAccess::sendFamily()
{
    return m_repository && send(Request::SetFamily, m_repository->getDeviceFamily());
}

bool HwDriverAccess::setProcessorClock()
{
    // The driver gets whole megahertz: 2.4e9 Hz becomes 2400.
    const auto megahertz = toInteger<std::uint32_t>(CBaseThread::getProcessorClock() / 1e6);
    return send(Request::SetProcessorClock, megahertz);
}

void HwDriverAccess::switchToKernel1()
{
    sendTimed(Request::KernelSwitch1, "UserKernelSwitch1(): Switch User -> Kernel -> User takes ");
}

void HwDriverAccess::switchToKernel2()
{
    sendTimed(Request::KernelSwitch2, "UserKernelSwitch2(): Switch User -> Kernel -> User takes ");
}

bool HwDriverAccess::startList(Request code, std::uint32_t list)
{
    // The bus hears of the list before the driver starts it, and stopList tells it only after the
    // driver was asked to stop. The bus thus holds the list as active for the whole time it can
    // run.
    if (HwSerialBusInterface* bus = m_repository ? m_repository->getSerialBusController(0) : nullptr)
        bus->setListmodeActive(list);
    const bool accepted = send(code, list);
    // Set whatever the driver answers; only the return value tells of a refusal.
    setListRunning(list, true);
    return accepted;
}

bool HwDriverAccess::stopList(Request code, std::uint32_t list)
{
    const bool accepted = send(code, list);
    setListRunning(list, false);
    if (HwSerialBusInterface* bus = m_repository ? m_repository->getSerialBusController(0) : nullptr)
        bus->unsetListmodeActive(list);
    return accepted;
}

bool HwDriverAccess::sendTimed(Request code, const char* tracePrefix)
{
    const std::int64_t start = ProcessorClock::readProcessorClock();
    const bool accepted = send(code);
    const auto ticks = static_cast<double>(ProcessorClock::readProcessorClock() - start);
    // Ticks over ticks per second: 24000 ticks at 2.4e9 Hz print as 0.0000100000 seconds.
    tracePrintf(*this, HwProtocolTypeDriverAccess, HwProtocolLevelInfo, "%s%.10f seconds.", tracePrefix,
                ticks / CBaseThread::getProcessorClock());
    return accepted;
}

void HwDriverAccess::setListRunning(std::uint32_t list, bool running)
{
    // List numbers beyond the flag table are ignored.
    if (list < m_runningLists.size())
        m_runningLists[list] = running;
}

} // namespace VqTolm
