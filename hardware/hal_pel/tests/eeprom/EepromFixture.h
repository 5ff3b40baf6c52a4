#pragma once

#include "support/Datablocks.h"
#include "support/HalFixture.h"

#include <bench/VirtualBoard.h>
#include <bench/VirtualMemoryChip.h>
#include <hal/IHwVariantEeprom.h>
#include <hal_common/eeprom/IHwEepromAccess.h>
#include <testing/ManualClock.h>

#include <limits>
#include <utility>

namespace VqTolm::Testing {

/// A chip in memory, as a caller's own access gives one, such as the multiplier's EEPROM. It can fail once, at the
/// first read that reaches the given address, and its writes can fail from a given one on.
class MemoryChip : public IHwEepromAccess
{
public:
    explicit MemoryChip(Bytes bytes, std::uint32_t failingAddress = std::numeric_limits<std::uint32_t>::max())
        : bytes(std::move(bytes)), m_failingAddress(failingAddress)
    {}

    /// From the `first`-th write on, counted from now, writes do nothing; a chip that reports it says so.
    void failWrites(std::size_t first, bool reporting)
    {
        m_writesBeforeFailure = first;
        m_reporting = reporting;
    }
    void stopFailing() { m_writesBeforeFailure = std::numeric_limits<std::size_t>::max(); }

    void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) override
    {
        ++reads;
        if (address <= m_failingAddress && m_failingAddress - address < count) {
            m_failingAddress = std::numeric_limits<std::uint32_t>::max();
            throw std::runtime_error("no answer");
        }
        const std::size_t held = address < bytes.size() ? std::min<std::size_t>(count, bytes.size() - address) : 0;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(address < bytes.size() ? address : 0), held, buffer);
        std::fill(buffer + held, buffer + count, 0xFF);
    }
    void writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool) override
    {
        if (m_writesBeforeFailure == 0) {
            m_failureReported = m_reporting;
            return;
        }
        if (m_writesBeforeFailure != std::numeric_limits<std::size_t>::max())
            --m_writesBeforeFailure;
        for (std::uint32_t index = 0; index < count && address + index < bytes.size(); ++index)
            bytes[address + index] = data[index];
    }
    void sectorErase(std::uint32_t) override {}
    void bulkErase() override {}
    bool takeReportedFailure() override { return std::exchange(m_failureReported, false); }

    Bytes bytes;
    int reads = 0;

private:
    std::uint32_t m_failingAddress;
    std::size_t m_writesBeforeFailure = std::numeric_limits<std::size_t>::max();
    bool m_reporting = false;
    bool m_failureReported = false;
};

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
