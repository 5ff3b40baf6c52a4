/*
 * Runs the EEPROM and flash drivers against simulated chips, over the serial bus and over SPI, and
 * checks both the bytes that end up in the chip and the instructions that got them there.
 * SpiMaster stands in for the SPI hardware and logs instructions, while the board logs the
 * serial-bus transfers. Several drivers often share one chip, so contents, logs and a write still
 * in progress carry over from one to the next unless a test resets them. Much of the checking
 * concerns when a driver must poll the status: after a write that did not wait, and after a poll
 * that timed out.
 */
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
    // Each lock a driver takes must have been released by the time the fixture goes.
    ~SpiMaster() override { EXPECT_EQ(m_locks, 0); }

    std::uint8_t readByte() override { return m_byte; }
    void setClockFrequency(HwEEepromClock) override {}
    void writeByte(std::uint8_t value) override { m_byte = value; }
    void lock() override { ++m_locks; }
    void unlock() override { --m_locks; }
    std::uint32_t getTransferBufferSize() override { return 104; }
    // Splits long reads: 120 bytes go out as 50, 50 and 20, each with its own read instruction.
    std::uint32_t getMaxReadSize() override { return 50; }
    void write(const std::uint8_t* bytes, std::uint32_t count) override { transfer(bytes, count, nullptr, 0); }

    void setChipSelect(HwESpiDevice) override
    {
        // The first byte shifted after this is the instruction, which shiftByte() logs once per
        // selection.
        m_selected = true;
        m_instructionNext = true;
    }

    void shiftByte() override
    {
        if (m_selected && std::exchange(m_instructionNext, false))
            note(m_byte);
        // One register serves both directions: the byte set by writeByte() goes out and the chip's
        // answer replaces it for readByte(). With no chip selected the answer is 0.
        m_byte = m_selected ? m_chip.shift(m_byte) : 0;
    }

    void resetChipSelect() override
    {
        m_selected = false;
        m_chip.deselect();
    }

    void transfer(const std::uint8_t* transmit, std::uint32_t transmitCount, std::uint8_t* receive,
                  std::uint32_t receiveCount) override
    {
        // Needs at least one byte to send, as the first one is the instruction.
        note(transmit[0]);
        Bytes answer(transmitCount);
        std::transform(transmit, transmit + transmitCount, answer.begin(),
                       [this](std::uint8_t value) { return m_chip.shift(value); });
        m_chip.deselect();
        // The answer is as long as what was sent, and only its tail is wanted. With 54 bytes sent
        // and 50 to receive, the first four, clocked in during instruction and address, are
        // dropped. So receiveCount must not exceed transmitCount.
        std::copy(answer.end() - receiveCount, answer.end(), receive);
    }

    static constexpr std::uint8_t statusRead = 0x05;
    /// The instruction of each transaction, on either path.
    Bytes instructions;

private:
    // Two polls with no other instruction between them also merge into one entry, so a test can
    // tell polls apart only by what lies between them.
    void note(std::uint8_t instruction)
    {
        // A poll is one entry, however many status reads it takes.
        if (instruction != statusRead || instructions.empty() || instructions.back() != statusRead)
            instructions.push_back(instruction);
    }

    VirtualMemoryChip& m_chip;
    std::uint8_t m_byte = 0;
    bool m_selected = false;
    bool m_instructionNext = false;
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
        // The first value depends on the address and on the page writes logged so far, and wraps
        // at 256: address 286 with an empty log starts at 30.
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
    // Both drivers work on the same chip, one after the other.
    const Driver drivers[] = {eepromOnSerialBus(),
                              Driver(repository().createHwXircorX25xxOnSpi(&eepromMaster, HwESpiDevice{0}, 16))};
    for (const Driver& driver : drivers) {
        // Zeros wipe out what the previous driver wrote, so that the second one cannot pass on the
        // first one's data. The cleared log leaves only its own page writes to compare.
        eeprom->load(286, Bytes(40));
        eeprom->clearLogs();
        expectRoundTrip(*driver, *eeprom, 286, 40);
        // A write stops at each multiple of 32: 286 + 2 = 288, 288 + 32 = 320, and the last 6
        // bytes make up the 40.
        EXPECT_THAT(eeprom->pageWrites(), ElementsAre(Page{286, 2}, Page{288, 32}, Page{320, 6}));

        driver->writeStatusRegister(0x0C);
        driver->setWriteProtection(HwEEepromBlockProtection::None);
        EXPECT_EQ(driver->readStatusRegister(), 0x0C);
        // The register belongs to the chip and would otherwise still hold 0x0C when the next
        // driver writes.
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
        // Here the pieces end at multiples of 128: 64 bytes reach 0x10080, 128 reach 0x10100, and
        // 108 are left of the 300.
        EXPECT_THAT(flash->pageWrites(), ElementsAre(Page{0x10040, 64}, Page{0x10080, 128}, Page{0x10100, 108}));

        driver->sectorErase(0x10000);
        EXPECT_THAT(flash->erasedSectors(), ElementsAre(1));
        driver->bulkErase();
        // The log still holds the single sector erased above, and the bulk erase adds the chip's
        // 16.
        EXPECT_EQ(flash->erasedSectors().size(), 17u);
    }
    EXPECT_EQ(takeErrors(), "");
}

