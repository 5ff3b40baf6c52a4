/*
 * Holds the level control accessors that need more than a field access: bit groups in which one
 * choice is allowed, delays converted from seconds to ticks, and gains with a signed range.
 * Setters first bring the argument into range, which can change the caller's variable, and return
 * the limit status joined with that of the write. In bit groups, writing picks the lowest of
 * several bits, while reading treats several bits as no choice.
 */
#include "modulation/HwPelModLevelControl.h"

#include <common/Numbers.h>

namespace VqTolm {

namespace {

constexpr double longestDelaySeconds = 0.02;
constexpr int largestControllerGain = 65536;

/// The output mode is made of independent flags, and of groups in which only one bit may be set.
constexpr std::uint32_t outputFlags = 0x2647;
// Groups of three, two and two neighbouring bits. They overlap neither each other nor outputFlags,
// so the parts can be joined by OR.
constexpr std::uint32_t outputChoices[] = {0x0038, 0x0180, 0x1800};
constexpr ALC_MODE_OUT_ENUM highestOutputMode{0x80};

template <typename Flags>
constexpr Flags lowestBit(Flags flags)
{
    const auto bits = static_cast<std::uint32_t>(flags);
    // In two's complement ~bits + 1 is the negative of bits, and the AND leaves the lowest set
    // bit: 0x30 gives 0x10, and 0 stays 0.
    return static_cast<Flags>(bits & (~bits + 1));
}

/// Nothing when several bits are set.
template <typename Flags>
constexpr Flags onlyBit(Flags flags)
{
    return flags == lowestBit(flags) ? flags : Flags{};
}

} // namespace

int HwPelModLevelControl::setAlcModeInt(ALC_MODE_INT_ENUM& mode)
{
    const int limited = limitToBits(mode, 0xFFFF);
    return limited | write(modeInternal, static_cast<std::uint32_t>(mode));
}

int HwPelModLevelControl::getAlcModeOut(ALC_MODE_OUT_ENUM& mode)
{
    std::uint16_t word = 0;
    const int result = read(modeOutput, word);
    std::uint32_t flags = word & outputFlags;
    for (const std::uint32_t choice : outputChoices)
        flags |= onlyBit(word & choice);
    mode = ALC_MODE_OUT_ENUM{flags};
    return result;
}

int HwPelModLevelControl::setAlcModeOut(ALC_MODE_OUT_ENUM& mode)
{
    const int limited = limitTo(mode, ALC_MODE_OUT_ENUM{0}, highestOutputMode);
    std::uint32_t word = static_cast<std::uint32_t>(mode) & outputFlags;
    for (const std::uint32_t choice : outputChoices)
        word |= lowestBit(static_cast<std::uint32_t>(mode) & choice);
    return limited | write(modeOutput, word);
}

int HwPelModLevelControl::getAlcLinTableSelect(ALC_LLEV_TABLE_ENUM& lev, ALC_LREF_TABLE_ENUM& ref,
                                               ALC_LDAC_TABLE_ENUM& dac)
{
    const int result = get(tableSelect, levelTable(lev), referenceTable(ref), dacTable(dac));
    // get() has put the raw three-bit fields into the arguments; a field with several bits set
    // becomes 0.
    lev = onlyBit(lev);
    ref = onlyBit(ref);
    dac = onlyBit(dac);
    return result;
}

int HwPelModLevelControl::setAlcLinTableSelect(ALC_LLEV_TABLE_ENUM& lev, ALC_LREF_TABLE_ENUM& ref,
                                               ALC_LDAC_TABLE_ENUM& dac)
{
    // Working on copies leaves the caller's values unchanged. Selections 6, 1 and 4 are reduced to
    // 2, 1 and 4 and written as 0x010A.
    auto levelBit = lowestBit(lev);
    auto referenceBit = lowestBit(ref);
    auto dacBit = lowestBit(dac);
    return set(tableSelect, levelTable(levelBit), referenceTable(referenceBit), dacTable(dacBit));
}

int HwPelModLevelControl::setAlcUnlevDelay(double& seconds)
{
    const int result = setDelay(unlevelledDelay, seconds);
    // setDelay() has already limited the caller's value, so this rounds the limited delay down to
    // whole ticks: 100.7 ticks come back as 100.
    seconds = std::trunc(seconds / tickSeconds) * tickSeconds;
    return result;
}

int HwPelModLevelControl::setAlcIShift(short& count)
{
    // The caller gets back the count as the field holds it. No limit status is reported, since the
    // result is that of the write alone.
    count = static_cast<short>(shiftCount(count).placed());
    return write(integratorShift, count);
}

int HwPelModLevelControl::setDelay(const ModNumber& delay, double& seconds)
{
    const int limited = limitTo(seconds, 0.0, longestDelaySeconds);
    // Has to use the limited value, as a negative delay has no meaning in an unsigned tick count.
    return limited | write(delay, toInteger<std::uint32_t>(seconds / tickSeconds));
}

int HwPelModLevelControl::setControllerGain(const ModNumber& target, int& gain)
{
    const int limited = limitTo(gain, -largestControllerGain, largestControllerGain);
    return limited | write(target, gain);
}

} // namespace VqTolm
