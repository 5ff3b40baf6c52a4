/*
 * Carries out register accesses on one slot's FIFO. Outside simulation, an access takes the FIFO
 * lock, gives the FIFO time to drain and then runs, all within onEmptyFifo. In simulation it
 * counts as done without reaching the hardware, and on a board that has not booted it fails at
 * once.
 */
#include "modulation/HwPelModint.h"

#include <hal/IHwRepository.h>
#include <hal_common/repository/HalErrors.h>
#include <zelto/CBaseThreadOS.h>

#include <cstdio>

namespace VqTolm {

HwPelModint::HwPelModint(IHwRepository* repository, std::uint16_t slot)
    : m_boSimMode(repository && repository->isSimulation()), m_fifo(repository, 0)
{
    m_boBooted = m_fifo.isBooted();
    m_fifo.selectSlot(slot, IHwModFifoBase::standardMode);
}

int HwPelModint::getError()
{
    return m_boBooted ? m_fifo.getError() : HalError::fpgaBootFailed;
}

bool HwPelModint::waitForEmptyFifo()
{
    const HwModFifoDeadline deadline;
    // The deadline is sampled before the FIFO is checked, so one last check follows its expiry. A
    // thread that was held up for long still notices a FIFO that has emptied meanwhile.
    for (bool late = false; !late; CBaseThreadOS::yield()) {
        late = deadline.passed();
        if (m_fifo.isFifoEmpty())
            return true;
    }
    return false;
}

void HwPelModint::setEternalLock()
{
    std::puts("HwPelModint::setEternalLock");
    m_fifo.setEternalLock();
}

void HwPelModint::unsetEternalLock()
{
    std::puts("HwPelModint::unsetEternalLock");
    m_fifo.unsetEternalLock();
}

/// A FIFO that does not empty in time is no reason not to try.
template <typename Access>
bool HwPelModint::onEmptyFifo(Access access)
{
    // Asked before the boot state, so that simulation succeeds without a booted FPGA.
    if (m_boSimMode)
        return true;
    if (!m_boBooted)
        return false;
    // Held over both the wait and the access.
    const HwModFifoLock lock(m_fifo);
    waitForEmptyFifo();
    return access();
}

bool HwPelModint::_readReg(std::uint8_t index, std::uint16_t* value)
{
    // The access does not run in simulation, so the result is set here.
    if (m_boSimMode)
        *value = 0;
    return onEmptyFifo([&] { return m_fifo.ReadDirect(index, value); });
}

bool HwPelModint::_readReg(std::uint8_t index, std::uint32_t* value)
{
    // The 0 is what simulation delivers.
    std::uint32_t halves = 0;
    if (!onEmptyFifo([&] { return m_fifo.ReadBlockDirect(index, &halves, sizeof halves); }))
        return false;
    *value = halves;
    return true;
}

bool HwPelModint::_writeReg(std::uint8_t index, const std::uint16_t* value)
{
    return onEmptyFifo([&] { return m_fifo.WriteDirect(index, *value); });
}

bool HwPelModint::_writeReg(std::uint8_t index, const std::uint32_t* value)
{
    return onEmptyFifo([&] { return m_fifo.WriteBlockDirect(index, value, sizeof *value); });
}

} // namespace VqTolm
