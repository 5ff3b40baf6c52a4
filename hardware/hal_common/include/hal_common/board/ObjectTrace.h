#pragma once

namespace VqTolm {

class HwHalObject;
class HwObject;

/// chkdbg() and dbgout() in one: the text is formatted only when the trace is on.
[[gnu::format(printf, 4, 5)]] void tracePrintf(const HwHalObject& object, int type, int level, const char* format, ...);
[[gnu::format(printf, 4, 5)]] void tracePrintf(const HwObject& object, int type, int level, const char* format, ...);

} // namespace VqTolm
