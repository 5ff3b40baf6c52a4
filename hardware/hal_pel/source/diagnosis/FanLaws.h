#pragma once

#include <algorithm>

// From the hottest temperature of a fan's group, in °C, to its speed.

namespace VqTolm {

constexpr double minFanSpeed = 1200.0;

/// Off while the modules are cool. In the degree below the threshold a running fan slows down and a standing one
/// stands.
constexpr double moduleFanSpeed(double hottest, double speed, double maxSpeed)
{
    constexpr double threshold = 40.0;
    constexpr double gain = 5.0;
    if (hottest > threshold)
        return std::min((hottest - threshold) * (hottest - threshold) * gain + minFanSpeed, maxSpeed);
    return hottest > threshold - 1 && speed > 1.0 ? minFanSpeed : 0.0;
}

/// Never stops.
constexpr double processorFanSpeed(double hottest, double /*speed*/, double maxSpeed)
{
    constexpr double threshold = 25.0;
    constexpr double gain = 2.5;
    const double excess = std::max(hottest, threshold) - threshold;
    return std::min(excess * excess * gain + minFanSpeed, maxSpeed);
}

} // namespace VqTolm
