/*
 * Holds the synthesizer operations that take more than a plain field transfer: a narrowed read, a
 * reset pulse, and the translation of the output lines.
 */
#include "modulation/HwPelModSynthesis.h"

namespace VqTolm {

namespace {

constexpr std::uint32_t lowLines = 3;
constexpr std::uint32_t thirdLine = 4;
constexpr DDS_CTRL_OUT_ENUM highestOutput{31};

} // namespace

int HwPelModSynthesis::getDdsFm(std::uint32_t& value)
{
    // Being 16 bits wide, this drops the second word: 0x00051234 becomes 0x1234.
    std::uint16_t first = 0;
    const int result = getWhole(fmWords, first);
    value = first;
    return result;
}

int HwPelModSynthesis::resetDds()
{
    // The 0 is written even if the 1 failed.
    const int result = write(synthesizerReset, 1);
    return result | write(synthesizerReset, 0);
}

int HwPelModSynthesis::getDdsCtrlOut(DDS_CTRL_OUT_ENUM& lines)
{
    std::uint32_t low = 0;
    bool any = false;
    bool third = false;
    const int result = get(outputControl, outputLines(low), outputAnyLine(any), outputThirdLine(third));
    lines = DDS_CTRL_OUT_ENUM{(any ? lowLines : low) | (third ? thirdLine : 0)};
    return result;
}

int HwPelModSynthesis::setDdsCtrlOut(DDS_CTRL_OUT_ENUM& lines)
{
    const int limited = limitTo(lines, DDS_CTRL_OUT_ENUM{0}, highestOutput);
    std::uint32_t low = static_cast<std::uint32_t>(lines) & lowLines;
    bool any = low != 0;
    bool third = (static_cast<std::uint32_t>(lines) & thirdLine) != 0;
    return limited | set(outputControl, outputLines(low), outputAnyLine(any), outputThirdLine(third));
}

} // namespace VqTolm
