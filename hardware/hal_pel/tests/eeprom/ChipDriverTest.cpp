#include "EepromFixture.h"

#include "repository/HwRepositoryImplementationPEL.h"

#include <hal_common/eeprom/HwEepromM25P80.h>
#include <hal_common/eeprom/HwSpiController.h>

#include <future>
#include <numeric>

namespace VqTolm {
namespace {

using namespace Testing;
using Bench::VirtualMemoryChip;
using testing::ElementsAre;
using Driver = std::unique_ptr<HwEepromBaseDevice>;
using Page = VirtualMemoryChip::PageWrite;

/// Both kinds of SPI master, wired to one chip.
class SpiMaster : public HwSpiController, public ISpiDevice
{
public:
    explicit SpiMaster(VirtualMemoryChip& chip) : m_chip(chip) {}
    ~SpiMaster() override { EXPECT_EQ(m_locks, 0); }

    void shiftByte() override { m_byte = m_selected ? m_chip.shift(m_byte) : 0; }
    std::uint8_t readByte() override { return m_byte; }
    void setClockFrequency(HwEEepromClock) override {}
    void setChipSelect(HwESpiDevice) override { m_selected = true; }
    void writeByte(std::uint8_t value) override { m_byte = value; }
    void lock() override { ++m_locks; }
    void unlock() override { --m_locks; }
    std::uint32_t getTransferBufferSize() override { return 104; }
    std::uint32_t getMaxReadSize() override { return 50; }
    void write(const std::uint8_t* bytes, std::uint32_t count) override { transfer(bytes, count, nullptr, 0); }

    void resetChipSelect() override
    {
        m_selected = false;
        m_chip.deselect();
    }

    void transfer(const std::uint8_t* transmit, std::uint32_t transmitCount, std::uint8_t* receive,
                  std::uint32_t receiveCount) override
    {
        Bytes answer(transmitCount);
        std::transform(transmit, transmit + transmitCount, answer.begin(),
                       [this](std::uint8_t value) { return m_chip.shift(value); });
        m_chip.deselect();
        std::copy(answer.end() - receiveCount, answer.end(), receive);
    }

private:
    VirtualMemoryChip& m_chip;
    std::uint8_t m_byte = 0;
    bool m_selected = false;
    int m_locks = 0;
};

class ChipDriver : public EepromFixture
{
protected:
    static Driver eepromOnSerialBus()
    {
        return Driver(repository().createHwXircorX25xxOnSerialBus(repository().getSerialBusController(0), eepromDevice,
                                                                  HwESerialBusSubDevice::Eeprom0));
    }

    static Driver flashOnSerialBus()
    {
        return Driver(repository().createHwEepromM25P80OnSerialBus(repository().getSerialBusController(0), flashDevice,
                                                                   HwESerialBusSubDevice::Eeprom0));
    }

    Driver flashOnSpi()
    {
        return Driver(repository().createHwEepromM25P80OnSpi(&flashMaster, HwESpiDevice::Motherboard, 24));
    }

    /// Writes a pattern, and reads it back in lengths around that of one serial-bus transfer.
    static void expectRoundTrip(HwEepromBaseDevice& driver, const Chip& chip, std::uint32_t address,
                                std::uint32_t count)
    {
        Bytes pattern(count);
        std::iota(pattern.begin(), pattern.end(), static_cast<std::uint8_t>(address + chip.pageWrites().size()));
        driver.writeMemoryArray(address, pattern.data(), count, true);
        EXPECT_EQ(bytesAt(chip, address, count), pattern);
        for (const std::uint32_t length : {1U, 2U, 26U, 27U, 28U, count}) {
            Bytes read(length);
            driver.readMemoryArray(address, read.data(), length);
            EXPECT_EQ(read, bytesAt(chip, address, length));
        }
    }

