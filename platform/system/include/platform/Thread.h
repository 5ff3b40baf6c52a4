#pragma once

#include <cstdint>

namespace VqTolm::Platform {

/// The number under which debuggers and process lists show the calling thread.
std::uint32_t currentThreadId();

} // namespace VqTolm::Platform
