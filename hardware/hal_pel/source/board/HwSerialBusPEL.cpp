/*
 * Covers the lifetime of the serial-bus master and its way to the register window.
 */
#include "board/HwSerialBusPEL.h"

#include <hal/IHwRepository.h>

namespace VqTolm {

HwSerialBusPEL::HwSerialBusPEL(IHwRepository* repository, HwESerialBus bus)
    : HwSerialBusBase(bus, repository), m_repository(repository), m_simulated(repository && repository->isSimulation())
{}

HwSerialBusPEL::~HwSerialBusPEL()
{
    // Locks still held by the destroying thread are undone one by one; another thread's lock is
    // left alone.
    m_eternalLock = false;
    while (m_lockOwner == std::this_thread::get_id())
        HwSerialBusPEL::unlockSerialBus();
}

IHwHardwareAccess* HwSerialBusPEL::hardwareAccess() const
{
    return m_repository ? m_repository->getHwHardwareAccess(0) : nullptr;
}

} // namespace VqTolm