    SpiMaster eepromMaster{*eeprom};
    SpiMaster flashMaster{*flash};
};

TEST_F(ChipDriver, EepromIsWrittenPageByPageOnEitherBus)
{
    const Driver drivers[] = {eepromOnSerialBus(),
                              Driver(repository().createHwXircorX25xxOnSpi(&eepromMaster, HwESpiDevice{0}, 16))};
    for (const Driver& driver : drivers) {
        eeprom->load(286, Bytes(40));
        eeprom->clearLogs();
        expectRoundTrip(*driver, *eeprom, 286, 40);
        EXPECT_THAT(eeprom->pageWrites(), ElementsAre(Page{286, 2}, Page{288, 32}, Page{320, 6}));

        driver->writeStatusRegister(0x0C);
        driver->setWriteProtection(HwEEepromBlockProtection::None);
        EXPECT_EQ(driver->readStatusRegister(), 0x0C);
        driver->writeStatusRegister(0);
    }
    EXPECT_EQ(takeErrors(), "");
}

TEST_F(ChipDriver, FlashIsWrittenAndErasedOnEitherBus)
{
    const Driver drivers[] = {flashOnSerialBus(), flashOnSpi()};
    for (const Driver& driver : drivers) {
        flash->clearLogs();
        expectRoundTrip(*driver, *flash, 0x10040, 300);
        EXPECT_THAT(flash->pageWrites(), ElementsAre(Page{0x10040, 64}, Page{0x10080, 128}, Page{0x10100, 108}));

        driver->sectorErase(0x10000);
        EXPECT_THAT(flash->erasedSectors(), ElementsAre(1));
        driver->bulkErase();
        EXPECT_EQ(flash->erasedSectors().size(), 17u);
    }
    EXPECT_EQ(takeErrors(), "");
}

TEST_F(ChipDriver, FlashOnAnSpiDeviceIsWrittenWithinItsPages)
{
    HwEepromM25P80 driver(&repository(), &flashMaster);
    expectRoundTrip(driver, *flash, 0x20040, 300);
    driver.sectorErase(0x20040);
    EXPECT_THAT(flash->erasedSectors(), ElementsAre(2));
}

TEST_F(ChipDriver, WriteThatDoesNotWaitIsFinishedBeforeTheNextAccess)
{
    struct Case
    {
        Driver driver;
        Chip& chip;
        std::uint32_t address; ///< where 40 bytes run into the next page
    };
    const Case cases[] = {
        {eepromOnSerialBus(), *eeprom, 286},
        {Driver(repository().createHwXircorX25xxOnSpi(&eepromMaster, HwESpiDevice{0}, 16)), *eeprom, 350},
        {flashOnSerialBus(), *flash, 0x100F0},
        {flashOnSpi(), *flash, 0x101F0},
        {std::make_unique<HwEepromM25P80>(&repository(), &flashMaster), *flash, 0x102F0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.address);
        Bytes pattern(40);
        std::iota(pattern.begin(), pattern.end(), static_cast<std::uint8_t>(test.address));
        test.driver->writeMemoryArray(test.address, pattern.data(), 40, false);
        Bytes read(40);
        test.driver->readMemoryArray(test.address, read.data(), 40);
        EXPECT_EQ(read, pattern);

        test.driver->writeMemoryArray(test.address, pattern.data(), 1, false);
        test.driver->sectorErase(test.address);
        EXPECT_EQ(bytesAt(test.chip, test.address, 40), &test.chip == flash.get() ? Bytes(40, 0xFF) : pattern);
    }
    EXPECT_EQ(takeErrors(), "");
}

TEST_F(ChipDriver, SerialBusTransfersHaveTheChipsFormat)
{
    const Driver driver = flashOnSerialBus();
    board.clearLogs();
    std::uint8_t buffer[28];
    driver->readMemoryArray(0x012345, buffer, sizeof(buffer));

    // The status comes first, to know that no write is still going on.
    const auto transfers = board.serialBus().transfers();
    ASSERT_EQ(transfers.size(), 3u);
    EXPECT_THAT(transfers[0].words, ElementsAre(0x0500));
    EXPECT_EQ(transfers[1].words.size(), 16u);
    EXPECT_THAT(transfers[2].words, ElementsAre(0x0301, 0x2360, 0));

    board.clearLogs();
    driver->sectorErase(0x030000);
    const auto erase = board.serialBus().transfers().at(2);
    EXPECT_TRUE(erase.byteMode);
    EXPECT_THAT(erase.words, ElementsAre(0xD800, 0x0300, 0, 0));
}

TEST_F(ChipDriver, ByteModeOfOneThreadDoesNotReachTheTransfersOfAnother)
{
    const Bytes expected = identImage("MWIF");
    flash->load(0, expected);
    const Driver reader = flashOnSerialBus();
    auto writing = std::async(std::launch::async, [writer = eepromOnSerialBus()] {
        const Bytes zeros(2048);
        for (int i = 0; i < 5; ++i)
            writer->writeMemoryArray(0, zeros.data(), 2048, true);
    });

    do {
        Bytes read(expected.size());
        reader->readMemoryArray(0, read.data(), static_cast<std::uint32_t>(read.size()));
        ASSERT_EQ(read, expected);
    } while (writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
}

TEST_F(ChipDriver, StuckFlashEndsInATimeout)
{
    flash->setStuck(true);
    flashOnSpi()->sectorErase(0);

    const std::string errors = takeErrors();
    EXPECT_THAT(errors, testing::HasSubstr("setWriteEnableLatch()"));
    EXPECT_THAT(errors, testing::HasSubstr("waiting for finishing the last write request on the spi eeprom."));
}

TEST_F(ChipDriver, SimulatedFlashIsNotWaitedFor)
{
    stopLayer();
    startLayer({{"Simulation", "SimulationMode", "On"}});
    flashOnSerialBus()->sectorErase(0);

    EXPECT_EQ(takeErrors(), "");
    EXPECT_TRUE(flash->erasedSectors().empty());
}

TEST_F(ChipDriver, MotherboardStoreOnSpiIsAFlashWhenItsIdentitySaysSo)
{
    EXPECT_FALSE(Store(repository().createHwVariantEepromOnSpi(HwESpiDevice::Motherboard))->hasDatablock(2));
    stopLayer();

    struct RepositoryWithSpi : HwRepositoryImplementationPEL
    {
        HwSpiController* getSpiController(unsigned, unsigned) override { return controller; }
        HwSpiController* controller = nullptr;
    } withSpi;
    withSpi.controller = &flashMaster;
    for (const std::uint32_t size : {2048, 0x100000}) {
        flash->load(0, identImage("MBRD", size));
        const Store store(withSpi.createHwVariantEepromOnSpi(HwESpiDevice::Motherboard));
        EXPECT_TRUE(store->hasDatablock(2));
        EXPECT_EQ(store->isFlash(), size == 0x100000);
    }
}

} // namespace
} // namespace VqTolm
