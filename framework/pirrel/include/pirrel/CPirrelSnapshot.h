#pragma once

#include <memory>

namespace VqTolm {

/// Everything the error manager holds: whether it exists, its definitions, pending changes, absorbed codes, batches,
/// lists, queues and info texts, multi-path mode, and the log files it has used. Made, it takes a copy; destroyed, it
/// puts that copy back, and gives the log files the bytes they had, so that the manager is again as the next start of
/// a program would find it. The program has no use for it, since the manager lives as long as the process; a test
/// fixture that reports errors keeps one as a member. No other thread may use the manager while it is put back.
class CPirrelSnapshot
{
public:
    CPirrelSnapshot();
    ~CPirrelSnapshot();

    CPirrelSnapshot(const CPirrelSnapshot&) = delete;
    CPirrelSnapshot& operator=(const CPirrelSnapshot&) = delete;

private:
    struct Copy;
    std::unique_ptr<const Copy> m_copy;
};

} // namespace VqTolm
