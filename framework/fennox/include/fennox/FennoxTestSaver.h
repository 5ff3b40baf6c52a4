#pragma once

#include <memory>

namespace VqTolm {

/// For tests only; the program never makes one, since its trace lives as long as the process. Made, it copies what
/// the trace holds in memory: its modules, receivers, hooks, filters, display flags, uses, the settings interface, the
/// name and limit of its output file, and whether its window exists; what the analyzer tracks and has gathered; and the
/// log history. Destroyed, it puts that copy back, and closes a window that has opened since; one that was open stays
/// as it is. Files are left as they are: a test that has the trace write them gives it a folder of its own. Destroy it
/// on the GUI thread.
class FennoxTestSaver
{
public:
    FennoxTestSaver();
    ~FennoxTestSaver();

    FennoxTestSaver(const FennoxTestSaver&) = delete;
    FennoxTestSaver& operator=(const FennoxTestSaver&) = delete;

private:
    struct Copy;
    std::unique_ptr<const Copy> m_copy;
};

} // namespace VqTolm
