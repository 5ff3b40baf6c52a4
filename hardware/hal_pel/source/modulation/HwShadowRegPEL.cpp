/*
 * Answers reads of selected registers from the value last written, and passes other reads to the
 * board. Writes go out through the bus writer in either case.
 */
#include "modulation/HwShadowRegPEL.h"

#include <hal/IHwRepository.h>
#include <hal_common/board/IHwPelWrite2BusAndTrace.h>

#include <algorithm>

namespace VqTolm {

HwShadowRegPEL::HwShadowRegPEL(IHwRepository& repository, std::uint16_t slot)
    : m_modint(&repository, slot), m_pWriter(repository.getHwWrite2BusAndTrace())
{}

void HwShadowRegPEL::writeShadowReg(std::uint16_t address, std::uint16_t value)
{
    // The copy is updated even without a writer, so later reads still return the new value.
    if (std::uint16_t* copy = findCopy(address))
        *copy = value;
    if (m_pWriter)
        m_pWriter->write2Fifo(FifoSlot::modulationBoard, address, value, 0, true);
}

void HwShadowRegPEL::readShadowReg(std::uint16_t address, std::uint16_t* value)
{
    if (const std::uint16_t* copy = findCopy(address))
        *value = *copy;
    else
        m_modint.readReg(address, value);
}

std::uint16_t* HwShadowRegPEL::findCopy(std::uint16_t address)
{
    // The position in the list is also the position of the copy: address 42 uses m_ausShadow[1].
    const auto found = std::find(shadowedAddresses.begin(), shadowedAddresses.end(), address);
    return found != shadowedAddresses.end() ? &m_ausShadow[found - shadowedAddresses.begin()] : nullptr;
}

} // namespace VqTolm
