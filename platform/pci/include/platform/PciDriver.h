#pragma once

#include <platform/PciRequests.h>
#include <platform/Replaceable.h>

#include <cstddef>
#include <memory>
#include <string>

namespace VqTolm::Platform {

/// A device of the boards' kernel driver, open for as long as the object lives. Requests may come from several
/// threads at once.
class PciDriverHandle
{
public:
    virtual ~PciDriverHandle() = default;

    /// One synchronous request. False when the driver refuses it.
    virtual bool request(PciRequest code, const void* input, std::size_t inputSize, void* output,
                         std::size_t outputSize) = 0;

    /// Zero, or the system's error number; the device then stays open.
    virtual int close() = 0;
};

/// The kernel driver of the generator's PCI boards. Linux has none, so no device opens unless a test installs a board.
class PciDriver
{
public:
    virtual ~PciDriver() = default;

    /// Null when the device cannot be opened.
    virtual std::unique_ptr<PciDriverHandle> open(const std::string& devicePath) = 0;
};

Replaceable<PciDriver>& pciDriver();

// The three shapes of a request. Each fails on a null handle, which stands for a closed device.

inline bool sendRequest(PciDriverHandle* handle, PciRequest code)
{
    return handle && handle->request(code, nullptr, 0, nullptr, 0);
}

template <typename Input>
bool sendRequest(PciDriverHandle* handle, PciRequest code, const Input& input)
{
    return handle && handle->request(code, &input, sizeof input, nullptr, 0);
}

template <typename Output>
bool fetchRecord(PciDriverHandle* handle, PciRequest code, Output& output)
{
    return handle && handle->request(code, nullptr, 0, &output, sizeof output);
}

template <typename Input, typename Output>
bool fetchRecord(PciDriverHandle* handle, PciRequest code, const Input& input, Output& output)
{
    return handle && handle->request(code, &input, sizeof input, &output, sizeof output);
}

} // namespace VqTolm::Platform
