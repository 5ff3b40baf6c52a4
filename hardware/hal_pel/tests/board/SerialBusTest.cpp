/*
 * Checks the serial bus controller against a virtual board by the words it writes to the transmit
 * register at 0x800. A transfer is a word with the clock and the word count, a word with the bus
 * slot and sub-address, and then the data. The fixture starts the board and sets the initial
 * clock, and each test takes the words sent since it last looked. Further tests cover refused
 * arguments, a stuck master, the locks, the limits of the virtual board's logs and a simulated
 * bus.
 */
#include "support/BoardFixture.h"

#include "board/HwSerialBusPEL.h"

#include <hal_common/board/HwDriverInterface.h>
#include <hal_common/repository/HalErrors.h>

#include <thread>

namespace VqTolm {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Words = std::vector<std::uint16_t>;

/// Answers every word with that word plus one.
class Incrementer : public Bench::SerialBusDevice
{
    Words exchange(const Bench::SerialTransfer& transfer) override
    {
        Words answer = transfer.words;
        for (std::uint16_t& word : answer)
            ++word;
        return answer;
    }
};

class SerialBus : public BoardFixture
{
protected:
    SerialBus() : bus(dynamic_cast<HwSerialBusPEL&>(*startOnBoard().getSerialBusController(0)))
    {
        bus.setSerialBusClock(HwESerialBusClock::Initial, 0);
    }

    std::vector<std::uint32_t> takeSent()
    {
        const auto words = board.registers().writesTo(0x800);
        // This empties all logs of the board, so anything else that a test wants from them has to
        // be read before.
        board.clearLogs();
        return words;
    }

