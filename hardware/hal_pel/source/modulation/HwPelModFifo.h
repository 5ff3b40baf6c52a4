#pragma once

#include <hal_common/modulation/HwModFifoBase.h>

namespace VqTolm {

class IHwRepository;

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