TEST_F(ChipDriver, FlashOnAnSpiDeviceIsWrittenWithinItsPages)
{
    HwEepromM25P80 driver(&repository(), &flashMaster);
    expectRoundTrip(driver, *flash, 0x20040, 300);
    // An address inside a sector erases the whole sector: 0x20040 lies in sector 2.
    driver.sectorErase(0x20040);
    EXPECT_THAT(flash->erasedSectors(), ElementsAre(2));
}

TEST_F(ChipDriver, FlashOnAnSpiDeviceWaitsOnlyForAWriteThatDidNot)
{
    HwEepromM25P80 driver(&repository(), &flashMaster);
    Bytes bytes(120);
    // Nothing has written the chip, so even a new driver reads at once.
    driver.readMemoryArray(0x30000, bytes.data(), 120);
    driver.readMemoryArray(0x30000, bytes.data(), 120);
    // Two reads of three instructions each, with no status poll 05 among them.
    EXPECT_THAT(flashMaster.instructions, ElementsAre(0x03, 0x03, 0x03, 0x03, 0x03, 0x03));

    flashMaster.instructions.clear();
    driver.writeMemoryArray(0x30000, bytes.data(), 10, true);
    driver.writeMemoryArray(0x30100, bytes.data(), 10, false);
    // The write before this one did not wait, so its poll comes at the start of this write. That
    // gives 06 02 05 for the first write, 06 02 for the second and 05 06 02 for the third.
    driver.writeMemoryArray(0x30200, bytes.data(), 10, false);
    // A new driver waits for what the other one left going on, and the other one then knows the chip idle.
    HwEepromM25P80 next(&repository(), &flashMaster);
    next.readMemoryArray(0x30000, bytes.data(), 10);
    next.readMemoryArray(0x30000, bytes.data(), 10);
    driver.readMemoryArray(0x30000, bytes.data(), 10);
    // Write enable 06, write 02, status poll 05, read 03.
    EXPECT_THAT(flashMaster.instructions,
                ElementsAre(0x06, 0x02, 0x05, 0x06, 0x02, 0x05, 0x06, 0x02, 0x05, 0x03, 0x03, 0x03));
}

TEST_F(ChipDriver, WriteThatDoesNotWaitIsFinishedBeforeTheNextAccess)
{
    struct Case
    {
        Driver driver;
        Chip& chip;
        std::uint32_t address; ///< where 40 bytes run into the next page
    };
    // Each range crosses a page end, as 286 does at 288 and 0x100F0 at 0x10100, so the second page
    // write has to wait for the first even within one call. The ranges on one chip do not overlap.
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

        // Rewrites the first byte with the same value, just to leave a write going on when the
        // erase arrives. The flash must then read 0xFF throughout, while on the EEPROM
        // sectorErase() leaves the data as it is.
        test.driver->writeMemoryArray(test.address, pattern.data(), 1, false);
        test.driver->sectorErase(test.address);
        EXPECT_EQ(bytesAt(test.chip, test.address, 40), &test.chip == flash.get() ? Bytes(40, 0xFF) : pattern);
    }
    EXPECT_EQ(takeErrors(), "");
}

