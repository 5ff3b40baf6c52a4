#pragma once

#include <platform/Replaceable.h>

#include <chrono>
#include <ctime>

namespace VqTolm::Platform {

class Clock
{
public:
    static constexpr double ticksPerSecond = 1e9;

    virtual ~Clock() = default;

    /// Steady time since an arbitrary start.
    virtual std::chrono::nanoseconds now() = 0;
    virtual void sleep(std::chrono::nanoseconds duration) = 0;
    virtual std::chrono::system_clock::time_point timeOfDay() = 0;

    /// The time of day in the user's time zone.
    std::tm localTime();
};

Replaceable<Clock>& clock();

} // namespace VqTolm::Platform
