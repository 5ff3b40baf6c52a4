#pragma once

#include <string>

// Absolute paths in the file system's encoding, without a trailing separator.

namespace VqTolm::Platform {

/// Where programs keep their data: $XDG_DATA_HOME, or else ~/.local/share. It need not exist yet.
std::string applicationDataFolder();

/// The folder of the running executable.
std::string programFolder();

} // namespace VqTolm::Platform
