#include "multiplier/DeviceTable.h"

namespace VqTolm {

std::array<DeviceRecord, deviceCount> deviceTable;

} // namespace VqTolm
