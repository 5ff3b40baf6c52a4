/*
 * Converts gains between numbers and the three 16-bit words of a scaling block, and switches FM
 * and AM on and off. Setting a gain records its words in modEnabled first and then writes them if
 * the modulation is enabled. switchModulations() writes either the recorded words or zeros, so a
 * setting survives being disabled.
 */
#include "modulation/HwPelModGains.h"

#include <common/Numbers.h>

namespace VqTolm {

namespace {

using GainWords = PelModEnableStruct::GainWords;

// 2.0 * 65535 is 131070, which still fits the 17 bits of a raw gain (largest value 131071). A
// higher limit would lose the top bit in gainWords().
constexpr double largestGain = 2.0;
// The two differ, so a gain reads back a little smaller than it was set.
constexpr double unitGainWritten = 65535.0;
constexpr double unitGainRead = 65537.0;

/// A gain has 17 bits. The first word holds the lowest bit of both.
GainWords gainWords(double gain1, double gain2)
{
    const auto rawGain1 = toInteger<std::uint32_t>(gain1 * unitGainWritten);
    const auto rawGain2 = toInteger<std::uint32_t>(gain2 * unitGainWritten);
    // Gains 1.0 and 2.0 become 65535 and 131070. Their lowest bits are 1 and 0, the rest 32767 and
    // 65535, so the words are {1, 32767, 65535}.
    return {static_cast<std::uint16_t>((rawGain1 & 1) | (rawGain2 & 1) << 1), static_cast<std::uint16_t>(rawGain1 >> 1),
            static_cast<std::uint16_t>(rawGain2 >> 1)};
}

bool includes(PEL_MODULATION_TYPE types, PEL_MODULATION_TYPE type)
{
    // True if the two have a bit in common, so one call can name several modulations at once.
    return (static_cast<std::uint32_t>(types) & static_cast<std::uint32_t>(type)) != 0;
}

} // namespace

// Goes through the float version, so the doubles have no more than float precision.
int HwPelModGains::getScXG1G2(std::uint32_t base, double& gain1, double& gain2)
{
    float first = 0;
    float second = 0;
    const int result = getGains(base, first, second);
    gain1 = first;
    gain2 = second;
    return result;
}

int HwPelModGains::getScXG1G2Reg(std::uint32_t base, std::uint32_t& rawGain1, std::uint32_t& rawGain2)
{
    GainWords words{};
    int result = 0;
    for (std::uint32_t index = 0; index < words.size(); ++index)
        result |= read(ModRegister{base + 2 * index}, words[index]);
    // Reverses gainWords(): {1, 32767, 65535} gives 65535 and 131070 again.
    rawGain1 = words[1] << 1 | (words[0] & 1);
    rawGain2 = words[2] << 1 | (words[0] >> 1 & 1);
    return result;
}

int HwPelModGains::setScXG1G2(std::uint32_t base, double& gain1, double& gain2)
{
    const int limited = limitTo(gain1, 0.0, largestGain) | limitTo(gain2, 0.0, largestGain);
    const GainWords words = gainWords(gain1, gain2);
    // Recorded even while the modulation is disabled, for switchModulations() to write later. The
    // third block has no record and no switch, so its gains go straight to the board.
    if (base == fmBlock)
        modEnabled.usFmGain = words;
    if (base == amBlock)
        modEnabled.usAmGain = words;
    const bool disabled = (base == fmBlock && !modEnabled.boFmEnabled) || (base == amBlock && !modEnabled.boAmEnabled);
    // For a disabled modulation the return value tells whether a gain was limited, not whether the
    // board took it.
    return limited | (disabled ? 0 : writeGains(base, words));
}

int HwPelModGains::getGains(std::uint32_t base, float& gain1, float& gain2)
{
    std::uint32_t rawGain1 = 0;
    std::uint32_t rawGain2 = 0;
    const int result = getScXG1G2Reg(base, rawGain1, rawGain2);
    gain1 = static_cast<float>(rawGain1 / unitGainRead);
    gain2 = static_cast<float>(rawGain2 / unitGainRead);
    return result;
}

int HwPelModGains::writeGains(std::uint32_t base, const GainWords& words)
{
    int result = 0;
    for (std::uint32_t index = 0; index < words.size(); ++index)
        result |= write(ModRegister{base + 2 * index}, words[index]);
    return result;
}

// Types other than FM and AM are passed over with result 0. The flag changes before the write and
// keeps its new value if the write fails.
int HwPelModGains::switchModulations(PEL_MODULATION_TYPE type, bool on)
{
    int result = 0;
    if (includes(type, PEL_MODULATION_TYPE::Fm)) {
        modEnabled.boFmEnabled = on;
        // Disabling writes zeros but leaves the recorded words untouched, which is what makes
        // enabling restore the gains.
        result |= writeGains(fmBlock, on ? modEnabled.usFmGain : GainWords{});
    }
    if (includes(type, PEL_MODULATION_TYPE::Am)) {
        modEnabled.boAmEnabled = on;
        result |= writeGains(amBlock, on ? modEnabled.usAmGain : GainWords{});
    }
    return result;
}

} // namespace VqTolm
