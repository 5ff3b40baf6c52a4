#pragma once

#include <memory>

namespace VqTolm {

/// For tests only; the program never makes one, since its progress client lives as long as the process. Made, it
/// copies what the client holds in memory: its slots, buttons, busy users, paint offset and handlers, and what it has
/// learnt of the daemon, with the window looks it read once from the properties. Destroyed, it puts that copy back: a
/// connection made since is closed, and one that existed is kept. Destroy it on the GUI thread.
class UmbrixTestSaver
{
public:
    UmbrixTestSaver();
    ~UmbrixTestSaver();

    UmbrixTestSaver(const UmbrixTestSaver&) = delete;
    UmbrixTestSaver& operator=(const UmbrixTestSaver&) = delete;

private:
    struct Copy;
    std::unique_ptr<const Copy> m_copy;
};

} // namespace VqTolm
