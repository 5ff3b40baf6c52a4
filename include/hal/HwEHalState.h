#pragma once

#include <cstdint>

namespace VqTolm {

/// How far the hardware layer has been brought up.
enum HwEHalState : std::int32_t {
    HwHalStateNone = 0,
    HwHalStateInitial = 1,
    HwHalStateMinimumHardware = 2,
    HwHalStateFullHardware = 3
};

} // namespace VqTolm
