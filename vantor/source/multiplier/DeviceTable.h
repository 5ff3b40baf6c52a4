#pragma once

#include "multiplier/DeviceRecord.h"

#include <array>

namespace VqTolm {

constexpr int deviceCount = 4;

/// By multiplier index. The generator, the SCPI server and the settings file belong to record 0.
extern std::array<DeviceRecord, deviceCount> deviceTable;

} // namespace VqTolm
