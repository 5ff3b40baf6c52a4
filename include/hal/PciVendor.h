#pragma once

#include <cstdint>

namespace VqTolm {

/// The PCI vendor id of the instrument's boards.
constexpr std::uint16_t instrumentVendorId = 0x5651;

} // namespace VqTolm
