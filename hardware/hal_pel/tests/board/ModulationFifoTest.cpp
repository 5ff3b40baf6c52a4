/*
 * Checks register access to the modulation slots through the FIFO, both by the plain channel and
 * by the register interface built for a slot. The virtual FIFO shows the words that were sent, and
 * values planted in it answer the reads. Channels are made anew for a slot whenever a test needs
 * one, yet they exclude each other across threads, which the two threaded tests rely on. The
 * remaining tests cover a board that does not respond and a layer without a board.
 */
#include "support/BoardFixture.h"

#include <hal_common/modulation/IHwModFifoBase.h>
#include <hal_common/modulation/IHwModint.h>
#include <hal_common/repository/HalErrors.h>

#include <thread>

namespace VqTolm {
namespace {

using namespace Testing;
using Bench::SlotWrite;
using testing::ElementsAre;
using testing::IsEmpty;

class ModulationFifo : public BoardFixture
{
protected:
    static auto channel(std::uint16_t slot)
    {
        return std::unique_ptr<IHwModFifoBase>(repository().createHwModFifo(slot));
    }
    static auto registers(std::uint16_t slot) { return std::unique_ptr<IHwModint>(repository().createHwModint(slot)); }
};

TEST_F(ModulationFifo, WritesDelaysAndReadsBecomeTheirWords)
{
    startOnBoard();
    const auto fifo = channel(2);
    const std::uint16_t block[] = {0xAAAA, 0xBBBB};
    EXPECT_FALSE(fifo->selectSlot(8, 0));
    // A word holds the slot, half the register address and 16 bits of data: slot 2, address 0x20
    // and 0x12 give 0xC2100012. A write without an address is a delay, capped at 0xFFFFF. The
    // block of 3 bytes is rounded up to two words, and after address 510 it wraps to 0. The
    // refused selectSlot() left slot 2 selected.
    EXPECT_TRUE(fifo->Write(0x20, 0x12) && fifo->Write(5) && fifo->Write(0x200000) && fifo->WriteBlock(510, block, 3));
    EXPECT_THAT(board.fifo().words(), ElementsAre(0xC2100012, 0xC8000005, 0xC80FFFFF, 0xC2FFAAAA, 0xC200BBBB));

    board.fifo().setValue(3, 0x24, 0x1234);
    board.fifo().setValue(3, 0x26, 0x5678);
    std::uint16_t cells[2] = {};
    EXPECT_TRUE(fifo->selectSlot(3, 3) && fifo->ReadBlock(0x24, cells, 3));
    EXPECT_THAT(cells, ElementsAre(0x1234, 0x5678));
    // Each byte address gets its own request, so two 16-bit cells take four of them.
    EXPECT_THAT(board.registers().writesTo(0x1018), ElementsAre(0xF624, 0xF625, 0xF626, 0xF627));
    EXPECT_THAT(desktop.boxes(), IsEmpty());

    // The direct write still succeeds; the message box is the one sign that the lock was not held.
    EXPECT_TRUE(fifo->WriteDirect(1, 1));
    ASSERT_EQ(desktop.boxes().size(), 1u) << "the only channel was used without its lock";
    EXPECT_EQ(desktop.boxes()[0].title, "Using FIFO");
}

TEST_F(ModulationFifo, A32BitRegisterIsTwoWithTheLowHalfFirst)
{
    startOnBoard();
    const auto slot3 = registers(3);
    const std::uint32_t written = 0x12345678;
    const std::uint16_t word = 9;
    std::uint32_t read = 0;
    // Address 0x204 wraps at 0x200 to register 4. The direct read counts in 16-bit words, so its
    // 150 is the byte address 300 written first.
    EXPECT_TRUE(slot3->writeReg(300, &written) && slot3->writeReg(0x204, &word) && slot3->readRegDirect(150, &read));
    EXPECT_THAT(board.fifo().writes(),
                ElementsAre(SlotWrite{3, 300, 0x5678}, SlotWrite{3, 302, 0x1234}, SlotWrite{3, 4, 9}));
    EXPECT_EQ(read, written);
    EXPECT_EQ(slot3->getError(), 0);
}

TEST_F(ModulationFifo, AccessesFailWhileTheBoardIsUnbootedStuckOrGone)
{
    startOnBoard();
    board.fifo().setBooted(false);
    const auto slot3 = registers(3);
    std::uint32_t value = 77;
    EXPECT_FALSE(slot3->writeReg(0, &value));
    EXPECT_EQ(slot3->getError(), HalError::fpgaBootFailed);

    board.fifo().setBooted(true);
    registers(1);
    board.fifo().setStuck(true);
    // The read is tried because the write returns false, so both have to fail for this to hold.
    // The value must keep its 77.
    EXPECT_FALSE(slot3->writeReg(0, &value) || slot3->readReg(0, &value));
    EXPECT_EQ(slot3->getError(), HalError::timeout);
    EXPECT_EQ(value, 77u);
    EXPECT_THAT(board.fifo().words(), IsEmpty());

    board.fifo().setStuck(false);
    board.registers().stick(0x1014, 0x800);
    EXPECT_TRUE(slot3->writeReg(0, &value)) << "ready, though never empty";

    // The slot's object outlives the layer's exit and has to fail cleanly afterwards.
    repository().exitIfc();
    EXPECT_FALSE(slot3->writeReg(0, &value));
}

TEST_F(ModulationFifo, NoThreadGetsBetweenAReadRequestAndItsData)
{
    startOnBoard();
    std::atomic<int> wrong{0};
    const auto readOften = [&](std::uint16_t slot, std::uint16_t expected) {
        board.fifo().setValue(slot, 40, expected);
        for (int turn = 0; turn < 1500; ++turn) {
            std::uint16_t value = 0;
            // Every turn builds a new channel, so the lock cannot belong to the channel object. If
            // another thread's request got in between, the value of the wrong slot would come
            // back.
            wrong += !channel(slot)->Read(40, &value) || value != expected;
        }
    };
    std::thread other(readOften, 1, 0x1122);
    readOften(2, 0x3344);
    other.join();
    EXPECT_EQ(wrong, 0);
}

TEST_F(ModulationFifo, TheEternalLockLastsUntilItIsUnset)
{
    startOnBoard();
    const auto holder = registers(3);
    const auto waiting = channel(1);
    holder->setEternalLock();
    // This write has to wait until the holder lets go, so joining the thread before
    // unsetEternalLock() would hang.
    std::thread other([&] { waiting->Write(0, 1); });
    for (std::uint16_t turn = 0; turn < 200; ++turn) {
        holder->writeReg(0, &turn);
        std::this_thread::yield();
    }
    holder->unsetEternalLock();
    other.join();
    // Had the other thread got in earlier, one of the holder's writes to slot 3 would be last.
    EXPECT_EQ(board.fifo().writes().back(), (SlotWrite{1, 0, 1}));
}

TEST_F(ModulationFifo, SimulatedRegistersSucceedThoughTheChannelDoesNot)
{
    startLayer();
    std::uint16_t word = 5;
    std::uint32_t doubleWord = 5;
    EXPECT_TRUE(registers(3)->writeReg(0, &word) && registers(3)->readReg(0, &word) &&
                registers(3)->readReg(0, &doubleWord));
    // Both variables started at 5, so the sum shows that the simulated reads really stored zeros.
    EXPECT_EQ(word + doubleWord, 0u);
    EXPECT_FALSE(channel(3)->Write(0, 1));
}

} // namespace
} // namespace VqTolm
