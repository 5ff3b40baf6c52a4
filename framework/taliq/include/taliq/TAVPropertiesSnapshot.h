#pragma once

#include <memory>

namespace VqTolm {

/// Everything the properties hold: the folders, the start-up values, the values read, and the runtime file of the
/// folders in use. Made, it takes a copy; destroyed, it puts that copy back, so that the properties are again as the
/// next start of a program would find them. The program has no use for it, since the properties live as long as the
/// process; a test fixture that changes properties keeps one as a member.
class TAVPropertiesSnapshot
{
public:
    TAVPropertiesSnapshot();
    ~TAVPropertiesSnapshot();

    TAVPropertiesSnapshot(const TAVPropertiesSnapshot&) = delete;
    TAVPropertiesSnapshot& operator=(const TAVPropertiesSnapshot&) = delete;

private:
    struct Copy;
    std::unique_ptr<const Copy> m_copy;
};

} // namespace VqTolm
