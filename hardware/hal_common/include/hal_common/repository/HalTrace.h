#pragma once

#include <cstdarg>

// The printf-style outputs of the hardware layer.

namespace VqTolm {

/// Traces of the kernel module, at the levels 0, 2, 3 and 4. Texts are cut after 1023 characters.
[[gnu::format(printf, 1, 2)]] void halDebugPrintf(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void halCacheDebugPrintf(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void halStateDebugPrintf(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void halRepositoryDebugPrintf(const char* format, ...);

/// Writes to the standard error stream, whatever the trace settings are.
[[gnu::format(printf, 1, 2)]] void standardErrorPrintf(const char* format, ...);

/// Reports an error on the standard error stream, in the error log if that is open, and in the log history.
[[gnu::format(printf, 1, 2)]] void errorPrintf(const char* format, ...);
[[gnu::format(printf, 1, 0)]] void errorVprintf(const char* format, va_list arguments);

} // namespace VqTolm
