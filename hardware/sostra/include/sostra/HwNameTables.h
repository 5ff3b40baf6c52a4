#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The names and limits that the hardware layers of all models share.

namespace VqTolm {

/// Latin-1 names by number. The numbers often come from hardware or from a caller, so every access is checked.
class HwNameTable
{
public:
    static constexpr const char* undefinedName = "undefined";

    explicit HwNameTable(std::vector<std::string> names) : m_names(std::move(names)) {}

    std::size_t size() const { return m_names.size(); }

    /// Takes integers and enumerations. A number outside the table gives `undefinedName`.
    template <typename Number>
    const char* operator[](Number number) const
    {
        const auto index = static_cast<std::size_t>(number);
        return index < m_names.size() ? m_names[index].c_str() : undefinedName;
    }

private:
    std::vector<std::string> m_names;
};

/// Display names of boards and units, by board slot.
extern const HwNameTable BguString;
extern const HwNameTable SerialBusDeviceString;
/// Base names of the FPGA and boot images.
extern const HwNameTable BootDeviceName;
/// Names of the boards' PCI windows.
extern const HwNameTable DeviceTypeString;
/// PCI hardware ids, by plug-and-play device type.
extern const HwNameTable PciPnPDeviceIdString;
extern const HwNameTable SerialBusSlotString;
extern const HwNameTable PciBusSlotString;
extern const HwNameTable DacIfInterruptString;
extern const HwNameTable FaderInterruptString;
extern const HwNameTable UnicodInterruptString;

/// The number of passes after which a register or serial-bus poll gives up.
constexpr unsigned int timeoutValue = 400000;

} // namespace VqTolm
