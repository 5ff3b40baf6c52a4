#pragma once

#include <memory>

namespace VqTolm {

/// For tests only; the program never makes one, since its error manager lives as long as the process. Made, it puts the
/// manager aside, log and all, and gives the test one that holds a copy of the rest: its definitions, pending changes,
/// absorbed codes, batches, info texts and multi-path mode, but no log until the test initializes it. Destroyed, it
/// puts back the manager it found, or none. Files are left as they are: a test that has the manager write a log gives
/// it a folder of its own. No other thread may use the manager meanwhile.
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
