#pragma once

#include <cstdint>

namespace VqTolm::Platform {

/// The physical memory, in bytes, that programs can still take without swapping.
std::uint64_t availableMemory();

} // namespace VqTolm::Platform
