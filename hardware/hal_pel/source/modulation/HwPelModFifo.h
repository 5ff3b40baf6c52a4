#pragma once

#include <hal_common/modulation/HwModFifoBase.h>

namespace VqTolm {

class IHwRepository;

/// Where the boards sit behind the FIFO.
namespace FifoSlot {

constexpr std::uint16_t frequencySynthesis = 1;
constexpr std::uint16_t downConverter = 2;
constexpr std::uint16_t modulationBoard = 3;

} // namespace FifoSlot

/// A FIFO channel of this model's interface board. Making one finds out anew, for all, whether the board is booted.
class HwPelModFifo : public HwModFifoBase
{
public:
    HwPelModFifo(IHwRepository* repository, std::uint16_t slot);

protected:
    IHwHardwareAccess* hardwareAccess() const final;

private:
    IHwRepository* m_repository;
};

} // namespace VqTolm
