/*
 * Provides the process-wide clock behind a replaceable holder, with the system's clocks as the
 * standard part. Local calendar time is derived from the virtual timeOfDay(), so a replacement
 * clock changes it too.
 */
#include <platform/Clock.h>

#include <thread>

namespace VqTolm::Platform {

namespace {

class SystemClock : public Clock
{
public:
    // Steady time does not jump when the wall clock is set, so differences stay valid; its zero is
    // no calendar date.
    std::chrono::nanoseconds now() override { return std::chrono::steady_clock::now().time_since_epoch(); }
    void sleep(std::chrono::nanoseconds duration) override { std::this_thread::sleep_for(duration); }
    std::chrono::system_clock::time_point timeOfDay() override { return std::chrono::system_clock::now(); }
};

} // namespace

std::tm Clock::localTime()
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(timeOfDay());
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

Replaceable<Clock>& clock()
{
    // Never destroyed: destructors of other statics still read the clock.
    static auto& part = *new Replaceable<Clock>(*new SystemClock);
    return part;
}

} // namespace VqTolm::Platform
