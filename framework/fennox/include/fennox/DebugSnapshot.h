#pragma once

#include <memory>

namespace VqTolm {

/// Everything the trace holds: its modules, receivers, hooks, filters, display flags, uses, the settings it reads, its
/// output file with the bytes that file and its ".old" hold, and whether its window exists; what the analyzer tracks
/// and has gathered, with the low-level settings file; and the log history. Made, it takes a copy; destroyed, it puts
/// that copy back, so that the trace is again as the next start of a program would find it. A window that has opened
/// since is closed; one that was open stays as it is. The program has no use for it, since the trace lives as long as
/// the process; a test fixture that changes the trace keeps one as a member, and destroys it on the GUI thread.
class DebugSnapshot
{
public:
    DebugSnapshot();
    ~DebugSnapshot();

    DebugSnapshot(const DebugSnapshot&) = delete;
    DebugSnapshot& operator=(const DebugSnapshot&) = delete;

private:
    struct Copy;
    std::unique_ptr<const Copy> m_copy;
};

} // namespace VqTolm
