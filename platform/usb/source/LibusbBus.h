#pragma once

#include <platform/Usb.h>

namespace VqTolm::Platform {

/// The real devices with these ids. Null, with a message on standard error, when libusb cannot start.
std::unique_ptr<UsbBus> openLibusbBus(std::uint16_t vendorId, std::uint16_t productId);

} // namespace VqTolm::Platform
