#include "modulation/HwPelModLfGenerators.h"

#include <common/Numbers.h>

namespace VqTolm {

int HwPelModLfGenerators::setLgSinfreq(std::uint32_t base, double& hertz)
{
    // Only 32 of the increment's bits are there, so frequencies wrap around at half the clock.
    const int limited = limitTo(hertz, 0.0, clockHertz);
    return limited | write(sineIncrement.at(base), toInteger<std::uint64_t>(hertz * 0x1p33 / clockHertz + 0.5));
}

std::uint64_t HwPelModLfGenerators::ticksIn(double seconds)
{
    return toInteger<std::uint64_t>(seconds / tickSeconds + 0.5);
}

/// The step of one tick, with 45 bits after the point.
std::int64_t HwPelModLfGenerators::iCalculateIncrease(double height, std::uint64_t ticks)
{
    return ticks == 0 ? 0 : toInteger<std::int64_t>(std::floor(height / static_cast<double>(ticks) * 0x1p45 + 0.5));
}

int HwPelModLfGenerators::getDuration(const ModNumber& duration, double& seconds)
{
    return getScaled(duration.reversed(), tickSeconds, seconds);
}

int HwPelModLfGenerators::setRamp(const ModNumber& duration, const ModNumber& increment, double height, double seconds)
{
    const std::uint64_t ticks = ticksIn(seconds);
    const int result = write(duration, ticks);
    return result | write(increment, iCalculateIncrease(height, ticks));
}

} // namespace VqTolm
