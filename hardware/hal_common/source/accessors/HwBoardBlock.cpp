/*
 * Helpers for code that keeps datablocks in a board's variant store. The family and board queries
 * go to the repository, and the write and remove functions work on a store the caller has already
 * looked up. A missing repository or store shows up as 0, false or null rather than as a failure
 * in the call.
 */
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
        halDebugPrintf("%s::%s(): No Variant Prom Access or no entry! \n", className, operation);
    return store;
}

bool writeBoardBlock(IHwVariantEeprom& store, std::unique_ptr<HwDatablock> block)
{
    // Id and image are taken first, because release() hands the block over and leaves the pointer
    // null. Success is judged by the read-back below.
    const std::uint32_t id = block->getId();
    const Bytes image = block->getImage();
    store.checkDatablockAccepted(id, block.release());

    // A store that refuses a block keeps the old one, and it marks a block that read back differently.
    const HwDatablock* stored = store.getDatablock(id, nullptr);
    return stored && !stored->isDatablockCorrupt() && stored->getImage() == image;
}

bool removeBoardBlock(IHwVariantEeprom& store, std::uint32_t id)
{
    // Asked before the removal, as absence afterwards would prove nothing. Removing an id that was
    // not stored thus counts as success.
    const bool wasThere = store.getDatablock(id, nullptr) != nullptr;
    return store.removeDatablock(id) || !wasThere;
}

int signalInvalidDatablock(HwEVariantEDresk id)
{
    Pirrel().signal(HalError::invalidDatablock, TavPathA,
                    QString("Invalid datablock %1. The specified datablock does not exist for the specified assembly")
                        .arg(static_cast<int>(id)));
    return 1;
}

} // namespace VqTolm