    static constexpr HwESerialBusDevice direct{329};
    HwSerialBusPEL& bus;
};

TEST_F(SerialBus, DevicesAreWrittenLastWordFirstAndEepromsFirstWordFirst)
{
    HwSBoardRecord& record = repository().getBoardRecordTable()[104];
    // Devices such as 104 get their bus slot from the board record table, so the slot set here
    // shows up as the 8 in 0x847.
    record.busSlot = 8;
    record.word1 = 353;
    const std::uint16_t data[] = {0x1111, 0x2222, 0x3333};

    // The length is in bytes and is rounded up: 5 bytes are 3 words, the 3 in 0x203.
    EXPECT_EQ(bus.writeSerialBusDevice(HwESerialBusDevice{104}, 7, data, 5), 0);
    EXPECT_THAT(takeSent(), ElementsAre(0x203, 0x847, 0x3333, 0x2222, 0x1111));

    bus.setByteMode(HwESwitchMode::On, 0);
    EXPECT_EQ(bus.writeEeprom(direct, data, 4, HwESerialBusSubDevice::Eeprom1), 0);
    // Byte mode adds 0x400 to the first word, which is 0x302 for EEPROM access otherwise.
    EXPECT_THAT(takeSent(), ElementsAre(0x702, 0x246, 0x1111, 0x2222));
}

TEST_F(SerialBus, ReadsKeepTheOrderOfTheirWrites)
{
    for (const unsigned subAddress : {1, 7})
        board.serialBus().attach(329, subAddress, std::make_shared<Incrementer>());
    const std::uint16_t transmit[] = {10, 20};
    std::uint16_t received[2] = {};

    EXPECT_EQ(bus.readFromSerialBus(direct, 7, received, 4, transmit), 0);
    // The words go out last first, and the answers are turned round again, so received[0] belongs
    // to transmit[0]. A read is marked by 0x8000 in the second word.
    EXPECT_THAT(takeSent(), ElementsAre(0x202, 0x8247, 20, 10));
    EXPECT_THAT(received, ElementsAre(11, 21));

    // Without transmit data zeros are sent, and the incrementer turns them into ones. The 3 bytes
    // fill both words.
    EXPECT_EQ(bus.readEeprom(direct, received, 3, nullptr, HwESerialBusSubDevice::Eeprom2), 0);
    EXPECT_THAT(takeSent(), ElementsAre(0x302, 0x8247, 0, 0));
    EXPECT_THAT(received, ElementsAre(1, 1));

    unsigned value = 0;
    EXPECT_EQ(bus.readInterruptRegister(direct, &value, 0xA0), 0);
    // The argument 0xA0 is sent as 0xA000, and the answers 0x0001 and 0xA001 are joined to
    // 0x0001A001. Shifted by 12 that is 0x1A. A second transfer then writes zeros to the same
    // sub-address.
    EXPECT_EQ(value, 0x0001A001u >> 12);
    EXPECT_THAT(takeSent(), ElementsAre(0x302, 0x8241, 0, 0xA000, 0x302, 0x241, 0, 0));
}

TEST_F(SerialBus, ARegisteredStructureIsSentAsItIsAtTheTime)
{
    std::uint16_t words[] = {1, 2};
    // The controller keeps the pointer and not a copy, so the array has to live until the last
    // transfer from it. The length is in words here.
    EXPECT_EQ(bus.initializeController(direct, 3, words, 2), 0);
    words[0] = 9;
    EXPECT_EQ(bus.write2SerialBus(direct, 3), 0);
    EXPECT_THAT(takeSent(), ElementsAre(0x202, 0x243, 2, 9));
    EXPECT_EQ(bus.write2SerialBus(direct, 4), HalError::serialBusNotInitialized);
}

TEST_F(SerialBus, WhatCannotBeSentIsRefusedBeforeTheFirstWord)
{
    // 241 words are one more than a transfer can carry, and enough to back the 481 bytes asked for
    // below.
    Words data(241);
    repository().getBoardRecordTable()[99].busSlot = noSerialBusSlot;
    for (const int device : {-1, 99, 312, 319, 384}) {
        EXPECT_EQ(bus.initializeController(HwESerialBusDevice{device}, 0, data.data(), 1), 60016) << device;
        EXPECT_EQ(bus.write2SerialBus(HwESerialBusDevice{device}, 0), 60016) << device;
    }
    EXPECT_EQ(bus.writeSerialBusDevice(HwESerialBusDevice{315}, 0, data.data(), 2), 60016);
    EXPECT_EQ(bus.writeSerialBusDevice(direct, 64, data.data(), 2), 60016);
    EXPECT_EQ(bus.initializeController(direct, 64, data.data(), 1), 60016);
    EXPECT_EQ(bus.initializeController(direct, 0, data.data(), 241), 60015);
    EXPECT_EQ(bus.write2SerialBus(direct, 64), 60016);
    EXPECT_EQ(bus.writeSerialBusDevice(direct, 0, data.data(), 481), 60015);
    EXPECT_EQ(bus.readEeprom(direct, data.data(), 33, nullptr, HwESerialBusSubDevice::Eeprom0), 60015);
    // An unknown sub-device is no error: the call returns 0 and sends nothing.
    EXPECT_EQ(bus.readEeprom(direct, data.data(), 2, nullptr, HwESerialBusSubDevice{3}), 0);
    EXPECT_THAT(takeSent(), IsEmpty());

    EXPECT_EQ(bus.writeSerialBusDevice(direct, 0, data.data(), 480), 0);
    // 480 bytes are 240 data words, plus the two words that open the transfer.
    EXPECT_EQ(takeSent().size(), 242u);
}

TEST_F(SerialBus, AStuckMasterTimesOut)
{
    board.serialBus().setStuck(true);
    std::uint16_t word = 0;
    EXPECT_EQ(bus.writeSerialBusDevice(direct, 0, &word, 2), HalError::timeout);
    EXPECT_THAT(takeErrors(), HasSubstr("no room"));
    // Emptying the logs here also makes sure that the writes to 0xFF4 checked below come from the
    // EEPROM read.
    EXPECT_THAT(takeSent(), IsEmpty());

    bus.readEeprom(direct, &word, 2, nullptr, HwESerialBusSubDevice::Eeprom0);
    // The text has to match the message letter for letter, its spelling included.
    EXPECT_THAT(takeErrors(), HasSubstr("mehtod pollSerialBusReady()"));
    EXPECT_THAT(board.registers().writesTo(0xFF4), ElementsAre(1, 0));
}

TEST_F(SerialBus, SixteenMegahertzAreReplacedForTheOneTransfer)
{
    bus.setSerialBusClock(HwESerialBusClock::Clock16MHz, 0);
    bus.writeInterruptMaskRegister(direct, 0x5A);
    // The first word carries 0x100 here, where the initial clock gives 0x200. The mask 0x5A goes
    // into the upper byte of the last word.
    EXPECT_THAT(takeSent(), ElementsAre(0x102, 0x241, 0, 0x5A00));
    EXPECT_EQ(desktop.boxes().size(), 1u);
    EXPECT_EQ(bus.getSerialBusClock(0), HwESerialBusClock::Clock16MHz);
}

TEST_F(SerialBus, WhileAListRunsTheOutermostLockMasksTheInterrupts)
{
    board.registers().setValue(0x14, 0x300);
    repository().getHwDriverInstance(0)->listModeStart(0);
    {
        const HwSerialBusLock lock(bus);
        // This transfer takes the lock a second time. Releasing that inner lock must not restore
        // the interrupts yet, as the next line checks.
        bus.writeInterruptMaskRegister(direct, 0);
        EXPECT_EQ(board.registers().value(0x14), 0u);
        // Enabling an interrupt while they are masked writes nothing at once. It is added to the
        // saved mask, so 0x300 comes back as 0x301 when the outer lock ends.
        board.interrupts().setEnabled(1, true);
    }
    repository().getHwDriverInstance(0)->listModeStop(0);
    // With the list stopped, a transfer leaves the interrupt mask alone, so no third write
    // appears.
    bus.writeInterruptMaskRegister(direct, 0);
    EXPECT_THAT(board.registers().writesTo(0x14), ElementsAre(0, 0x301));
}

TEST_F(SerialBus, TheEternalLockKeepsOtherThreadsOff)
{
    bus.setEternalLock();
    std::thread other([this] { bus.writeInterruptMaskRegister(direct, 2); });
    for (int transfer = 0; transfer < 200; ++transfer) {
        bus.writeInterruptMaskRegister(direct, 1);
        // The plain unlock must not release an eternal lock; otherwise the other thread could send
        // in the middle of the loop.
        bus.unlockSerialBus();
        std::this_thread::yield();
    }
    bus.unsetEternalLock();
    other.join();
    EXPECT_THAT(board.serialBus().transfers().back().words, ElementsAre(0, 0x200));
    bus.setEternalLock(); // The layer's exit has to cope with it.
}

TEST_F(SerialBus, TheBoardsLogsStopAtTheirCapacityAndThenRefuseToBeReadUntilCleared)
{
    using Bench::VirtualSerialBus;
    constexpr std::size_t capacity = Bench::BoundedLog<Bench::RegisterWrite>::capacity;
    Bench::VirtualRegisters& registers = board.registers();
    board.clearLogs();
    for (std::uint32_t value = 0; value < capacity; ++value)
        registers.store(0x100, 4, value);
    ASSERT_EQ(registers.writesTo(0x100).size(), capacity);
    EXPECT_EQ(registers.writes().back(), (Bench::RegisterWrite{0x100, capacity - 1}));
    registers.store(0x100, 4, 0);
    EXPECT_THROW(registers.writes(), std::length_error);
    EXPECT_THROW(registers.writesTo(0x100), std::length_error);
    // Nothing was written to the FIFO, but its writes cannot be read either once the register log
    // has overflowed.
    EXPECT_THROW(board.fifo().writes(), std::length_error);

    // A transfer without words to an empty position, over and over.
    for (std::size_t transfer = 0; transfer <= capacity; ++transfer) {
        registers.store(VirtualSerialBus::transmitRegister, 4, 0x200);
        registers.store(VirtualSerialBus::transmitRegister, 4, 0x241);
    }
    EXPECT_THROW(board.serialBus().transfers(), std::length_error);

    board.clearLogs();
    bus.writeInterruptMaskRegister(direct, 0x5A);
    EXPECT_EQ(board.serialBus().transfers().size(), 1u);
    EXPECT_THAT(takeSent(), ElementsAre(0x202, 0x241, 0, 0x5A00));
}

using SimulatedSerialBus = HalFixture;

TEST_F(SimulatedSerialBus, EepromsReadAsZerosAndDevicesAreNotRead)
{
    HwSerialBusInterface& bus = *startLayer().getSerialBusController(0);
    std::uint16_t word = 7;
    EXPECT_EQ(bus.readFromSerialBus(HwESerialBusDevice::FirstDirect, 0, &word, 2, nullptr), 0);
    // The device read reports success but leaves the 7 in place, whereas the EEPROM read below
    // stores a zero.
    EXPECT_EQ(word, 7);
    EXPECT_EQ(bus.readEeprom(HwESerialBusDevice::FirstDirect, &word, 2, nullptr, HwESerialBusSubDevice::Eeprom0), 0);
    EXPECT_EQ(word, 0);
    EXPECT_EQ(takeErrors(), "");
}

} // namespace
} // namespace VqTolm
