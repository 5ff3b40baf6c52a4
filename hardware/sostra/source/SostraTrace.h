#pragma once

// The traces of start-up and shut-down. Texts are cut after 1023 characters.

namespace VqTolm {

[[gnu::format(printf, 1, 2)]] void halTracePrintf(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void halErrorPrintf(const char* format, ...);

} // namespace VqTolm
