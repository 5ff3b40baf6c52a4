#pragma once

namespace VqTolm {

/// Code that the trace window's user, or the trace itself, can run by a key. See Debug::installHook().
class IHookInterface
{
public:
    virtual ~IHookInterface() = default;
    virtual void hook(const char* key, const char* parameters) = 0;
};

} // namespace VqTolm
