#pragma once

#include <string>

namespace VqTolm::Platform {

/// How the computer's firmware names its version. Empty where it does not say.
std::string biosVersion();

} // namespace VqTolm::Platform
