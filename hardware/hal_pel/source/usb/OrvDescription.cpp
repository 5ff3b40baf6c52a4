/*
 * Works out a connected multiplier's SOlOrvInfo from its configuration. Frequencies are divided by
 * the factor and output levels become offsets from the input level, while the versions and the
 * switch position are asked from the device itself. describeMultiplier() relies on a factor of at
 * least 1, so its configuration must have passed isUsable(), as loadOrvConfiguration() sees to.
 */
#include "usb/OrvDescription.h"

#include <cmath>
#include <string_view>

namespace VqTolm {

namespace {

constexpr double dacMaximum = 65535.0;

template <std::size_t size>
void setText(char (&field)[size], const std::string& text)
{
    // copy() adds no terminator and returns what it copied, at most size - 1, so the zero stays
    // inside the field: a field of 8 keeps 7 characters.
    field[text.copy(field, size - 1)] = '\0';
}

using VersionRead = int (IHwOrvIfc::*)(std::uint16_t*, std::uint16_t*, int);

std::string versionText(IHwOrvIfc& multiplier, VersionRead read)
{
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    (multiplier.*read)(&major, &minor, 0);
    // The words count as signed, so 0xFFFF shows as -1. A read that leaves both alone gives 0.0.
    return std::to_string(static_cast<std::int16_t>(major)) + '.' + std::to_string(static_cast<std::int16_t>(minor));
}

/// The option repeats the model's band and adds a letter for the level control: "ORV110" with "110E".
SOlOrvInfo::LevelControl levelControlOf(const std::string& model, const std::string& option)
{
    constexpr std::string_view family = "ORV";
    const std::size_t familyAt = model.find(family);
    if (familyAt == std::string::npos)
        return SOlOrvInfo::withoutDac;
    // With ORV110 the band is 110, found at 0 in 110E, so the letter to judge is the one at index
    // 3.
    const std::string band = model.substr(familyAt + family.size());
    const std::size_t bandAt = option.find(band);
    if (bandAt == std::string::npos)
        return SOlOrvInfo::withoutDac;

    // c_str() ends in a zero, so an option that stops right after the band gives that zero and
    // lands in the default case.
    switch (option.c_str()[bandAt + band.size()]) {
    case 'M': return SOlOrvInfo::dacKindM;
    case 'E': return SOlOrvInfo::dacKindE;
    default: return SOlOrvInfo::withoutDac;
    }
}

} // namespace

bool OrvConfiguration::isUsable() const
{
    for (const double value :
         {minOutputFrequency, maxOutputFrequency, inputPower, maxInputPower, minOutputPower, maxOutputPower}) {
        // A NaN or an infinity would spread into the limits and offsets.
        if (!std::isfinite(value))
            return false;
    }
    return multiplier >= 1;
}

SOlOrvInfo describeMultiplier(const OrvConfiguration& configuration, IHwOrvIfc& multiplier)
{
    SOlOrvInfo info;
    info.connected = 1;
    setText(info.serialNumber, std::to_string(configuration.serialNumber));
    setText(info.productIndex, configuration.productIndex);
    setText(info.firmwareVersion, "FW_" + versionText(multiplier, &IHwOrvIfc::readFirmwareVersion));
    setText(info.bootloaderVersion, "BL_" + versionText(multiplier, &IHwOrvIfc::readBootloaderVersion));
    // With the defaults, 550e9 Hz at the output and the factor 25 need 22e9 Hz at the input.
    info.minInputFrequency = configuration.minOutputFrequency / configuration.multiplier;
    info.maxInputFrequency = configuration.maxOutputFrequency / configuration.multiplier;
    info.inputPower = configuration.inputPower;
    info.maxInputPower = configuration.maxInputPower;
    info.minOutputPowerOffset = configuration.minOutputPower - configuration.inputPower;
    info.maxOutputPowerOffset = configuration.maxOutputPower - configuration.inputPower;
    info.minSweepTime = configuration.minSweepTime;
    info.multiplier = configuration.multiplier;

    info.levelControlType = levelControlOf(configuration.model, configuration.option);
    // Settled before the switch is asked: a unit of kind E whose switch reads 0 keeps its ORV-
    // name and its DAC maximum, although its level control type becomes withoutDac.
    const bool hasDac = info.levelControlType != SOlOrvInfo::withoutDac;
    setText(info.model, hasDac ? "ORV-" + configuration.option : configuration.model);
    info.dacMaximum = hasDac ? dacMaximum : 0.0;

    // The switch on the unit takes the electronic level control out of use.
    if (info.levelControlType == SOlOrvInfo::dacKindE && multiplier.readSwitchPosition(0) == 0)
        info.levelControlType = SOlOrvInfo::withoutDac;
    return info;
}

} // namespace VqTolm
