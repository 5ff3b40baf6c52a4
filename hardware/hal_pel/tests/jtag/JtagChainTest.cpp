/*
 * Exercises the JTAG controller and the device chains on a simulated TAP that records its state
 * and the scans it receives. A chain has to be created for a bus device before it can read
 * identity codes or be configured; it then clocks the TAP through the controller's registers.
 * Longer transfers use the FIFO, whose status bits must be polled to avoid overfilling it. The
 * Virtex-II identity code read last is shared by the device objects, so one test can influence
 * another unless the layer is stopped.
 */
#include "jtag/JtagFixture.h"

#include <hal_common/jtag/HwJtagDevice.h>

#include <numeric>

namespace VqTolm::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Writes = std::vector<Bench::RegisterWrite>;
using JtagChainTest = JtagFixture;

TEST_F(JtagChainTest, ReadsTheIdCodesThroughTheTap)
{
    startController();
    const TraceRecorder trace;
    const auto chain = interfaceBoardChain();
    ASSERT_EQ(chain->getNumberOfDevices(), 2);

    std::uint32_t idCodes[2] = {};
    EXPECT_EQ(chain->readIdCode(idCodes), 0);

    EXPECT_THAT(idCodes, ElementsAre(0x01428093, 0x05046093));
    // One instruction scan covers both devices, 6 and 8 bits long, and one data scan of 64 bits
    // fetches both codes.
    EXPECT_THAT(board.jtag().scans(), ElementsAre("IR 10010001111111", "DR " + std::string(64, '0')));
    EXPECT_EQ(board.jtag().state(), Chain::TapState::Reset);
    EXPECT_EQ(writesTo(Chain::controlRegister), (Values{0x1A, 0x08, 0x88, 0x08}));
    EXPECT_THAT(trace.text().toStdString(), HasSubstr("readIdCode(): XCF04S Idcode = 0x05046093"));
}

TEST_F(JtagChainTest, ADeviceWithoutAnIdCodeInstructionIsReadAfterItsReset)
{
    startController();
    HwJtagChainBase chain(&repository());
    // This chain has one device. A reset TAP already selects its identity register, so 32 data
    // bits are enough and no instruction scan occurs.
    ASSERT_EQ(chain.createChain(HwESerialBusDevice{320}, ownChain), 0);

    std::uint32_t idCode = 0;
    EXPECT_EQ(chain.readIdCode(&idCode), 0);

    EXPECT_EQ(idCode, Chain::fpgaIdCode);
    EXPECT_THAT(board.jtag().scans(), ElementsAre("DR " + std::string(32, '0')));
}

TEST_F(JtagChainTest, ExistsOnlyForTheInterfaceBoardAndTheFirstBusSlots)
{
    startController();
    HwJtagChainBase chain(&repository());
    std::uint32_t idCode = 0;
    EXPECT_EQ(chain.createChain(BoardSlot::modulationBoard, ownChain), 60014);
    // Bus devices 320 to 343 have a chain, so 319 and 344 lie just outside the range. Until a
    // chain has been created, the other calls return the same error 60014.
    EXPECT_EQ(chain.createChain(HwESerialBusDevice{319}, ownChain), 60014);
    EXPECT_EQ(chain.createChain(HwESerialBusDevice{344}, ownChain), 60014);
    EXPECT_EQ(chain.readIdCode(&idCode), 60014);
    EXPECT_EQ(chain.configure("any.jbc", 0), 60014);

    EXPECT_EQ(chain.createChain(HwESerialBusDevice{343}, ownChain), 0);
    // Once a chain exists, a further createChain() returns 0, even for the number 344 that was
    // refused before.
    EXPECT_EQ(chain.createChain(HwESerialBusDevice{344}, ownChain), 0);
    EXPECT_EQ(chain.configure("any.jbc", 2), 60014);
    EXPECT_THAT(board.registers().writes(), testing::IsEmpty());

    EXPECT_EQ(HwVirtexIIFpga().getDeviceIdCode(), 0x01028093u);
    // With TDO held high each bit reads as 1. The value is kept outside the chain: a temporary
    // copy of the chain reads it and a new device object returns it.
    board.registers().stick(Chain::statusRegister, 1);
    EXPECT_EQ(HwJtagChainBase(chain).readIdCode(&idCode), 0);
    EXPECT_EQ(HwVirtexIIFpga().getDeviceIdCode(), 0xFFFFFFFFu);
}

