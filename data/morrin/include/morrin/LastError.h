#pragma once

#include <string>

// One text for the whole process, without a lock. It is overwritten but never cleared.

namespace VqTarvik {

/// Returns false, for the failing operation to pass on.
bool setLastError(const std::string& text);

std::string getLastError();

} // namespace VqTarvik
