/*
 * Creates and deletes the repository for the library's user; the integer argument has no effect.
 */
#include "repository/HwRepositoryImplementationPEL.h"

#include <hal_common/repository/HwFactory.h>

VqTolm::IHwRepository* CreateModuleInterfaceInstance(std::int32_t)
{
    return VqTolm::createHwObject<VqTolm::HwRepositoryImplementationPEL>();
}

void DestroyModuleInterfaceInstance(VqTolm::IHwRepository* repository)
{
    delete repository;
}