TEST_F(ChipDriver, SerialBusTransfersHaveTheChipsFormat)
{
    // The EEPROM shows the wait for a write, as the flash on this bus waits for every write at once.
    std::uint8_t buffer[28];
    // Hides the fixture's chip of the same name: in this test eeprom is the driver.
    const Driver eeprom = eepromOnSerialBus();
    const auto expectRead = [&](HwEepromBaseDevice& driver, const char* when, bool polled) {
        SCOPED_TRACE(when);
        board.clearLogs();
        driver.readMemoryArray(0x0123, buffer, 1);
        const auto transfers = board.serialBus().transfers();
        ASSERT_FALSE(transfers.empty());
        // Without a poll the read is the one and only transfer. With one, all transfers before the
        // last must be status reads.
        EXPECT_EQ(transfers.size() > 1, polled);
        for (std::size_t i = 0; i + 1 < transfers.size(); ++i)
            EXPECT_THAT(transfers[i].words, ElementsAre(0x0500));
        // Instruction 03 and the 16-bit address 0123, then a zero byte during which the chip
        // answers.
        EXPECT_THAT(transfers.back().words, ElementsAre(0x0301, 0x2300));
    };
    expectRead(*eeprom, "by a new driver of a chip that nothing wrote", false);
    expectRead(*eeprom, "after a read", false);
    eeprom->writeMemoryArray(0x0120, buffer, 2, false);
    expectRead(*eeprom, "after a write that did not wait", true);
    expectRead(*eeprom, "after the chip was found idle", false);
    eeprom->writeMemoryArray(0x0120, buffer, 2, false);
    expectRead(*eepromOnSerialBus(), "by a new driver after another one's write that did not wait", true);
    expectRead(*eeprom, "by the other one after the new one found the chip idle", false);

    // The flash is another chip, which the EEPROM's write does not hold up.
    eeprom->writeMemoryArray(0x0120, buffer, 2, false);
    const Driver driver = flashOnSerialBus();
    board.clearLogs();
    driver->readMemoryArray(0x012345, buffer, sizeof(buffer));
    const auto transfers = board.serialBus().transfers();
    // Exactly two transfers also means that no status poll came first.
    ASSERT_EQ(transfers.size(), 2u);
    std::vector<std::uint16_t> first(16);
    first[0] = 0x0301;
    first[1] = 0x2345;
    EXPECT_EQ(transfers[0].words, first);
    // The first transfer yields 27 bytes, so the last of the 28 is read from 0x012345 + 27 =
    // 0x012360.
    EXPECT_THAT(transfers[1].words, ElementsAre(0x0301, 0x2360, 0));

    board.clearLogs();
    driver->sectorErase(0x030000);
    const auto erase = board.serialBus().transfers().at(2);
    EXPECT_TRUE(erase.byteMode);
    // In byte mode each word carries one byte in its upper half: instruction D8, then the address
    // 03 00 00.
    EXPECT_THAT(erase.words, ElementsAre(0xD800, 0x0300, 0, 0));
}

