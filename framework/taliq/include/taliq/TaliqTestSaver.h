#pragma once

#include <memory>

namespace VqTolm {

/// For tests only; the program never makes one, since its properties live as long as the process. Made, it copies
/// what the properties hold in memory: the folders, the start-up values and the values read. Destroyed, it puts that
/// copy back. Files are left as they are: a test that stores properties gives them a folder of its own.
class TaliqTestSaver
{
public:
    TaliqTestSaver();
    ~TaliqTestSaver();

    TaliqTestSaver(const TaliqTestSaver&) = delete;
    TaliqTestSaver& operator=(const TaliqTestSaver&) = delete;

private:
    struct Copy;
    std::unique_ptr<const Copy> m_copy;
};

} // namespace VqTolm
