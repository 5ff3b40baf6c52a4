#include "multiplier/CalibrationTables.h"

#include <hal/IHwRepository.h>
#include <sostra/Sostra.h>

namespace VqTolm {

CommonDatablockAccess* COlCalibDataBrdEpromAccess::getDatablockAccess(int blockId, int device, int instance)
{
    IHwRepository* repository = Sostra::getHalPointer(0);
    if (!repository) {
        datablockErrorPrintf("COlCalibDataBrdEpromAccess::getDatablockAccess: invalid HAL pointer\n");
        return nullptr;
    }

    const auto board = static_cast<HwEDeviceBoard>(device);
    if (IHwDatablockProvider* provider = repository->getDatablockProvider(board, instance))
        return provider->provideDatablockAccess(blockId);

    CommonDatablockAccess* access = repository->createCommonDatablockAccess(blockId, board, instance);
    if (!access)
        datablockErrorPrintf("COlCalibDataBrdEpromAccess::getDatablockAccess: invalid device pointer\n");
    return access;
}

} // namespace VqTolm
