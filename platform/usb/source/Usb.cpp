#include <platform/Usb.h>

#include "LibusbBus.h"
#include "SocketBus.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace VqTolm::Platform {

namespace {

std::optional<std::uint16_t> parseId(std::string_view text)
{
    std::uint16_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return id;
}

} // namespace

std::unique_ptr<UsbBus> openUsbBus(const std::string& setting)
{
    if (setting.empty())
        return nullptr;

    if (const std::size_t colon = setting.find(':'); colon != std::string::npos) {
        const std::string head = setting.substr(0, colon);
        const std::string tail = setting.substr(colon + 1);
        if (head == "socket" && isSocketPath(tail))
            return openSocketBus(tail);
        if (const auto vendor = parseId(head), product = parseId(tail); vendor && product)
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
