#include "accessors/HwDatablockDriMiscData.h"

#include <hal_common/accessors/HwBoardBlock.h>

#include <memory>

namespace VqTolm {

namespace {

using Interface = IHwDatablockDriMiscData;

constexpr unsigned payloadSize = Interface::pageCount * Interface::pageSize;
constexpr std::uint16_t counterBlockId = blockIdOf(Interface::attenuatorCounters);
constexpr int refused = 1;

using Record = MiscData<unsigned char, 1, payloadSize>;
static_assert(sizeof(Record) == 2064);

bool isPage(int page)
{
    return page >= 0 && page < Interface::pageCount;
}

unsigned char* pageOf(Record& record, int page)
{
    return record.values[0] + static_cast<unsigned>(page) * Interface::pageSize;
}

/// A stored block can have any length.
void copyInto(Record& record, const HwDatablock& block)
{
    std::copy_n(block.getImage().begin(), std::min(sizeof(record), block.getImage().size()),
                reinterpret_cast<std::uint8_t*>(&record));
}

} // namespace

HwDatablockDriMiscData::HwDatablockDriMiscData(HwEDeviceBoard board) : m_board(board), m_family(currentDeviceFamily())
{}

int HwDatablockDriMiscData::getDriMiscData(HwEVariantEDresk id, void* buffer, unsigned, int page)
{
    IHwVariantEeprom* store = storeOf(id, __func__);
    if (!store || !isPage(page))
        return refused;

    Record record{};
    if (const HwDatablock* stored = store->getDatablock(counterBlockId, nullptr)) {
        if (stored->getBlockSize() < sizeof(record))
            return 0;
        copyInto(record, *stored);
    }
    std::memcpy(buffer, pageOf(record, page), pageSize);
    return 0;
}

int HwDatablockDriMiscData::setDriMiscData(HwEVariantEDresk id, void* data, unsigned, int page)
{
    IHwVariantEeprom* store = storeOf(id, __func__);
    if (!store || !(isPage(page) || page == allPages))
        return refused;

    Record record{};
    record.header.id = counterBlockId;
    record.rowCount = 1;
    record.colCount = payloadSize;
    if (page == allPages) {
        std::memcpy(record.values, data, payloadSize);
    } else {
        std::memset(record.values, 0xFF, payloadSize);
        if (const HwDatablock* stored = store->getDatablock(counterBlockId, nullptr))
            copyInto(record, *stored);
        std::memcpy(pageOf(record, page), data, pageSize);
    }

    auto block = std::make_unique<HwDatablockTemplateWithoutChecksum<Record>>("PEL_MWIF_SATT_COUNTER", counterBlockId,
                                                                              0, 1.0, 1, payloadSize, true);
    block->setBlock(&record);
    return writeBoardBlock(*store, std::move(block)) ? 0 : refused;
}

int HwDatablockDriMiscData::delDriMiscData(HwEVariantEDresk id)
{
    IHwVariantEeprom* store = storeOf(id, __func__);
    return store && removeBoardBlock(*store, counterBlockId) ? 0 : refused;
}

IHwVariantEeprom* HwDatablockDriMiscData::storeOf(HwEVariantEDresk id, const char* operation) const
{
    if (m_family == pelFamily && m_board == HwEDeviceBoard::MWIF) {
        IHwVariantEeprom* store = findStoreFor("HwDatablockDriMiscData", operation, m_board, 0);
        if (id == attenuatorCounters)
            return store;
    }
    signalInvalidDatablock(id);
    return nullptr;
}

} // namespace VqTolm
