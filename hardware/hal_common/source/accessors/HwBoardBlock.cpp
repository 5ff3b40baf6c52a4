#include <hal_common/accessors/HwBoardBlock.h>

#include <hal/IHwRepository.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalTrace.h>
#include <pirrel/Pirrel.h>
#include <sostra/Sostra.h>

namespace VqTolm {

std::uint32_t currentDeviceFamily()
{
    IHwRepository* repository = Sostra::getHalPointer(0);
    return repository ? repository->getDeviceFamily() : 0;
}

bool isBoardFitted(HwEDeviceBoard board, HwEDeviceInstance instance)
{
    IHwRepository* repository = Sostra::getHalPointer(0);
    return repository && repository->isDeviceBoardPresent(board, instance);
}

IHwVariantEeprom* findStoreFor(const char* className, const char* operation, HwEDeviceBoard board,
                               HwEDeviceInstance instance)
{
    IHwVariantEeprom* store = CHwVariantPromCache::findBoardStore(board, instance);
    if (!store)
        traceMissingStore(className, operation);
    return store;
}

void traceMissingStore(const char* className, const char* operation)
{
    halStateDebugPrintf("%s::%s(): No Variant Prom Access or no entry! \n", className, operation);
}

int signalInvalidDatablock(HwEVariantEDresk id)
{
    Pirrel().signal(HalError::invalidDatablock, TavPathA,
                    QString("Invalid datablock %1. The specified datablock does not exist for the specified assembly")
                        .arg(static_cast<int>(id)));
    return 1;
}

} // namespace VqTolm
