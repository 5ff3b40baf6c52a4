#pragma once

#include <platform/Usb.h>

namespace VqTolm::Platform {

/// Whether the text fits the address of a Unix socket.
bool isSocketPath(const std::string& path);

/// A bus with room for one virtual device, which is plugged in while it keeps our connection to `path`.
std::unique_ptr<UsbBus> openSocketBus(const std::string& path);

} // namespace VqTolm::Platform
