#pragma once

namespace VqTolm {

/// Hands the names, keys and paths of the list's start-up section to the property store, which must not be in use
/// yet. False for a missing or malformed file.
bool readModuleLoadList(const char* path);

} // namespace VqTolm
