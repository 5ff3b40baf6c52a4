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

    /// Those of all calls, once there have been `count`.
    std::vector<int> awaitSources(std::size_t count) const
    {
        EXPECT_TRUE(waitUntil([&] { return sources().size() >= count; }));
        return sources();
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

    /// Returns when everything that the board has raised so far has been dispatched.
    void drainInterrupts()
    {
        constexpr std::uint32_t spareLine = 21;
        RecordingCallback marker;
        handler().installCallback(spareLine, &marker);
        handler().enableInterrupt(spareLine);
        // A dispatch can raise its summary line again, behind the marker.
        std::atomic<bool> more{true};
        marker.action = [&] { more = board.interrupts().queuedRecords() > 0; };
        for (std::size_t round = 1; more; ++round) {
            board.interrupts().raise(spareLine);
            marker.awaitSources(round);
        }
        handler().removeCallback(spareLine);
    }

    RecordingCallback callback;
};

} // namespace VqTolm::Testing
