#pragma once

#include "support/Datablocks.h"
#include "support/HalFixture.h"

#include <bench/VirtualBoard.h>
#include <bench/VirtualMemoryChip.h>
#include <hal/IHwVariantEeprom.h>
#include <testing/ManualClock.h>

namespace VqTolm::Testing {

/// The layer on a virtual board, with a blank EEPROM and a blank flash on its serial bus.
class EepromFixture : public HalFixture
{
protected:
    using Chip = Bench::VirtualMemoryChip;
    using Store = std::unique_ptr<IHwVariantEeprom>;

    static constexpr HwESerialBusDevice eepromDevice{376};
    static constexpr HwESerialBusDevice flashDevice{340};
    static constexpr std::uint32_t sectorSize = Chip::sectorSize;

    EepromFixture()
    {
        board.serialBus().attach(static_cast<unsigned>(eepromDevice), 0, eeprom);
        board.serialBus().attach(static_cast<unsigned>(flashDevice), 0, flash);
        startLayerOnBoard(HwHalStateMinimumHardware);
    }

    ~EepromFixture() override { stopLayer(); }

    /// A store that has just read the chip, as after a restart.
    static Store open(HwESerialBusDevice device)
    {
        return Store(repository().createHwVariantEepromOnSerialBus(device));
    }

    /// Empty when the block is missing or damaged.
    static Bytes intactImage(const Store& store, std::uint32_t id)
    {
        bool checksumOk = false;
        const HwDatablock* block = store->getDatablock(id, &checksumOk);
        return checksumOk ? block->getImage() : Bytes();
    }

    /// "id@address" for each block, by id.
    static std::string placesOf(const Store& store)
    {
        std::vector<HwSDatablockCatalogEntry> catalog;
        store->getDatablockCatalog(catalog);
        QStringList places;
        for (const HwSDatablockCatalogEntry& entry : catalog)
            places += QString("%1@%2").arg(entry.id).arg(store->getDatablock(entry.id, nullptr)->getEepromAddress());
        return places.join(' ').toStdString();
    }

    using Contents = std::vector<std::pair<std::uint32_t, Bytes>>;

    /// Erased, and then holding the bytes at their addresses.
    static void refill(Chip& chip, const Contents& contents)
    {
        chip.load(0, Bytes(chip.contents().size(), 0xFF));
        for (const auto& [address, bytes] : contents)
            chip.load(address, bytes);
    }

    static Bytes bytesAt(const Chip& chip, std::size_t address, std::size_t count)
    {
        const Bytes all = chip.contents();
        return {all.data() + address, all.data() + address + count};
    }

    ManualClock clock;
    Bench::VirtualBoard board;
    const std::shared_ptr<Chip> eeprom = std::make_shared<Chip>(Chip::Type::X25xx);
    const std::shared_ptr<Chip> flash = std::make_shared<Chip>(Chip::Type::M25P80);
};

} // namespace VqTolm::Testing
