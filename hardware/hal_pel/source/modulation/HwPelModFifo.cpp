/*
 * Opens a FIFO channel to one slot: it fills in the register addresses the base class works with,
 * selects the slot and finds out whether the board is booted.
 */
#include "modulation/HwPelModFifo.h"

#include <hal/IHwRepository.h>
#include <hal_common/board/IHwHardwareAccess.h>

namespace VqTolm {

namespace {

constexpr std::uint32_t controlRegister = 0x1010;
constexpr std::uint32_t controlBooted = 1u << 0;

} // namespace

HwPelModFifo::HwPelModFifo(IHwRepository* repository, std::uint16_t slot)
    : HwModFifoBase(slot), m_repository(repository)
{
    m_ulRegStatus = 0x1014;
    m_ulRegReadRequest = 0x1018;
    m_ulRegReadData = 0x101C;
    m_ulRegWrite = 0x1400;
    // Without a repository no slot is selected and the booted state stays as it was.
    if (!repository)
        return;

    HwModFifoBase::selectSlot(slot, standardMode);
    // A simulation counts as not booted, so HwPelMod::writeStartUpImage() sends nothing there and
    // still succeeds.
    if (repository->isSimulation())
        m_boBooted = false;
    else if (IHwHardwareAccess* window = hardwareAccess())
        m_boBooted = (window->registerValue(controlRegister) & controlBooted) != 0;
}

IHwHardwareAccess* HwPelModFifo::hardwareAccess() const
{
    return m_repository ? m_repository->getHwHardwareAccess(0) : nullptr;
}

} // namespace VqTolm