TEST_F(JtagChainTest, TheVirtexIIIdCodeReadLastIsForgottenWithTheLayer)
{
    for (int round = 0; round < 2; ++round) {
        // Stopping the layer puts the shared code back to its default of 0x01028093. Without that,
        // the second round would begin with the code read in the first.
        stopLayer();
        startController();
        EXPECT_EQ(HwVirtexIIFpga().getDeviceIdCode(), 0x01028093u) << "in round " << round;
        HwJtagChainBase chain(&repository());
        ASSERT_EQ(chain.createChain(HwESerialBusDevice{320}, ownChain), 0);
        std::uint32_t idCode = 0;
        EXPECT_EQ(chain.readIdCode(&idCode), 0);
        EXPECT_EQ(HwVirtexIIFpga().getDeviceIdCode(), Chain::fpgaIdCode);
    }
}

TEST_F(JtagChainTest, OutlivesTheRegisterWindow)
{
    startController();
    const auto chain = interfaceBoardChain();
    repository().exitIfc();

    std::uint32_t idCodes[2] = {7, 7};
    // The result is 0 although nothing was read. The caller's values stay as they were, so they
    // should be set before the call.
    EXPECT_EQ(chain->readIdCode(idCodes), 0);
    EXPECT_THAT(idCodes, ElementsAre(7, 7));
}

TEST_F(JtagChainTest, DevicesShiftTheirInstructionsLowestBitFirst)
{
    HwJtagInterface& controller = startController();
    controller.setDirectMode(HwESwitchMode::On);
    controller.enableJtagCE(ownChain, HwESwitchMode::On);
    // From reset, TMS 0, 1, 1, 0, 0 passes idle and the two select states and ends in the shift
    // state for instructions.
    for (const std::uint32_t tms : {0, 1, 1, 0, 0})
        controller.doJtagCycle(ownChain, tms, 0, false);

    const JTAG_DEVICE_PARAMETER instruction{0, 3, {}, 0b011};
    // The last argument false keeps the TAP shifting, so the following instruction joins the same
    // scan. The final true raises TMS with the last bit and leads to Exit1Ir.
    HwApexFpga().writeIdCodeInst(&controller, ownChain, false);
    HwEpc2ConfDevice().writeIdCodeInst(&controller, ownChain, false);
    HwXc18V00ConfDevice().writeIdCodeInst(&controller, ownChain, false);
    HwSpartan3Fpga().sendInstrCode(&controller, ownChain, instruction, true);
    HwApexFpga().sendInstrCode(&controller, ownChain, instruction, true);

    EXPECT_THAT(board.jtag().scans(), ElementsAre(std::string("IR 0110000000") + "1001101000" + "01111111" + "110"));
    EXPECT_EQ(board.jtag().state(), Chain::TapState::Exit1Ir);
}

TEST_F(JtagChainTest, CyclesDriveOneChainAndParkTheOthers)
{
    HwJtagInterface& controller = startController();
    board.registers().stick(Chain::statusRegister, 1);

    EXPECT_EQ(controller.doJtagCycle(HwEJtagDevice{12}, 1, 1, true), 0);
    // TMS for chain 12 is bit 1 of register 0x3808. In 0x380C the data is bit 1 and the clock bit
    // 0, so 2, 3, 2 holds the data steady around one clock pulse.
    EXPECT_EQ(board.registers().writes(), (Writes{{0x3808, 2}, {0x380C, 2}, {0x380C, 3}, {0x380C, 2}}));
    board.clearLogs();

    EXPECT_EQ(controller.doJtagCycle(ownChain, 1, 0, true), 1);
    // The same input level gives 0 here because reading was not asked for.
    EXPECT_EQ(controller.doJtagCycle(ownChain, 0, 0, false), 0);
    controller.doJtagCycle(HwEJtagDevice{7}, 1, 0, false);
    controller.jbi_jtag_io(0, 0, 0, HwEJtagDevice{13});
    controller.jbi_jtag_io(1, 0, 0, HwEJtagDevice{13});
    controller.jbi_jtag_io(0, 0, 0, HwEJtagDevice{7});
    // doJtagCycle() leaves the TMS lines of the other chains low, whereas jbi_jtag_io() holds them
    // high: chain 13 with TMS low gives all ones except bit 2. Device 7 has no line, so its calls
    // write 0 and all ones.
    EXPECT_EQ(writesTo(Chain::tmsRegister), (Values{0x20, 0, 0, ~4u, ~0u, ~0u}));
}

