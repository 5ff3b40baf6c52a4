#pragma once

#include <chrono>
#include <functional>

namespace VqTolm::Testing {

/// Runs the calling thread's events until the condition holds. The limit only keeps a failing test from hanging.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(60));

} // namespace VqTolm::Testing
