#include <platform/Usb.h>

#include "LibusbBus.h"
#include "SocketBus.h"

#include <common/Text.h>

#include <cstdlib>
#include <iostream>

namespace VqTolm::Platform {

std::unique_ptr<UsbBus> openUsbBus(const std::string& setting)
{
    if (setting.empty())
        return nullptr;

    if (const std::size_t colon = setting.find(':'); colon != std::string::npos) {
        const std::string head = setting.substr(0, colon);
        const std::string tail = setting.substr(colon + 1);
        if (head == "socket" && isSocketPath(tail))
            return openSocketBus(tail);
        if (const auto vendor = wholeNumber<std::uint16_t>(head, 16), product = wholeNumber<std::uint16_t>(tail, 16);
            vendor && product)
            return openLibusbBus(*vendor, *product);
    }
    std::cerr << "VANTOR_USB is \"" << setting
              << "\", but must be vvvv:pppp (USB ids in hex) or socket:PATH (at most 107 characters of path).\n";
    return nullptr;
}

std::unique_ptr<UsbBus> openUsbBus()
{
    const char* setting = std::getenv("VANTOR_USB");
    return openUsbBus(setting ? setting : "");
}

} // namespace VqTolm::Platform
