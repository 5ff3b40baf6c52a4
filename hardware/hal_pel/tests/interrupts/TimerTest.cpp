/*
 * Checks timers and monoflops against virtual time on a simulated board, and against a simulation
 * thread when the layer runs without a board. On the board advance() moves the time, an expired
 * timer raises its interrupt and the callback runs on the interrupt thread, so drainInterrupts()
 * or awaitSources() must come before the results are examined. A monoflop takes one of three
 * hardware timers and reports source -1, whereas a timer used directly reports its own source
 * number.
 */
#include "InterruptFixture.h"

#include <hal_common/interrupts/HwTimer.h>
#include <hal_common/interrupts/IHwMonoflop.h>

namespace VqTolm {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Write = Bench::RegisterWrite;

class Timers : public InterruptFixture
{
protected:
    static HwTimerAdministration& timers() { return *repository().getTimerAdministration(0); }

    // The callback belongs to the fixture and is shared by the monoflops of a test, so its list of
    // sources mixes their calls.
    std::unique_ptr<IHwMonoflop> makeMonoflop()
    {
        std::unique_ptr<IHwMonoflop> monoflop(repository().createHwMonoflop());
        monoflop->setCallbackMethod(&callback);
        return monoflop;
    }
};

TEST_F(Timers, SetUpLimitsTheIntervalAndRestartsARunningTimer)
{
    startOnBoard();
    // Intervals are written in microseconds and limited at both ends: 0.0001 s would be 100 but
    // becomes 250, and 500 s becomes 120000000, which is 120 s.
    timers().allocTimerResource()->setup(0.0001);
    HwTimer& second = *timers().allocTimerResource();
    second.setup(500);
    second.start();
    // Setting up a running timer stops it by taking bit 25 out of the control value, writes 500000
    // for 0.5 s and starts it again. Changing the interval keeps the timer running without a call
    // of start().
    second.setup(0.5);
    EXPECT_THAT(board.registers().writes(),
                ElementsAre(Write{0x2840, 0x32}, Write{0x2844, 250}, Write{0x2840, 0x3232}, Write{0x2848, 120000000},
                            Write{0x2840, 0x2003232}, Write{0x2840, 0x3232}, Write{0x2848, 500000},
                            Write{0x2840, 0x2003232}));
    board.timers().advance(100ms);
    EXPECT_TRUE(second.isRunning());
    EXPECT_DOUBLE_EQ(second.remainingTime(), 0.4);

    // This takes the third and last timer, so the next request yields a null pointer. Freeing a
    // timer also stops it and makes the same object available again.
    timers().allocTimerResource();
    EXPECT_FALSE(timers().isTimerResourceFree());
    EXPECT_EQ(timers().allocTimerResource(), nullptr);
    timers().freeTimerResource(&second);
    EXPECT_FALSE(second.isRunning());
    EXPECT_EQ(timers().allocTimerResource(), &second);
}

TEST_F(Timers, AMonoflopFiresExactlyOnceForEachTrigger)
{
    startOnBoard();
    const auto monoflop = makeMonoflop();
    monoflop->trigger(0.01);
    board.timers().advance(9ms);
    // Triggering again after 9 ms starts the 10 ms afresh, so nothing has fired after 18 ms in
    // total.
    monoflop->trigger(0.01);
    board.timers().advance(9ms);
    drainInterrupts();
    EXPECT_THAT(callback.sources(), IsEmpty());
    EXPECT_TRUE(monoflop->isRunning());

    // The first turn passes the end of the interval. The other two would reveal a monoflop that
    // repeats like a periodic timer.
    for (int turn = 0; turn < 3; ++turn) {
        board.timers().advance(10ms);
        drainInterrupts();
    }
    EXPECT_THAT(callback.sources(), ElementsAre(-1));
    EXPECT_THAT(callback.threads(), ElementsAre("PelIfb Interrupt Thread"));
    EXPECT_FALSE(monoflop->isRunning());

    monoflop->trigger(0.01);
    board.timers().advance(10ms);
    EXPECT_EQ(callback.awaitSources(2).size(), 2u);
}

TEST_F(Timers, AFourthMonoflopHasNoTimerAndADestroyedOneLeavesNoCallback)
{
    startOnBoard();
    std::unique_ptr<IHwMonoflop> monoflops[] = {makeMonoflop(), makeMonoflop(), makeMonoflop(), makeMonoflop()};
    for (const auto& monoflop : monoflops)
        monoflop->trigger(1);
    // Trigger reports nothing when the three timers are taken; isRunning() is how a caller finds
    // out.
    EXPECT_FALSE(monoflops[3]->isRunning());

    // The destroyed monoflop held the timer with source 12. Its callback must go with it, so just
    // the monoflops 0 and 2 fire after the second has passed.
    monoflops[1].reset();
    EXPECT_FALSE(handler().isCallbackClassInstalled(12));
    board.timers().advance(1s);
    drainInterrupts();
    EXPECT_EQ(callback.sources().size(), 2u);
    EXPECT_TRUE(timers().isTimerResourceFree());

    monoflops[0]->trigger(1);
    repository().exitIfc();
    EXPECT_FALSE(handler().isInterruptThreadRunning() || handler().isCallbackClassInstalled(11));
    monoflops[0]->trigger(1);
    EXPECT_FALSE(monoflops[0]->isRunning()) << "its timer went with the window";
}

TEST_F(Timers, DestroyingAMonoflopWaitsForItsCallback)
{
    startOnBoard();
    auto monoflop = makeMonoflop();
    std::atomic<bool> entered{false};
    // The action keeps the interrupt thread inside the callback until the destructor, on the
    // test's thread, has written a register. That guarantees that the two overlap.
    callback.action = [&] {
        const std::size_t writes = board.registers().writes().size();
        entered = true;
        // The destructor begins by stopping the timer.
        EXPECT_TRUE(waitUntil([&] { return board.registers().writes().size() != writes; }));
    };
    monoflop->trigger(1);
    board.timers().advance(1s);
    ASSERT_TRUE(waitUntil([&] { return entered.load(); }));
    monoflop.reset();
    // A call is recorded after its action has run, so finding the entry directly after reset()
    // shows that the destructor waited for the callback to return.
    EXPECT_EQ(callback.sources().size(), 1u);
}

TEST_F(Timers, ASimulatedTimerRepeatsUntilItsCallbackStopsIt)
{
    startLayer();
    HwTimer& timer = *timers().allocTimerResource();
    callback.action = [&] {
        // Two recorded calls mean that the third is in progress. The timer is stopped from its own
        // callback, so stop() must not wait for that callback to end, and exactly three calls
        // result.
        if (callback.sources().size() == 2)
            timer.stop();
    };
    timer.setup(0.001);
    timer.setCallback(&callback);
    timer.start();
    callback.awaitSources(3);
    EXPECT_FALSE(timer.isRunning());
    timer.stop();
    EXPECT_THAT(callback.sources(), ElementsAre(11, 11, 11));
    EXPECT_THAT(callback.threads(), ElementsAre("Timer Simulation"));
    EXPECT_FALSE(handler().isInterruptThreadRunning());
}

TEST_F(Timers, ASimulatedMonoflopCanBeTriggeredAgainAtOnce)
{
    startLayer();
    auto monoflop = makeMonoflop();
    callback.action = [&, raw = monoflop.get()] {
        // The first call triggers the monoflop from within its own callback, which produces call
        // 2.
        if (callback.sources().empty())
            raw->trigger(0.001);
    };
    monoflop->trigger(0.001);
    // The loop adds 18 triggers, for calls 3 to 20. Each follows its predecessor at once, when the
    // simulation thread may still be finishing the last call.
    for (std::size_t calls = 2; calls < 20; ++calls) {
        callback.awaitSources(calls);
        monoflop->trigger(0);
    }
    callback.awaitSources(20);
    monoflop.reset();
    EXPECT_EQ(callback.sources(), std::vector<int>(20, -1));
}

TEST_F(Timers, AStopEndsASimulatedWaitWithoutACallback)
{
    startLayer();
    // The temporary monoflop dies at the end of this statement, so its destructor has to break off
    // the wait. Sitting out the interval would block the test for minutes.
    makeMonoflop()->trigger(3000);
    HwTimer& timer = *timers().allocTimerResource();
    timer.setup(120);
    timer.setCallback(&callback);
    timer.start();
    EXPECT_GT(timer.remainingTime(), 0.0);
    timer.stop();
    EXPECT_THAT(callback.sources(), IsEmpty());
}

} // namespace
} // namespace VqTolm
