#pragma once

#include "support/BoardFixture.h"

#include <hal_common/interrupts/HwCallback.h>
#include <hal_common/interrupts/HwInterruptController.h>
#include <hal_common/interrupts/IHwInterruptHandler.h>
#include <testing/Wait.h>
#include <zelto/CBaseThread.h>

#include <set>

namespace VqTolm::Testing {

/// Notes the source of each call, -1 for none, and the threads that they came on.
class RecordingCallback : public HwCallback
{
public:
    void callbackMethod(void* argument) override
    {
        if (action)
            action();
        const std::lock_guard lock(m_mutex);
        m_sources.push_back(argument ? *static_cast<int*>(argument) : -1);
        m_threads.insert(CBaseThread::getName());
    }

    std::vector<int> sources() const
    {
        const std::lock_guard lock(m_mutex);
        return m_sources;
    }

    /// Those of all calls, once there have been `count`. After one wait has run out, the others fail at once, so
    /// that a broken dispatch costs a test one time limit.
    std::vector<int> awaitSources(std::size_t count) const
    {
        if (!m_waitFailed && !waitUntil([&] { return sources().size() >= count; }))
            m_waitFailed = true;
        const std::vector<int> all = sources();
        EXPECT_GE(all.size(), count) << "calls have not come";
        return all;
    }

    std::set<std::string> threads() const
    {
        const std::lock_guard lock(m_mutex);
        return m_threads;
    }

    /// Runs first in each call.
    std::function<void()> action;

private:
    mutable std::mutex m_mutex;
    mutable bool m_waitFailed = false; ///< Only the test's thread waits.
    std::vector<int> m_sources;
    std::set<std::string> m_threads;
};

class InterruptFixture : public BoardFixture
{
protected:
    ~InterruptFixture() override { stopLayer(); }

    static IHwInterruptHandler& handler()
    {
        return *repository().getInterruptController()->getInterruptHandler(HwEInterruptDevice::IfBoard);
    }

    /// Returns when everything that the board has raised so far has been dispatched. Once that has failed, the test
    /// goes on without waiting again.
    void drainInterrupts()
    {
        ASSERT_FALSE(m_drainFailed) << "the board's interrupts are no longer dispatched";
        m_drainFailed = true;
        constexpr std::uint32_t spareLine = 21;
        RecordingCallback marker;
        handler().installCallback(spareLine, &marker);
        handler().enableInterrupt(spareLine);
        // A dispatch can raise its summary line again, behind the marker, but not without end.
        constexpr std::size_t roundLimit = 100;
        std::atomic<bool> more{true};
        marker.action = [&] { more = board.interrupts().queuedRecords() > 0; };
        for (std::size_t round = 1; more && round <= roundLimit; ++round) {
            board.interrupts().raise(spareLine);
            if (marker.awaitSources(round).size() < round)
                break;
        }
        handler().removeCallback(spareLine);
        m_drainFailed = more;
        EXPECT_FALSE(more) << "the board's interrupts have not all been dispatched";
    }

    RecordingCallback callback;

private:
    bool m_drainFailed = false;
};

} // namespace VqTolm::Testing
