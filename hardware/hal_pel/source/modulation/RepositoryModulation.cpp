// The repository's accessors and factories for what lies behind the FIFO.

#include "repository/HwRepositoryImplementationPEL.h"

#include "modulation/HwPelDCon.h"
#include "modulation/HwPelMod.h"
#include "modulation/HwShadowRegPEL.h"

#include <hal_common/repository/HwFactory.h>

namespace VqTolm {

// What this returns goes back through destroyHwPelMod.
IHwPelMod* HwRepositoryImplementationPEL::createHwPelMod()
{
    return createHwObject<HwPelMod>(this);
}

void HwRepositoryImplementationPEL::destroyHwPelMod(IHwPelMod* board)
{
    destroyHwObject<HwPelMod>(board);
}

IHwShadowRegPEL* HwRepositoryImplementationPEL::getHwShadowReg()
{
    // Covers both the check and the creation, so two threads cannot each make one. The mutex is
    // recursive, so a constructor that runs under it may ask the repository for another kept
    // object.
    const std::lock_guard lock(m_firstUseMutex);
    if (!m_shadowReg)
        m_shadowReg = std::make_unique<HwShadowRegPEL>(*this, FifoSlot::modulationBoard);
    // The repository remains the owner.
    return m_shadowReg.get();
}

IHwPelDCon* HwRepositoryImplementationPEL::getHwDCon()
{
    const std::lock_guard lock(m_firstUseMutex);
    if (!m_dcon)
        m_dcon = std::make_unique<HwPelDCon>(*this);
    return m_dcon.get();
}

} // namespace VqTolm
