/*
 * Reads, writes and deletes statistic counters in the variant store of one board, which the device
 * family picks. The public methods pass their work as a lambda to one gate that finds the store
 * and checks the id before the lambda runs. Counters lie in pairs of neighbouring ids, main copy
 * and backup, and a write to the main id fills both. Without a store the calls do nothing and
 * return 0.
 */
#include <hal_common/accessors/HwCommonStatisticData.h>

#include "eeprom/DatablockCheck.h"

#include <dresk/HwDatablockCommonStatisticData.h>
#include <hal/IHwRepository.h>
#include <hal_common/accessors/HwBoardBlock.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <hal_common/repository/HalTrace.h>
#include <sostra/Sostra.h>

#include <memory>

namespace VqTolm {

namespace {

using Record = HwSDatablockCommonStatisticData;

constexpr std::uint32_t statisticSector = 1;
constexpr int notWritten = 1;

HwEDeviceBoard statisticBoard()
{
    switch (currentDeviceFamily()) {
    case pelFamily: return HwEDeviceBoard::MWIF;
    case 0x80:
    case 0x400: return HwEDeviceBoard::BABO;
    case 0x20000:
    case 0x100000: return HwEDeviceBoard::RFMB;
    case 0x80000: return HwEDeviceBoard::IQUPCON20;
    default: return HwEDeviceBoard::MBRD;
    }
}

/// Runs `work` with the store and the id, if there is a store and the id is that of a counter.
template <typename Work>
int withStore(const char* operation, HwEVariantEDresk id, Work work)
{
    IHwVariantEeprom* store = CHwVariantPromCache::findBoardStore(statisticBoard(), 0);
    if (!store) {
        IHwRepository* repository = Sostra::getHalPointer(0);
        if (!repository || !repository->isSimulation())
            halStateDebugPrintf("HwCommonStatisticData::%s(): No Variant Prom Access or no entry! \n", operation);
        return 0;
    }
    const auto number = static_cast<std::uint32_t>(id);
    if (number < firstStatisticBlockId || number > lastStatisticBlockId)
        return signalInvalidDatablock(id);
    return work(*store, number);
}

// Builds a fresh block from a raw record. The length comes from the record's own length field, and
// the id from the argument, not from the image.
bool writeCounter(IHwVariantEeprom& store, std::uint32_t id, const std::uint8_t* image)
{
    auto block = std::make_unique<HwDatablockCommonStatisticData>(static_cast<int>(id));
    block->setCommonStatisticData(image + offsetof(Record, data),
                                  readField<std::uint32_t>(image, sizeof(Record), offsetof(Record, length)));
    // The store would take the block without a checksum, but a reader would be told that it is damaged.
    block->setChecksum(block->computeChecksum());
    block->setDataFormatTyp(HwEDataFormatTyp::Intel);
    block->setEepromSector(statisticSector);
    return writeBoardBlock(store, std::move(block));
}

} // namespace

int HwCommonStatisticData::getCommonStatisticData(HwEVariantEDresk id, void* buffer, unsigned size, bool& found)
{
    // Cleared up front, since the lambda does not run when the store is missing or the id is out
    // of range.
    found = false;
    return withStore(__func__, id, [&](IHwVariantEeprom& store, std::uint32_t number) {
        const HwDatablock* block = store.getDatablock(number, &found);
        if (!block)
            return blockMissing;
        // The smallest of three lengths wins: a buffer of 64 bytes, a block size of 48 and an
        // image of 40 give 40 copied bytes.
        std::copy_n(block->getImage().begin(),
                    std::min<std::uint32_t>({size, block->getBlockSize(), block->getImageLength()}),
                    static_cast<std::uint8_t*>(buffer));
        return 0;
    });
}

int HwCommonStatisticData::setCommonStatisticData(HwEVariantEDresk id, void* block, unsigned)
{
    return withStore(__func__, id, [&](IHwVariantEeprom& store, std::uint32_t number) {
        // Distance 0 from the first id is a main copy, 1 its backup, 2 the next main copy. A write
        // to a backup id reports success without storing anything, as the write at distance 0 also
        // fills 1.
        const bool isBackup = (number - firstStatisticBlockId) % 2 != 0;
        if (isBackup)
            return 0;
        auto* image = static_cast<std::uint8_t*>(block);
        const bool written = writeCounter(store, number, image);
        // Changes the caller's own buffer, which carries the backup's id afterwards. The backup is
        // written even if the main copy failed, and either failure fails the call.
        writeField(image, sizeof(Record), offsetof(HwSDatablockHeader, id), static_cast<std::uint16_t>(number + 1));
        const bool backedUp = writeCounter(store, number + 1, image);
        return written && backedUp ? 0 : notWritten;
    });
}

// Removes just the given id; its partner in the pair stays.
int HwCommonStatisticData::delDriCommonStatisticData(HwEVariantEDresk id)
{
    return withStore(__func__, id, [](IHwVariantEeprom& store, std::uint32_t number) {
        return removeBoardBlock(store, number) ? 0 : notWritten;
    });
}

} // namespace VqTolm