TEST_F(JtagChainTest, ControlOperationsTouchOnlyTheirOwnBits)
{
    HwJtagInterface& controller = startController();
    board.registers().setValue(Chain::controlRegister, 0x1000);
    controller.setJtagClock(6);
    controller.enableJtagCE(HwEJtagDevice{11}, HwESwitchMode::On);
    controller.clearJtagFifo();
    controller.resetJtag();

    // Bit 12 was set beforehand and survives each write. The FIFO clear is a pulse on bit 4 and
    // the reset a pulse on bit 1, both starting from the clock setting 0x40.
    EXPECT_EQ(writesTo(Chain::controlRegister), (Values{0x1040, 0x1040, 0x1050, 0x1040, 0x1042, 0x1040}));
    EXPECT_EQ(writesTo(Chain::clockRegister), (Values{0, 1, 0}));
}

TEST_F(JtagChainTest, ALongTransferNeverOverfillsTheFifo)
{
    HwJtagInterface& controller = startController({{"KernelMisc", "JtagClockForFastMode", "2"}});
    // This FIFO sends one word for each look at its status.
    std::size_t level = 0;
    std::size_t highestLevel = 0;
    board.registers().onWrite(Chain::dataRegister, [&](auto) { highestLevel = std::max(highestLevel, ++level); });
    board.registers().onRead(Chain::statusRegister, [&] {
        level -= level > 0;
        // The flags mean empty, at least 128 words and at least 255 words. A read takes one word
        // out first, so the level reported is the one after the removal.
        return (level == 0 ? 0x04u : 0) | (level >= 128 ? 0x08u : 0) | (level >= 255 ? 0x10u : 0);
    });
    Values words(700);
    std::iota(words.begin(), words.end(), 0);
    board.registers().setValue(Chain::controlRegister, 0xE68);

    EXPECT_TRUE(controller.writeDataViaJtagControllerMode(words.data(), 700 * 4, HwEJtagDevice{13}));

    EXPECT_EQ(writesTo(Chain::dataRegister), words);
    // The level reaches 256 and goes no higher, although 700 words are sent. Consecutive values in
    // the source make a lost or swapped word visible in the check above.
    EXPECT_EQ(highestLevel, 256u);
    EXPECT_EQ(writesTo(Chain::controlRegister), Values{0x4C0});
}

TEST_F(JtagChainTest, AStuckFifoEndsEveryWait)
{
    HwJtagInterface& controller = startController();
    // The status claims a full FIFO that never becomes empty. Each wait must give up by itself and
    // leave a message, and no word may be written.
    board.registers().stick(Chain::statusRegister, 0x18);
    const std::uint32_t word = 0;

    EXPECT_FALSE(controller.writeDataViaJtagControllerMode(&word, 4, ownChain));
    EXPECT_THAT(writesTo(Chain::dataRegister), testing::IsEmpty());
    EXPECT_THAT(takeErrors(), HasSubstr("waiting for flushing FIFO of the Jtag Controller"));

    controller.pollFifoEmpty();
    EXPECT_THAT(takeErrors(), HasSubstr("polling for empty FIFO of the Jtag Controller"));
}

TEST_F(JtagChainTest, SimulationWaitsForNothing)
{
    HwJtagInterface* controller = startLayer().getJtagController(0);
    ASSERT_TRUE(controller);
    // Messages from the start are thrown away here, so the last check sees just those of the
    // transfer.
    takeErrors();
    // The same status made the transfer fail on the board. In simulation it is ignored, because no
    // hardware would ever change it.
    window().writeReg(Chain::statusRegister, 0x18);
    const Values words(300);

    EXPECT_TRUE(controller->writeDataViaJtagControllerMode(words.data(), 300 * 4, ownChain));
    controller->pollFifoEmpty();
    EXPECT_EQ(takeErrors(), "");
}

} // namespace
} // namespace VqTolm::Testing
