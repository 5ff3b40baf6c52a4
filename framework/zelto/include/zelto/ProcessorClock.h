#pragma once

#include <platform/Clock.h>

#include <cstdint>

namespace VqTolm {

class ProcessorClock
{
public:
    /// Ticks since an arbitrary start, at the rate of CBaseThread::getProcessorClock().
    static std::int64_t readProcessorClock() { return Platform::clock()->now().count(); }
};

} // namespace VqTolm
