/*
 * Raises interrupt sources on a simulated board and checks which of them reach the recorded
 * callback, in what order and on which thread. Sources such as 2, 9 and 22 have mask bits in
 * register 0x14, while sources such as 57 and 36 are latched in words of slots 1 and 3, which are
 * reached through the FIFO. A test listens to its sources, raises them and then waits with
 * awaitSources() or drainInterrupts(), because delivery happens on another thread. Looking at the
 * results before that wait would race with the handler.
 */
#include "InterruptFixture.h"

namespace VqTolm {
namespace {

using namespace Testing;
using Bench::SlotWrite;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Interrupts : public InterruptFixture
{
protected:
    Interrupts()
    {
        startOnBoard({BoardSlot::interfaceBoard, BoardSlot::frequencySynthesis, BoardSlot::alcDdsUnit});
        // Without this the sources of the other two boards cannot be enabled, and listenTo() would
        // have an effect on the interface board's own lines only.
        handler().activateEnableInterrupt();
    }

    void listenTo(std::initializer_list<std::uint32_t> sources)
    {
        for (const std::uint32_t source : sources) {
            // The callback goes in before the source is enabled: a source that fires with no
            // callback is masked and reported as an error.
            handler().installCallback(source, &callback);
            handler().enableInterrupt(source);
        }
    }
};

TEST_F(Interrupts, OnlyTheInterfaceBoardHasAHandler)
{
    HwInterruptController& controller = *repository().getInterruptController();
    EXPECT_EQ(controller.getInterruptHandler(HwEInterruptDevice::PelIfb), &handler());
    // Device numbers without a handler, a negative one included, give a null pointer, so callers
    // have to test the result.
    for (const int device : {0, 21, -2})
        EXPECT_EQ(controller.getInterruptHandler(HwEInterruptDevice{device}), nullptr);
    handler().startInterruptThread();
    // IfBoard and PelIfb lead to the same handler, so removing it under one name also removes it
    // under the other. The thread is started first to show that the removal ends the delivery as
    // well.
    controller.removeInterruptHandler(HwEInterruptDevice::IfBoard);
    EXPECT_FALSE(controller.isInterruptHanderInstalled(HwEInterruptDevice::PelIfb));
    EXPECT_FALSE(board.interrupts().isDelivering());
}

TEST_F(Interrupts, TheBoardsLinesReachTheirCallbacksInOrderOnTheInterruptThread)
{
    listenTo({2, 9, 22});
    // Three sources give three mask bits, 1, 11 and 20. A bit number cannot be derived from the
    // source number by a fixed offset.
    EXPECT_EQ(board.registers().value(0x14), 0x100802u);
    // Source 5 is not enabled, so it stays pending without a callback, and the other three arrive
    // in the order in which they were raised, not in numerical order.
    for (const std::uint32_t source : {22, 5, 2, 9})
        board.interrupts().raise(source);
    EXPECT_THAT(callback.awaitSources(3), ElementsAre(22, 2, 9));
    EXPECT_THAT(callback.threads(), ElementsAre("PelIfb Interrupt Thread"));
    EXPECT_TRUE(handler().isInterruptOn(5) && handler().isInterruptEnabled(9) && handler().isCallbackClassInstalled(9));
    EXPECT_FALSE(handler().isInterruptOn(9) || handler().isInterruptEnabled(5) || handler().isInterruptEnabled(500));

    handler().setInterruptTriggerType(11, HwEIntTriggerType::Type1);
    handler().setInterruptTriggerType(14, HwEIntTriggerType::Type1);
    handler().setInterruptTriggerType(37, HwEIntTriggerType::Type1);
    // Three calls leave two writes, both with bit 8 alone, so no call sets a trigger bit other
    // than that one.
    EXPECT_THAT(board.registers().writesTo(0x1C), ElementsAre(0x100, 0x100));
}

TEST_F(Interrupts, AnUnhandledOneIsMaskedAndSignalled)
{
    listenTo({10});
    // The source stays enabled but has lost its callback, which is the state that the handler must
    // end by masking the line. Otherwise the line could go on interrupting with nobody to serve
    // it.
    handler().removeCallback(10);
    board.interrupts().raise(10);
    drainInterrupts();
    EXPECT_FALSE(board.interrupts().isEnabled(10));
    EXPECT_THAT(takeErrors(), HasSubstr("Interrupt (0xa ) isn't handled by any callback function."));
    EXPECT_THAT(callback.sources(), IsEmpty());
}

TEST_F(Interrupts, TheThreadStopsAndStartsAgainEvenWithoutTheDriversHelp)
{
    listenTo({2});
    for (std::size_t round = 1; round <= 30; ++round) {
        // Odd rounds stop the thread and even rounds delete it, while the driver request fails in
        // every third round. Round 3 therefore tests a failing stop and round 6 a failing delete.
        board.setFailing(Platform::PciRequest::StopInterruptDelivery, round % 3 == 0);
        round % 2 ? handler().stopInterruptThread() : handler().deleteInterruptThread();
        ASSERT_FALSE(handler().isInterruptThreadRunning());
        // Raised while no thread runs, the interrupt has to wait for the restart. The count
        // expected below equals the round number, so a single lost interrupt would show up at
        // once.
        board.interrupts().raise(2);
        handler().startInterruptThread();
        ASSERT_EQ(callback.awaitSources(round).size(), round);
    }
}

TEST_F(Interrupts, TheyArriveAgainAfterTheDriverHasBeenReplaced)
{
    listenTo({2});
    repository().exitServiceExt();
    EXPECT_FALSE(handler().isInterruptThreadRunning());
    board.interrupts().setEvent(0);
    repository().initServiceExt(nullptr);
    // The sources are registered again after the driver's return, so the test does not depend on
    // the earlier registration surviving the exchange.
    listenTo({2});
    board.interrupts().raise(2);
    EXPECT_THAT(callback.awaitSources(1), ElementsAre(2));
}

TEST_F(Interrupts, SynthesisSourcesAreServedLowestFirstAndOnlyWhileTheirCauseLasts)
{
    // Ref and Tmo are high, Cfl is low: the fall of Ref and the rise of Cfl are over.
    board.fifo().setValue(1, 296, 0b0101);
    listenTo({57, 58, 59, 60, 61});
    EXPECT_TRUE(handler().isInterruptEnabled(61));
    // Bits 0 to 5 belong to sources 57 to 62, in pairs of rise and fall for Ref, Cfl and Tmo.
    // Sources 58 and 59 are enabled too, but their causes are over, so they get no callback.
    board.fifo().raiseSynthesisEvents(0b111111);
    drainInterrupts();
    EXPECT_THAT(callback.sources(), ElementsAre(57, 60, 61));
    // Serving a source also takes it out of the mask: of bits 0 to 4 only 1 and 2 are left, those
    // of the unserved sources 58 and 59. Source 62 was not enabled, so its latched bit 5 remains
    // in word 264.
    EXPECT_EQ(board.fifo().value(1, 262), 0b00110);
    EXPECT_EQ(board.fifo().value(1, 264), 0b100000);
    EXPECT_TRUE(handler().isInterruptOn(62) && board.interrupts().isEnabled(15));

    board.fifo().setValue(1, 296, 0);
    // Bit 2 of word 296 is the level of Tmo. While it is 0 the cause of source 62, the fall of
    // Tmo, persists and clearing has no lasting effect; with 0b0100 the same call succeeds.
    handler().clearInterrupt(62);
    EXPECT_TRUE(handler().isInterruptOn(62)) << "Tmo is still low";
    board.fifo().setValue(1, 296, 0b0100);
    handler().clearInterrupt(62);
    EXPECT_FALSE(handler().isInterruptOn(62));
}

TEST_F(Interrupts, EnablingAllForgetsOnlySynthesisEventsThatAreOver)
{
    board.fifo().setValue(1, 296, 0b0001);
    listenTo({57, 59});
    handler().disableAllInterrupt();
    // Bits 0, 2 and 4 latch the rises of Ref, Cfl and Tmo while the state word says that only Ref
    // is high.
    board.fifo().raiseSynthesisEvents(0b10101);
    board.clearLogs();
    handler().enableAllInterrupt();
    drainInterrupts();
    const auto writes = board.fifo().writes();
    // The outdated rise of Cfl, bit 2, is cleared by a pulse on word 266 before the mask 0b101 is
    // written. In the opposite order source 59 would be delivered as soon as its mask bit opened.
    // The rise of Tmo is over too, but bit 4 is not in the cleared set, as source 61 was not
    // listened to.
    EXPECT_THAT(std::vector(writes.begin(), writes.begin() + 3),
                ElementsAre(SlotWrite{1, 266, 0xFF04}, SlotWrite{1, 266, 0}, SlotWrite{1, 262, 0b101}));
    EXPECT_THAT(callback.sources(), ElementsAre(57));
}

TEST_F(Interrupts, ModulationSourcesAreServedOneByOneInTheirOrderAndStayLatched)
{
    listenTo({24, 30, 31, 32, 36, 37, 50});
    EXPECT_TRUE(handler().isInterruptEnabled(36));
    board.fifo().raiseModulationEvents(0x7FFFFFF);
    drainInterrupts();
    // The order of service is fixed by the handler and follows neither the source numbers nor the
    // order in which listenTo() got them.
    EXPECT_THAT(callback.sources(), ElementsAre(37, 50, 24, 32, 30, 31, 36));
    // A served source is masked but stays latched, so it reads as on and disabled until
    // clearInterrupt() is called.
    EXPECT_FALSE(handler().isInterruptEnabled(36) || handler().isInterruptOn(51));
    EXPECT_TRUE(handler().isInterruptOn(36) && board.interrupts().isEnabled(17));

    board.clearLogs();
    handler().clearInterrupt(36);
    // Source 36 is bit 26 of a 32-bit value split over two words: word 14 takes the low half and
    // word 16 the high half, where bit 26 becomes 0x400. Both halves are then written as 0 to end
    // the clear pulse.
    EXPECT_THAT(board.fifo().writes(),
                ElementsAre(SlotWrite{3, 14, 0}, SlotWrite{3, 16, 0x400}, SlotWrite{3, 14, 0}, SlotWrite{3, 16, 0}));
    EXPECT_FALSE(handler().isInterruptOn(36));
}

TEST_F(Interrupts, EnablingAllForgetsTheRisesOfModulationSignalsThatHaveFallen)
{
    listenTo({37, 38, 39, 34});
    handler().disableAllInterrupt();
    board.fifo().setValue(3, 52, 0b10);
    board.fifo().raiseModulationEvents(0x1000007);
    handler().deactivateEnableInterrupt();
    handler().enableAllInterrupt();
    EXPECT_FALSE(board.interrupts().isEnabled(17));
    handler().activateEnableInterrupt();
    handler().enableAllInterrupt();
    drainInterrupts();
    // With the state word at 0b10, sources 37 and 34 are forgotten and the other two of the four
    // latched events are still delivered.
    EXPECT_THAT(callback.sources(), ElementsAre(38, 39));
}

TEST_F(Interrupts, OtherBoardsSourcesCannotBeEnabledWhileThatIsDeactivated)
{
    handler().deactivateEnableInterrupt();
    listenTo({30, 57, 5});
    handler().enableAllInterrupt();
    EXPECT_THAT(board.fifo().words(), IsEmpty());
    // Only source 5 gets its mask bit, 0x10. Sources 30 and 57 do not cause even one FIFO access.
    EXPECT_EQ(board.registers().value(0x14), 0x10u);
}

TEST_F(Interrupts, AFailedReadOfTheSynthesisMaskSwitchesNoSourceOff)
{
    listenTo({57, 59});
    // The FIFO takes commands, but a read is pending for ever.
    board.registers().stick(0x1014, 0xD00);
    handler().enableInterrupt(61);
    // Bits 0 and 2 must survive although the mask cannot be read back. Taking the failed read as 0
    // would leave 0b10000 and silence sources 57 and 59.
    EXPECT_EQ(board.fifo().value(1, 262), 0b10101);
    // Called for its side effects: a query whose read fails must not spoil the mask that
    // enableAllInterrupt() writes next.
    handler().isInterruptEnabled(57);
    handler().enableAllInterrupt();
    EXPECT_EQ(board.fifo().value(1, 262), 0b10101);
}

TEST_F(Interrupts, TheDebugPageShowsEachBitInItsRow)
{
    // State 0x1000 and mask 0x1100 differ in bit 8 alone, so Timer0 shows 0 and 1 while
    // stopTriggEr, bit 12, shows 1 in both columns.
    board.registers().stick(0x10, 0x1000);
    board.registers().stick(0x14, 0x1100);
    // In 0x240 bits 6 and 9 are set, which are the rows PelRise and DpmBusy. Bit 3 of word 296 is
    // the level behind PelRise and appears as a third column in the row of the rise only.
    board.fifo().setValue(1, 264, 0x240);
    board.fifo().setValue(1, 296, 0x8);
    board.fifo().setValue(3, 10, 0x4000);
    // Word 8 holds the upper half of a 32-bit value, so 0x400 is shown as 0x4000000 and marks bit
    // 26, the last row.
    board.fifo().setValue(3, 8, 0x400);
    board.fifo().setValue(3, 52, 0x80);
    const std::string page = repository().debugPageInterrupts().toStdString();
    EXPECT_THAT(page, testing::StartsWith("\r\n--------------------------------------------------\r\n"
                                          "         D E B U G - I N F O R M A T I O N        \r\n"
                                          "                 I N T E R U P T S                \r\n"
                                          "--------------------------------------------------\r\n\r\n"
                                          "\r\n--------------------------------------------------\r\n"
                                          "Common :\r\n\r\nIfBoard\n"
                                          "                       State              Mask\r\n"
                                          "Register:              0x1000  0x1100\n"
                                          "   serbmIntn:          0x0          0x0\n"));
    EXPECT_THAT(page, HasSubstr("   Timer0:             0x0          0x1\n"
                                "   Timer1:             0x0          0x0\n"
                                "   Timer2:             0x0          0x0\n"
                                "   intInstTrig:        0x0          0x0\n"
                                "   stopTriggEr:        0x1          0x1\n"));
    EXPECT_THAT(page, HasSubstr("   intN7:              0x0          0x0\n\r\n---"));
    EXPECT_THAT(page, HasSubstr("Register:             0x240          0x0        0x8\r\n"));
    EXPECT_THAT(page, HasSubstr("   PelRise:           0x1          0x0          0x1\n"
                                "   PelFall:           0x0          0x0\n"
                                "   DacBusy:           0x0          0x0\n"
                                "   DpmBusy:           0x1          0x0\n"));
    EXPECT_THAT(page, HasSubstr("Register:                       0x80        0x4000        0x4000000        0x80\n"));
    EXPECT_THAT(page, HasSubstr("   PlsOvrldRise::                0          1          0          1\n"
                                "   PlsOvrldFall:                 0          0          0\n"));
    EXPECT_THAT(page, testing::EndsWith("   DcmUnlocked:                  0          0          1\n"));

    // With the FIFO stuck the page is still completed, and the columns of its last row read as
    // ones.
    board.fifo().setStuck(true);
    EXPECT_THAT(repository().debugPageInterrupts().toStdString(),
                testing::EndsWith("   DcmUnlocked:                  1          1          1\n"));
}

} // namespace
} // namespace VqTolm
