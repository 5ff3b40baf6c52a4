#pragma once

#include <memory>

namespace VqTolm {

/// For tests only; the program never makes one, since its error manager lives as long as the process. Made, it copies
/// what the manager holds in memory: whether it exists, its definitions, pending changes, absorbed codes, batches,
/// lists, queues and info texts, multi-path mode, and which log file it writes to. Destroyed, it puts that copy back.
/// Files are left as they are: a test that has the manager write a log gives it a folder of its own. No other thread
/// may use the manager meanwhile.
class PirrelTestSaver
{
public:
    PirrelTestSaver();
    ~PirrelTestSaver();

    PirrelTestSaver(const PirrelTestSaver&) = delete;
    PirrelTestSaver& operator=(const PirrelTestSaver&) = delete;

private:
    struct Copy;
    std::unique_ptr<const Copy> m_copy;
};

} // namespace VqTolm
