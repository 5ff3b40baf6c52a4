// How a service client changes the datablocks of a board.

#include <hal_common/repository/HwRepositoryBase.h>

#include "eeprom/DatablockCheck.h"

#include <dresk/HwDatablock.h>
#include <hal/IHwVariantEeprom.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/eeprom/IHwEepromDataCfgReader.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <hal_common/repository/HalAnchor.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalTrace.h>
#include <hal_common/repository/HwDatablockName.h>
#include <hal_common/repository/HwDeviceBoardName.h>
#include <pirrel/Pirrel.h>

#include <numeric>

namespace VqTolm {

namespace {

struct SpiDeviceName
{
    std::uint32_t device;
    const char* name;
};

constexpr SpiDeviceName spiDeviceNames[] = {
    {0, "SPI_SLOT_DACIF"},  {1, "SPI_SLOT_DACB_A"}, {2, "SPI_SLOT_DACB_B"}, {3, "SPI_BB_SLOT_0"},
    {4, "SPI_BB_SLOT_1"},   {5, "SPI_BB_SLOT_2"},   {6, "SPI_BB_SLOT_3"},   {7, "SPI_BB_SLOT_4"},
    {8, "SPI_BB_SLOT_5"},   {9, "SPI_BB_SLOT_6"},   {10, "SPI_BB_SLOT_7"},  {25, "SPI_BB_SLOT_8"},
    {26, "SPI_BB_SLOT_9"},  {27, "SPI_BB_SLOT_10"}, {96, "SPI_RFMB"},       {95, "SPI_DBL12"},
    {91, "SPI_ASATT13"},    {97, "SPI_OCX10M"},     {98, "SPI_COBO"},       {99, "SPI_IQUPCON20"},
    {106, "SPI_IQUPCON40"}, {109, "ARBCOBO"},
};

HwESpiDevice lookupSpiDevice(const QString& name)
{
    for (const SpiDeviceName& row : spiDeviceNames) {
        if (name == row.name)
            return HwESpiDevice{row.device};
    }
    return HwESpiDevice::None;
}

HwESerialBusDevice lookupSerialBusDevice(const QString& name)
{
    for (std::uint32_t slot = 0; slot < noSerialBusSlot; ++slot) {
        for (std::uint32_t subSlot = 0; subSlot < serialBusSubSlotCount; ++subSlot) {
            if (name == QString("SERIAL_BUS_SLOT_%1_OPT_%2").arg(slot).arg(subSlot))
                return serialBusDeviceAt(slot, subSlot);
        }
    }
    return HwESerialBusDevice::None;
}

Bytes joinPackets(std::vector<HwEepromDataPacket> packets)
{
    std::stable_sort(packets.begin(), packets.end());
    Bytes stream;
    stream.reserve(std::accumulate(packets.begin(), packets.end(), 0U, addPacketSize));
    for (const HwEepromDataPacket& packet : packets)
        stream.insert(stream.end(), packet.bytes().begin(), packet.bytes().end());
    return stream;
}

void signalDamagedBlock()
{
    Pirrel().signal(HalError::eepromWriteDenied, "checksum of receiving data wrong");
}

/// Gives the block its place in the store, if the configuration file allows it on this board.
void offerBlock(std::unique_ptr<HwDatablock> block, IHwVariantEeprom& store, IHwEepromDataCfgReader* reader,
                const QString& board, int path)
{
    const std::uint32_t id = block->getId();
    const auto verdict = [&](const char* words) {
        return QString("The specified datablock: %1 %2 for the specified device: ").arg(id).arg(words) + board;
    };
    HwSDataBlockCfg record;
    if (!reader || !reader->findBlockById(board, id, record)) {
        Pirrel().signal(HalError::datablockNotAccepted, path, verdict("is not accepted"));
        return;
    }
    block->setEepromSector(record.sectorNumber);
    if (store.insertDatablock(id, block.release(), true))
        Pirrel().signal(HalError::datablockInserted, path, verdict("is accepted"));
    else
        standardErrorPrintf("HwRepositoryBase::idWriteBguEepromData insertOrReplaceDatablock NOT Ok\n");
}

} // namespace

int HwRepositoryBase::idWriteBguEepromData(const QString& board, const QString&, std::uint32_t path,
                                           const std::uint8_t* data, std::uint32_t length, std::uint32_t packetNumber,
                                           std::uint8_t last, std::uint32_t* blockId)
{
    const HostBusyNotice busy;
    if (data)
        m_datablockPackets.emplace_back(length, packetNumber).bytes().assign(data, data + length);
    if (last == 1)
        writeDatablockStream(board, static_cast<int>(path), joinPackets(std::exchange(m_datablockPackets, {})),
                             blockId);
    return 0;
}

void HwRepositoryBase::writeDatablockStream(const QString& board, int path, const Bytes& stream, std::uint32_t* blockId)
{
    IHwEepromDataCfgReader* reader =
        createHwEepromDataCfgReader(0, static_cast<int>(getDeviceFamily()), static_cast<int>(getModelVariant()));
    auto lock = CHwVariantPromCache::lock();
    IHwVariantEeprom* store = CHwVariantPromCache::findBoardStore(lookupDeviceBoard(board), path);

    for (std::size_t offset = 0; offset < stream.size();) {
        const auto id = readField<std::uint16_t>(stream, offset + offsetof(HwSDatablockHeader, id));
        const auto size = readField<std::uint16_t>(stream, offset + offsetof(HwSDatablockHeader, size));
        if (id == endBlockId) {
            offset += endBlockSize;
            continue;
        }
        if (size < blockHeaderSize || !fitsIn(stream.size(), offset, size)) {
            signalDamagedBlock();
            break;
        }
        if (!store) {
            // Opening the multiplier's EEPROM reports progress to the application.
            lock.unlock();
            writeRawIdentBlock(board, Bytes(stream.data() + offset, stream.data() + stream.size()));
            break;
        }

        if (blockId)
            *blockId = id;
        auto block = std::make_unique<HwDatablock>(true);
        block->setDataWithoutChecksumCheck(stream.data() + offset, size);
        if (!store->verifyDatablock(id, block.get())) {
            signalDamagedBlock();
            break;
        }
        HwDatablock::swapDataTo(m_byteOrder, id, block.get());
        offerBlock(std::move(block), *store, reader, board, path);
        offset += size;
    }

    if (store)
        store->writeVariantEepromData();
    destroyHwEepromDataCfgReader(reader);
}

int HwRepositoryBase::writeRawIdentBlock(const QString& board, const Bytes& image)
{
    if (areDatablocksProtected()) {
        Pirrel().signal(HalError::eepromWriteDenied, "Command protected");
        return 0;
    }
    const auto id = readField<std::uint16_t>(image, 0);
    if (id != identBlockId && id != alternativeIdentBlockId) {
        Pirrel().signal(HalError::eepromWriteDenied, "Only BLOCK_IDENT is supported this way !!");
        return 0;
    }

    const HwESerialBusDevice serialBusDevice = lookupSerialBusDevice(board);
    const HwESpiDevice spiDevice = lookupSpiDevice(board);
    const bool isI2cDevice = board == "I2C_BUS_1_ADDR_0";
    const auto traceRoute = [&](const char* route) {
        tracePrintf(*this, HwProtocolTypeEeprom, HwProtocolLevelTrace, "try to write on %s%u", route,
                    static_cast<unsigned>(spiDevice));
    };
    std::unique_ptr<IHwVariantEeprom> store;
    if (serialBusDevice != HwESerialBusDevice::None) {
        store.reset(createHwVariantEepromOnSerialBus(serialBusDevice));
    } else if (spiDevice != HwESpiDevice::None) {
        traceRoute("spi device ");
        store.reset(createHwVariantEepromOnSpi(spiDevice));
    } else if (board == "ORV") {
        traceRoute("usb device orv ");
        store.reset(createHwVariantEepromWithAccess(HwEDeviceBoard::ORV, m_orvEepromAccess.get()));
    } else if (isI2cDevice) {
        traceRoute("i2c device");
        store.reset(createHwVariantEeprom(HwEDeviceBoard::STEREOCODER));
    } else {
        Pirrel().signal(HalError::eepromWriteDenied, "undefined slot:" + board);
        return -1;
    }

    if (store) {
        if (!isI2cDevice)
            store->sectorErase(0);
        store->writeMemoryArray(0, image.data(), static_cast<std::uint32_t>(image.size()), true);
    }
    return 0;
}

void HwRepositoryBase::idRemoveBguEepromData(const QString& board, const QString& blockName, std::uint32_t path)
{
    const auto errorPath = static_cast<int>(path);
    if (areDatablocksProtected()) {
        Pirrel().signal(HalError::invalidDatablock, errorPath,
                        "Could not delete datablock " + blockName +
                            ". The specified datablock is protected for erasure.");
        return;
    }

    const auto lock = CHwVariantPromCache::lock();
    IHwVariantEeprom* store = nullptr;
    CHwVariantPromCache* cache = CHwVariantPromCache::createVariantPromAccess();
    if (!cache || !cache->getVariantPromAccess(lookupDeviceBoard(board), &store, errorPath)) {
        standardErrorPrintf("HwRepositoryImplementation::idRemoveBguEepromData(): %s \n",
                            cache ? "Variant Prom Access returned FALSE" : "No Variant Prom Access available");
    }
    if (!store) {
        Pirrel().signal(HalError::assemblyNotInstalled, errorPath);
        return;
    }
    const std::optional<std::uint32_t> id = lookupDatablockId(blockName);
    if (!id) {
        Pirrel().signal(HalError::datablockNotFound);
        return;
    }

    const QString selection = " Selected Device: " + board + " - Datablock ID: " + QString::number(*id);
    if (!store->removeDatablock(*id))
        Pirrel().signal(HalError::datablockNotAvailable, selection);
    else if (*id < firstStatisticBlockId || *id > lastStatisticBlockId)
        Pirrel().signal(HalError::datablockRemoved, selection);
}

} // namespace VqTolm
