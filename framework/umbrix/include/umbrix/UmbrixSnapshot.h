#pragma once

#include <memory>

namespace VqTolm {

/// Everything the progress client holds: its slots, buttons, busy users, paint offset and handlers, and what it has
/// learnt of the daemon, with what it read once from the properties. Made, it takes a copy; destroyed, it puts that
/// copy back, so that the client is again as the next start of a program would find it: a connection made since is
/// closed, and one that existed is kept. The program has no use for it, since the client lives as long as the process;
/// a test fixture that shows progress keeps one as a member, and destroys it on the GUI thread.
class UmbrixSnapshot
{
public:
    UmbrixSnapshot();
    ~UmbrixSnapshot();

    UmbrixSnapshot(const UmbrixSnapshot&) = delete;
    UmbrixSnapshot& operator=(const UmbrixSnapshot&) = delete;

private:
    struct Copy;
    std::unique_ptr<const Copy> m_copy;
};

} // namespace VqTolm
