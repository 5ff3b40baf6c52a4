#include <hal_common/repository/HwRepositoryBase.h>

#include "eeprom/DatablockCheck.h"

#include <dresk/CommonDatablockAccess.h>
#include <dresk/HwDatablock2Edition.h>
#include <dresk/HwDatablockIdent.h>
#include <dresk/HwDatablockModification.h>
#include <dresk/HwDatablockServiceData.h>
#include <dresk/HwDatablockStatistic.h>
#include <hal_common/eeprom/HwEepromDataCfgReader.h>
#include <hal_common/eeprom/HwVariantEepromBase.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <hal_common/repository/HalAnchor.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalTrace.h>
#include <hal_common/repository/HwDatablockName.h>
#include <hal_common/repository/HwDeviceBoardName.h>
#include <hal_common/repository/HwFactory.h>
#include <message/CDbDataTypeNString.h>
#include <message/CDbNumberArrays.h>
#include <message/CDbScalars.h>
#include <pirrel/Pirrel.h>

namespace VqTolm {

namespace {

/// The answer that stands for "no such block".
CDbDataTypeNByte* newSingleZero()
{
    return new CDbDataTypeNByte(1);
}

CDbDataTypeNByte* newCompleteEeprom(IHwVariantEeprom& store)
{
    std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    store.getAllDatablockData(&data, &size);
    const std::unique_ptr<std::uint8_t[]> owned(data);
    return owned ? new CDbDataTypeNByte(static_cast<int>(size), data) : newSingleZero();
}

template <typename Block>
Bytes recordOf(Block block, const HwDatablock* stored)
{
    Bytes record;
    block.setData(stored);
    if (stored && block.getBlock())
        appendField(record, block.getRecord());
    return record;
}

} // namespace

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

IHwVariantEeprom* HwRepositoryBase::findBoardStore(HwEDeviceBoard board, HwEDeviceInstance instance,
                                                   const char* operation)
{
    IHwVariantEeprom* store = CHwVariantPromCache::findBoardStore(board, instance);
    if (!store)
        standardErrorPrintf("HwRepositoryImplementationPEL::%s(): No Variant Prom Access or no entry! \n", operation);
    return store;
}

Bytes HwRepositoryBase::readStandardBlock(IHwVariantEeprom& store, std::uint32_t blockId)
{
    const HwDatablock* stored = store.getDatablock(blockId, nullptr);
    const auto id = static_cast<HwEVariantEDresk>(blockId);
    if (id == HwEVariantEDresk::Ident)
        return recordOf(HwDatablockIdent(), stored);
    if (id == HwEVariantEDresk::Modification100)
        return recordOf(HwDatablockModification(), stored);
    if (id >= HwEVariantEDresk::Service200 && id <= HwEVariantEDresk::Service209)
        return recordOf(HwDatablockServiceData(), stored);
    if (id == HwEVariantEDresk::Statistics300)
        return recordOf(HwDatablockStatistic(), stored);
    return {};
}

CDbDataTypeNString* HwRepositoryBase::idCatalogIdentBlock(std::uint32_t, const QString&)
{
    return new CDbDataTypeNString(QStringList{""});
}

CDbDataTypeNByte* HwRepositoryBase::idCatalogBlockId(const QString& board, const QString& blockName, std::uint32_t path)
{
    const HostBusyNotice busy;
    const auto lock = CHwVariantPromCache::lock();
    IHwVariantEeprom* store = findBoardStore(lookupDeviceBoard(board), static_cast<int>(path), "idCatalogBlockId");
    if (!store) {
        Pirrel().signal(HalError::assemblyNotInstalled, static_cast<int>(path));
        return newSingleZero();
    }
    if (blockName == "COMPLETE_EEPROM")
        return newCompleteEeprom(*store);

    const bool hasOwnIdentityId = board == "STEREOCODER" && blockName == "BLOCK_IDENT";
    const std::uint32_t id = hasOwnIdentityId ? alternativeIdentBlockId : lookupDatablockId(blockName).value_or(0);
    const HwDatablock* block = store->getDatablock(id, nullptr);
    if (!block)
        return newSingleZero();
    const Bytes image = HwVariantEepromBase::storedImageOf(*block);
    return new CDbDataTypeNByte(static_cast<int>(image.size()), image.data());
}

CDbDataTypeNumber* HwRepositoryBase::idCatalogBlockIdCount(const QString& board, const QString& blockName,
                                                           std::uint32_t path)
{
    const HostBusyNotice busy;
    const std::unique_ptr<CDbDataTypeNByte> bytes(idCatalogBlockId(board, blockName, path));
    return new CDbDataTypeNumber(bytes->getLenNByte());
}

} // namespace VqTolm