TEST_F(ChipDriver, ByteModeOfOneThreadDoesNotReachTheTransfersOfAnother)
{
    const Bytes expected = identImage("MWIF");
    flash->load(0, expected);
    const Driver reader = flashOnSerialBus();
    // The driver is created on this thread and then moved into the task. The future of std::async
    // waits in its destructor, so even a failed assertion below does not leave the test before the
    // writer is done.
    auto writing = std::async(std::launch::async, [writer = eepromOnSerialBus()] {
        const Bytes zeros(2048);
        for (int i = 0; i < 5; ++i)
            writer->writeMemoryArray(0, zeros.data(), 2048, true);
    });

    // Reads at least once, and goes on for as long as the other thread is writing.
    do {
        Bytes read(expected.size());
        reader->readMemoryArray(0, read.data(), static_cast<std::uint32_t>(read.size()));
        ASSERT_EQ(read, expected);
    } while (writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
}

TEST_F(ChipDriver, StuckFlashEndsInATimeout)
{
    flash->setStuck(true);
    // The chip never becomes ready, so the erase has to give up by itself, and both the write
    // enable and the wait at the end report it.
    flashOnSpi()->sectorErase(0);

    const std::string errors = takeErrors();
    EXPECT_THAT(errors, testing::HasSubstr("setWriteEnableLatch()"));
    EXPECT_THAT(errors, testing::HasSubstr("waiting for finishing the last write request on the spi eeprom."));
}

TEST_F(ChipDriver, TimeoutIsReportedOnceByEitherChipOnEitherBus)
{
    struct Case
    {
        Driver driver;
        Chip& chip;
    };
    // Every bus interface polls alike; the flash on an SPI device reads its status its own way. A time-out costs
    // many status reads, which a serial bus takes longest over.
    const Case cases[] = {
        {Driver(repository().createHwXircorX25xxOnSpi(&eepromMaster, HwESpiDevice{0}, 16)), *eeprom},
        {flashOnSpi(), *flash},
        {std::make_unique<HwEepromM25P80>(&repository(), &flashMaster), *flash},
    };
    std::uint8_t bytes[4] = {1, 2, 3, 4};
    for (const Case& test : cases) {
        test.driver->writeMemoryArray(0x100, bytes, 4, false);
        test.driver->readMemoryArray(0x100, bytes, 4);
        // A write and read that went well must leave no failure behind, or the check after the
        // stuck write would prove nothing.
        EXPECT_FALSE(test.driver->takeReportedFailure());

        test.chip.setStuck(true);
        test.driver->writeMemoryArray(0x100, bytes, 4, true);
        // Released before the next case, which may use the same chip.
        test.chip.setStuck(false);
        EXPECT_TRUE(test.driver->takeReportedFailure());
        // Asking for the failure also clears it.
        EXPECT_FALSE(test.driver->takeReportedFailure());
    }
    EXPECT_THAT(takeErrors(), testing::HasSubstr("waiting for finishing the last write request on the spi eeprom."));
}

TEST_F(ChipDriver, ReadAfterAPollThatTimedOutWaitsAgain)
{
    struct Case
    {
        Driver driver;
        Chip& chip;
        SpiMaster& master;
    };
    // Only the EEPROM, and the flash on an SPI device, leave a write going on.
    const Case cases[] = {
        {Driver(repository().createHwXircorX25xxOnSpi(&eepromMaster, HwESpiDevice{0}, 16)), *eeprom, eepromMaster},
        {std::make_unique<HwEepromM25P80>(&repository(), &flashMaster), *flash, flashMaster},
    };
    const Bytes pattern = {1, 2, 3, 4};
    for (const Case& test : cases) {
        test.driver->writeMemoryArray(0x100, pattern.data(), 4, false);
        test.chip.setStuck(true);
        // Drops the instructions of the write, so that the log starts with the first read.
        test.master.instructions.clear();
        Bytes read(4);
        test.driver->readMemoryArray(0x100, read.data(), 4);
        EXPECT_TRUE(test.driver->takeReportedFailure());

        test.chip.setStuck(false);
        test.driver->readMemoryArray(0x100, read.data(), 4);
        EXPECT_EQ(read, pattern);
        // The first read polls, times out and reads all the same. The chip must not count as idle
        // after that, so the second read polls again before it reads the pattern.
        EXPECT_THAT(test.master.instructions, ElementsAre(0x05, 0x03, 0x05, 0x03));
    }
    EXPECT_THAT(takeErrors(), testing::HasSubstr("pollWriteInProcess()"));
}

TEST_F(ChipDriver, FlashWriteThatHangsEndsInATimeoutAndTheNextWriteWorks)
{
    const Driver drivers[] = {flashOnSpi(), std::make_unique<HwEepromM25P80>(&repository(), &flashMaster)};
    const Bytes pattern = {1, 2, 3};
    for (const Driver& driver : drivers) {
        // Programming a flash can only clear bits, so the bytes must be erased before each
        // driver's turn.
        flash->load(0x200, Bytes(3, 0xFF));
        flash->fail(Chip::Operation::PageWrite, Chip::Failure::Busy, 0, 1);
        driver->writeMemoryArray(0x200, pattern.data(), 3, true);
        EXPECT_THAT(takeErrors(), testing::HasSubstr("pollWriteInProcess()"));
        // The write that hung stored nothing, so the pattern found after the next write can only
        // come from that one.
        EXPECT_EQ(bytesAt(*flash, 0x200, 3), Bytes(3, 0xFF));

        driver->writeMemoryArray(0x200, pattern.data(), 3, true);
        EXPECT_EQ(takeErrors(), "");
        EXPECT_EQ(bytesAt(*flash, 0x200, 3), pattern);
    }
}

TEST_F(ChipDriver, SimulatedFlashIsNotWaitedFor)
{
    stopLayer();
    // The driver has to be created after this restart, as the simulation mode is a setting of the
    // layer.
    startLayer({{"Simulation", "SimulationMode", "On"}});
    flashOnSerialBus()->sectorErase(0);

    EXPECT_EQ(takeErrors(), "");
    // The erase returned without ever reaching the chip.
    EXPECT_TRUE(flash->erasedSectors().empty());
}

TEST_F(ChipDriver, MotherboardStoreOnSpiIsAFlashWhenItsIdentitySaysSo)
{
    // The plain repository finds no identity block on this bus, which is why the controller is
    // supplied below.
    EXPECT_FALSE(Store(repository().createHwVariantEepromOnSpi(HwESpiDevice::Motherboard))->hasDatablock(2));
    stopLayer();

    struct RepositoryWithSpi : HwRepositoryImplementationPEL
    {
        // Returns the same controller for whatever bus or device is asked for. The fixture owns
        // it, and it outlives this repository.
        HwSpiController* getSpiController(unsigned, unsigned) override { return controller; }
        HwSpiController* controller = nullptr;
    } withSpi;
    withSpi.controller = &flashMaster;
    // The chip is the same simulated flash both times, and only the size in its identity block
    // differs. With 2048 the store must not take it for a flash, with 0x100000 it must.
    for (const std::uint32_t size : {2048, 0x100000}) {
        flash->load(0, identImage("MBRD", size));
        const Store store(withSpi.createHwVariantEepromOnSpi(HwESpiDevice::Motherboard));
        EXPECT_TRUE(store->hasDatablock(2));
        EXPECT_EQ(store->isFlash(), size == 0x100000);
    }
}

} // namespace
} // namespace VqTolm
