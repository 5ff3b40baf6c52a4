/*
 * Drives the digital port, blanking, marker and trigger controls on the fixture's board and checks
 * the register writes, FIFO values, waiting times and interrupt states they cause. The layer is
 * started first in each test, as the controls are made from its repository. Two tests run two
 * rounds with stopLayer() at the end of each, where the second round shows whether state leaked
 * from the first.
 */
#include "support/BoardFixture.h"

#include "board/HwIoPortPEL.h"

#include <hal_common/board/IHwBlankPEL.h>
#include <hal_common/board/IHwInstrumentConnector.h>
#include <hal_common/board/IHwMarken.h>
#include <hal_common/interrupts/HwInterruptController.h>
#include <hal_common/interrupts/IHwInterruptHandler.h>
#include <testing/ManualClock.h>

namespace VqTolm {
namespace {

using namespace Testing;
using testing::ElementsAre;
using Port = HwEDigitalPort;
using Write = Bench::RegisterWrite;
using BoardControls = BoardFixture;

TEST_F(BoardControls, PortObjectsShareTheirMirrors)
{
    const std::unique_ptr<IHwDigiPort> first(startOnBoard().createHwDigiPort());
    const std::unique_ptr<IHwDigiPort> second(repository().createHwDigiPort());
    first->Set(Port::Output, 0x3);
    // The second object was not told of the 0x3, yet it must write 0x102, which is 0x103 less bit
    // 0. This works only if both objects use the same mirror.
    second->Reset(Port::Output, 0x1);
    first->Reset(Port::FilterEnable, 0x1);
    first->Set(Port::Input, 1);
    first->Set(Port{20}, 1);
    first->SetValue(Port::Diagnosis, 0x55);
    second->SetFullPort(Port::Diagnosis);
    EXPECT_THAT(board.registers().writes(),
                ElementsAre(Write{0x2008, 0x100}, Write{0x2008, 0x103}, Write{0x2008, 0x102}, Write{0x2004, 0xFFFF},
                            Write{0x2010, 0x55}));

    board.registers().setValue(0x2014, 0x40);
    board.registers().setValue(0x200C, 0x40);
    EXPECT_TRUE(first->Get(Port::UserOutput, 0x40));
    // 0x41 asks for two bits where 0x40 alone is set, which is not enough for Get().
    EXPECT_FALSE(first->Get(Port::Input, 0x41) || first->Get(Port{20}, 1));
}

TEST_F(BoardControls, TheProcessWidePortDoesNotOutliveItsRepository)
{
    // If the values left behind at the end of round 0 survived, round 1 would write 0x41 instead
    // of 1 to 0x2014.
    for (int round = 0; round < 2; ++round) {
        HwIoPortPEL* port = HwIoPortPEL::GetDigiPort(&startOnBoard());
        port->Set(Port::UserOutput, 1);
        EXPECT_THAT(board.registers().writes(), ElementsAre(Write{0x2008, 0x100}, Write{0x2014, 1}));
        // Mirrors that a new layer must not inherit.
        port->SetValue(Port::Output, 0x2);
        port->SetValue(Port::UserOutput, 0x40);
        stopLayer();
    }
}

TEST_F(BoardControls, TheBlankDelayEndsWithTheLayer)
{
    for (int round = 0; round < 2; ++round) {
        std::unique_ptr<IHwBlankPEL> blank(startOnBoard().createHwBlank());
        const ManualClock clock;
        blank->startBlank();
        blank->stopBlank();
        EXPECT_EQ(clock.slept(), std::chrono::nanoseconds(0)) << "in round " << round;
        // Left switched on, so that a delay which outlived the layer would make stopBlank() sleep
        // in the next round.
        blank->enableBlankDelay();
        blank.reset();
        stopLayer();
    }
}

TEST_F(BoardControls, BlankingAndMarkerChangeOnlyTheirOwnBits)
{
    const std::unique_ptr<IHwBlankPEL> blank(startOnBoard().createHwBlank());
    const std::unique_ptr<IHwMarken> marker(repository().createHwMarken());
    const std::unique_ptr<IHwDigiPort> port(repository().createHwDigiPort());
    // With bits 20 and 0 set, startBlank() must write 1 to 0x2008, clearing the one and keeping
    // the other.
    port->SetValue(Port::Output, 0x100001);
    board.clearLogs();
    const ManualClock clock;

    marker->enableMarker();
    blank->setBlankControlBit1();
    blank->startBlank();
    blank->enableBlankDelay();
    blank->stopBlank();
    blank->stopBlank();
    blank->resetBlankControlBit1();
    marker->disableMarker();
    blank->setBlankRegister2Bit2();
    blank->clearBlankTime();
    // 0x2860 runs through 1, 3, 7, 3, 1, 0: the marker in bit 0, the control bit in bit 1 and
    // blanking in bit 2, each taken back without touching the others. The second stopBlank() adds
    // no write there.
    EXPECT_THAT(board.registers().writes(),
                ElementsAre(Write{0x2860, 1}, Write{0x2860, 3}, Write{0x2008, 1}, Write{0x2860, 7}, Write{0x2868, 2},
                            Write{0x2860, 3}, Write{0x2868, 2}, Write{0x2860, 1}, Write{0x2860, 0}, Write{0x2864, 4},
                            Write{0x2870, 0}, Write{0x2874, 0}));
    EXPECT_EQ(clock.slept(), std::chrono::milliseconds(3));

    for (int mode = -1; mode <= 6; ++mode)
        marker->setMarkerMode(mode);
    marker->resetMarkerMode();
    // Modes 1 to 5 give 12, 13, 2, 14 and 15. The modes -1, 0 and 6 give 0, and the last 0 comes
    // from the reset.
    EXPECT_THAT(board.registers().writesTo(0x2858), ElementsAre(0, 0, 12, 13, 2, 14, 15, 0, 0));
    EXPECT_THAT(board.registers().writesTo(0x2854), ElementsAre(15));
}

TEST_F(BoardControls, TheMarkerLevelIsAnAmplitudeBelowFullScale)
{
    const std::unique_ptr<IHwMarken> marker(startOnBoard().createHwMarken());
    std::vector<std::uint16_t> amplitudes;
    for (const double dB : {0.0, 20.0}) {
        marker->setMarkerLevel(dB);
        amplitudes.push_back(board.fifo().writes().at(amplitudes.size()).value);
    }
    // 20 dB is a factor of 10 in amplitude, and 6553.5 is cut to 6553.
    EXPECT_THAT(amplitudes, ElementsAre(65535, 6553));
}

TEST_F(BoardControls, TheTriggerIsMaskedWhileItsPolarityChanges)
{
    const std::unique_ptr<IHwInstrumentConnector> connector(startOnBoard().createHwInstrumentConnector());
    std::vector<bool> enabledMeanwhile;
    // Samples the interrupt's state at the moment of the write, which a look afterwards would
    // miss.
    board.registers().onWrite(0x18,
                              [&](std::uint32_t) { enabledMeanwhile.push_back(board.interrupts().isEnabled(9)); });

    connector->setInstrTriggerPolarity1();
    // Masking has to restore the earlier state: an interrupt that was off stays off.
    EXPECT_FALSE(board.interrupts().isEnabled(9));
    repository().getInterruptController()->getInterruptHandler(HwEInterruptDevice::IfBoard)->enableInterrupt(9);
    connector->setStopTriggerPolarity1();
    connector->setInstrTriggerPolarity0();
    connector->setStopTriggerPolarity0();
    EXPECT_THAT(board.registers().writesTo(0x18), ElementsAre(0x800, 0x1800, 0x1000, 0));
    // The first write finds the interrupt still off, and the third finds it masked. The stop
    // trigger's changes leave it on, and the last true shows that it came back after the third
    // write.
    EXPECT_THAT(enabledMeanwhile, ElementsAre(false, true, false, true));
}

} // namespace
} // namespace VqTolm
