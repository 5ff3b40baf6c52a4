#include "modulation/HwPelModPulse.h"

#include <common/Numbers.h>

#include <algorithm>

namespace VqTolm {

namespace {

constexpr double pulseTickSeconds = 5e-9;
constexpr double longestSeconds = 343.59738368;
constexpr double shortestSyncSeconds = 1e-8;
constexpr double longestSyncSeconds = 1.28e-6;
constexpr double longestTrainWidthSeconds = 0x1p20 * pulseTickSeconds;
constexpr double longestChirpDelaySeconds = 2.55e-6;
constexpr std::uint32_t outputPortBits = 0xF;

std::uint64_t ticksLessOne(double seconds)
{
    return toInteger<std::uint64_t>(seconds / pulseTickSeconds + 0.5) - 1;
}

std::int64_t wholeTicks(double seconds)
{
    return toInteger<std::int64_t>(std::floor(seconds / pulseTickSeconds));
}

PULS_GENERATOR_SELECT_ENUM knownGenerator(PULS_GENERATOR_SELECT_ENUM generator)
{
    return generator <= PULS_GENERATOR_SELECT_ENUM{2} ? generator : PULS_GENERATOR_SELECT_ENUM{0};
}

} // namespace

int HwPelModPulse::getPulSync(double& seconds)
{
    const int result = get(sync, syncTicks(seconds));
    seconds = (seconds + 1) * pulseTickSeconds;
    return result;
}

int HwPelModPulse::setPulSync(double seconds)
{
    const int limited = limitTo(seconds, shortestSyncSeconds, longestSyncSeconds);
    std::uint64_t count = ticksLessOne(seconds);
    return limited | set(sync, syncTicks(count));
}

int HwPelModPulse::setPulModes(PULS_MODES_ENUM& value)
{
    const int limited = limitToBits(value, 0xFFFF);
    modEnabled.usPulModes = static_cast<std::uint16_t>(value);
    return limited | (modEnabled.boPmEnabled ? write(modes, modEnabled.usPulModes) : 0);
}

int HwPelModPulse::getPulSwStopStart(bool& stop, bool& start)
{
    const int result = get(softwareStart, switchBit(start));
    return result | get(softwareStop, switchBit(stop));
}

int HwPelModPulse::setPulSwStopStart(bool& stop, bool& start)
{
    stop = stop && !start;
    modEnabled.usPulStop = stop;
    modEnabled.usPulStart = start;
    if (!modEnabled.boPmEnabled)
        return 0;
    const int result = write(softwareStop, stop);
    return result | write(softwareStart, start);
}

int HwPelModPulse::setPulOutports(PULS_OUTPORTS_ENUM& ports)
{
    const int limited = limitToBits(ports, outputPortBits);
    return limited | write(outputPorts, static_cast<std::uint32_t>(ports));
}

int HwPelModPulse::getPulPulsegenSelect(PULS_GENERATOR_SELECT_ENUM& generator)
{
    const int result = get(generatorSelect, generatorNumber(generator));
    generator = knownGenerator(generator);
    return result;
}

int HwPelModPulse::setPulPulsegenSelect(PULS_GENERATOR_SELECT_ENUM generator)
{
    return write(generatorSelect, static_cast<std::uint32_t>(knownGenerator(generator)));
}

int HwPelModPulse::setPulsDelayChirp(double seconds)
{
    std::int64_t count = wholeTicks(std::min(seconds, longestChirpDelaySeconds));
    return set(chirpDelay, chirpTicks(count));
}

int HwPelModPulse::getTime(const ModNumber& source, double& seconds)
{
    const int result = getWhole(source, seconds);
    seconds = (seconds + 1) * pulseTickSeconds;
    return result;
}

int HwPelModPulse::setTime(const ModNumber& target, double shortestSeconds, double& seconds)
{
    const int limited = limitTo(seconds, shortestSeconds, longestSeconds);
    return limited | write(target, ticksLessOne(seconds));
}

int HwPelModPulse::setPairIndex(ModRegister target, std::uint32_t lowest, std::uint32_t index)
{
    return index >= lowest && index <= pairIndex.mask ? write(target, index) : PelModResult::failed;
}

int HwPelModPulse::setTrainWidth(const ModNumber& target, double seconds)
{
    // The sequencer wants the low word less the high word, and no borrow from the high word.
    const auto ticks = static_cast<std::uint64_t>(wholeTicks(std::min(seconds, longestTrainWidthSeconds)));
    const std::uint64_t high = ticks >> 16;
    const int result = write(target, high << 16 | ((ticks - high) & 0xFFFF));
    return seconds > longestTrainWidthSeconds ? PelModResult::failed : result;
}

} // namespace VqTolm
