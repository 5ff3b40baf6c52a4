#include <hal_common/repository/HwRepositoryBase.h>

#include <dresk/CommonDatablockAccess.h>
#include <dresk/HwDatablock2Edition.h>
#include <hal/IHwVariantEeprom.h>
#include <hal_common/eeprom/HwEepromDataCfgReader.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <hal_common/repository/HwFactory.h>

namespace VqTolm {

IHwEepromDataCfgReader* HwRepositoryBase::createHwEepromDataCfgReader(int, int family, int modelVariant)
{
    return createHwObject<HwEepromDataCfgReader>(family, modelVariant);
}

void HwRepositoryBase::destroyHwEepromDataCfgReader(IHwEepromDataCfgReader* reader)
{
    destroyHwObject<HwEepromDataCfgReader>(reader);
}

CommonDatablockAccess* HwRepositoryBase::createCommonDatablockAccess(std::uint32_t blockId, HwEDeviceBoard board,
                                                                     std::uint32_t instance)
{
    const auto lock = CHwVariantPromCache::lock();
    IHwVariantEeprom* store = CHwVariantPromCache::findBoardStore(board, static_cast<HwEDeviceInstance>(instance));
    if (!store)
        return nullptr;

    bool intact = false;
    HwDatablock* stored = store->getDatablock(blockId, &intact);
    // The flag speaks of the word sum only, and the store also keeps the blocks that failed their CRC.
    intact = intact && store->verifyDatablock(stored);
    auto copy = std::make_unique<HwDatablock2Edition>();
    if (intact)
        copy->setData(stored);
    return new CommonDatablockAccess(copy.release(), store, intact);
}

} // namespace VqTolm
