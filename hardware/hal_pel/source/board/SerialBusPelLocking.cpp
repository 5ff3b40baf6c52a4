#include "board/HwSerialBusPEL.h"

#include "board/PelIfbRegisters.h"

#include <hal_common/board/IHwHardwareAccess.h>

namespace VqTolm {

void HwSerialBusPEL::lockSerialBus()
{
    if (m_lockOwner == std::this_thread::get_id() && m_eternalLock)
        return;
    m_mutex.lock();
    if (m_lockDepth++ > 0)
        return;
    m_lockOwner = std::this_thread::get_id();
    if (IHwHardwareAccess* window = getListmodeActive(0) ? hardwareAccess() : nullptr) {
        m_savedInterruptMask = window->registerValue(PelIfbRegister::interruptMask);
        window->writeReg(PelIfbRegister::interruptMask, 0);
    }
}

void HwSerialBusPEL::unlockSerialBus()
{
    if (m_lockOwner != std::this_thread::get_id() || m_eternalLock)
        return;
    if (--m_lockDepth == 0) {
        // Lines that were enabled meanwhile stay enabled.
        if (IHwHardwareAccess* window = m_savedInterruptMask ? hardwareAccess() : nullptr)
            window->changeBits(PelIfbRegister::interruptMask, *m_savedInterruptMask, true);
        m_savedInterruptMask.reset();
        m_lockOwner = std::thread::id();
    }
    m_mutex.unlock();
}

void HwSerialBusPEL::setEternalLock()
{
    lockSerialBus();
    m_eternalLock = true;
}

void HwSerialBusPEL::unsetEternalLock()
{
    if (m_lockOwner != std::this_thread::get_id())
        return;
    m_eternalLock = false;
    unlockSerialBus();
}

} // namespace VqTolm
