#pragma once

#include <platform/Clock.h>

#include <atomic>
#include <thread>

namespace VqTolm::Testing {

/// While it lives, time passes only when somebody sleeps or the test advances it, and a sleep returns at once.
class ManualClock : public Platform::Clock
{
public:
    void advance(std::chrono::nanoseconds duration) { m_elapsed += duration.count(); }

    /// Lets each reading cost this much, so that a poll with a time limit comes to its end.
    void setStep(std::chrono::nanoseconds step) { m_step = step.count(); }

    void setLocalTime(int year, int month, int day, int hour, int minute, int second)
    {
        std::tm fields{};
        fields.tm_year = year - 1900;
        fields.tm_mon = month - 1;
        fields.tm_mday = day;
        fields.tm_hour = hour;
        fields.tm_min = minute;
        fields.tm_sec = second;
        fields.tm_isdst = -1;
        m_start = std::chrono::nanoseconds(std::chrono::seconds(std::mktime(&fields))).count() - m_elapsed;
    }

    /// The sum of all sleeps.
    std::chrono::nanoseconds slept() const { return std::chrono::nanoseconds(m_slept); }

    std::chrono::nanoseconds now() override { return std::chrono::nanoseconds(m_elapsed += m_step); }

    void sleep(std::chrono::nanoseconds duration) override
    {
        m_slept += duration.count();
        advance(duration);
        std::this_thread::yield();
    }

    std::chrono::system_clock::time_point timeOfDay() override
    {
        return std::chrono::system_clock::time_point(std::chrono::nanoseconds(m_start + m_elapsed));
    }

private:
    // All in nanoseconds.
    std::atomic<std::int64_t> m_elapsed{0};
    std::atomic<std::int64_t> m_slept{0};
    std::atomic<std::int64_t> m_step{0};
    std::atomic<std::int64_t> m_start{0};
    Platform::Replacement<Platform::Clock> m_replacement{Platform::clock(), *this};
};

} // namespace VqTolm::Testing
