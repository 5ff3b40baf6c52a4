#pragma once

#include <platform/Replaceable.h>

#include <optional>
#include <string>

namespace VqTolm::Platform {

/// Finds the outside program that shows progress windows. There is none on Linux, so the standard lookup fails at once.
class ProgressDaemonLookup
{
public:
    /// TCP ports on the loopback address.
    struct Ports
    {
        int command = 0;
        int event = 0;
    };

    virtual ~ProgressDaemonLookup() = default;
    virtual std::optional<Ports> find(const std::string& instrument) = 0;
};

Replaceable<ProgressDaemonLookup>& progressDaemonLookup();

} // namespace VqTolm::Platform
