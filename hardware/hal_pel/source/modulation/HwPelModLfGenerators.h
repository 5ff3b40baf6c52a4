#pragma once

#include "modulation/HwPelModRegisters.h"

namespace VqTolm {

/// The two LF generators, which make a sine or a trapezoid. Their registers lie alike behind a base address.
class HwPelModLfGenerators : public virtual HwPelModRegisters
{
public:
    int getLgMode(std::uint32_t base, LF_OUT_MUX_ENUM& mux, bool& flagA, bool& flagB, bool& flagC, int& number) override
    {
        return get(storedRegister(base), outputMux(mux), modeFlagA(flagA), modeFlagB(flagB), modeFlagC(flagC),
                   modeNumber(number));
    }
    int setLgMode(std::uint32_t base, LF_OUT_MUX_ENUM& mux, bool& flagA, bool& flagB, bool& flagC, int& number) override
    {
        return set(storedRegister(base), outputMux(mux), modeFlagA(flagA), modeFlagB(flagB), modeFlagC(flagC),
                   modeNumber(number));
    }
    int getLgSinfreq(std::uint32_t base, double& hertz) override
    {
        return getScaled(sineIncrement.at(base).reversed(), 0x1p-33 * clockHertz, hertz);
    }
    int setLgSinfreq(std::uint32_t base, double& hertz) override;
    int getLgTrapezRise(std::uint32_t base, double& seconds) override { return getDuration(rise.at(base), seconds); }
    int setLgTrapezRise(std::uint32_t base, double& seconds) override
    {
        return setRamp(rise.at(base), risingIncrement.at(base), swing, seconds);
    }
    int getLgTrapezTop(std::uint32_t base, double& seconds) override { return getDuration(top.at(base), seconds); }
    int setLgTrapezTop(std::uint32_t base, double& seconds) override { return write(top.at(base), ticksIn(seconds)); }
    int getLgTrapezFall(std::uint32_t base, double& seconds) override { return getDuration(fall.at(base), seconds); }
    int setLgTrapezFall(std::uint32_t base, double& seconds) override
    {
        return setRamp(fall.at(base), fallingIncrement.at(base), -swing, seconds);
    }
    int getLgTrapezBottom(std::uint32_t base, double& seconds) override
    {
        return getDuration(bottom.at(base), seconds);
    }
    int setLgTrapezBottom(std::uint32_t base, double& seconds) override
    {
        return write(bottom.at(base), ticksIn(seconds));
    }
    int getLgTrapezMRise(std::uint32_t, double&) override { return 0; }
    int getLgTrapezMFall(std::uint32_t, double&) override { return 0; }
    int getLgIndex(std::uint32_t base) override { return base == generator2 ? 2 : 1; }

    int getLg1Mode(LF_OUT_MUX_ENUM& mux, bool& flagA, bool& flagB, bool& flagC, int& number) override
    {
        return getLgMode(generator1, mux, flagA, flagB, flagC, number);
    }
    int setLg1Mode(LF_OUT_MUX_ENUM& mux, bool& flagA, bool& flagB, bool& flagC, int& number) override
    {
        return setLgMode(generator1, mux, flagA, flagB, flagC, number);
    }
    int getLg1Sinfreq(double& hertz) override { return getLgSinfreq(generator1, hertz); }
    int setLg1Sinfreq(double& hertz) override { return setLgSinfreq(generator1, hertz); }
    int getLg1TrapezRise(double& seconds) override { return getLgTrapezRise(generator1, seconds); }
    int setLg1TrapezRise(double& seconds) override { return setLgTrapezRise(generator1, seconds); }
    int getLg1TrapezTop(double& seconds) override { return getLgTrapezTop(generator1, seconds); }
    int setLg1TrapezTop(double& seconds) override { return setLgTrapezTop(generator1, seconds); }
    int getLg1TrapezFall(double& seconds) override { return getLgTrapezFall(generator1, seconds); }
    int setLg1TrapezFall(double& seconds) override { return setLgTrapezFall(generator1, seconds); }
    int getLg1TrapezBottom(double& seconds) override { return getLgTrapezBottom(generator1, seconds); }
    int setLg1TrapezBottom(double& seconds) override { return setLgTrapezBottom(generator1, seconds); }
    int getLg1TrapezMRise(double&) override { return 0; }
    int getLg1TrapezMFall(double&) override { return 0; }

    int getLg2Mode(LF_OUT_MUX_ENUM& mux, bool& flagA, bool& flagB, bool& flagC, int& number) override
    {
        return getLgMode(generator2, mux, flagA, flagB, flagC, number);
    }
    int setLg2Mode(LF_OUT_MUX_ENUM& mux, bool& flagA, bool& flagB, bool& flagC, int& number) override
    {
        return setLgMode(generator2, mux, flagA, flagB, flagC, number);
    }
    int getLg2Sinfreq(double& hertz) override { return getLgSinfreq(generator2, hertz); }
    int setLg2Sinfreq(double& hertz) override { return setLgSinfreq(generator2, hertz); }
    int getLg2TrapezRise(double& seconds) override { return getLgTrapezRise(generator2, seconds); }
    int setLg2TrapezRise(double& seconds) override { return setLgTrapezRise(generator2, seconds); }
    int getLg2TrapezTop(double& seconds) override { return getLgTrapezTop(generator2, seconds); }
    int setLg2TrapezTop(double& seconds) override { return setLgTrapezTop(generator2, seconds); }
    int getLg2TrapezFall(double& seconds) override { return getLgTrapezFall(generator2, seconds); }
    int setLg2TrapezFall(double& seconds) override { return setLgTrapezFall(generator2, seconds); }
    int getLg2TrapezBottom(double& seconds) override { return getLgTrapezBottom(generator2, seconds); }
    int setLg2TrapezBottom(double& seconds) override { return setLgTrapezBottom(generator2, seconds); }
    int getLg2TrapezMRise(double&) override { return 0; }
    int getLg2TrapezMFall(double&) override { return 0; }

private:
    static constexpr std::uint32_t generator1 = 128;
    static constexpr std::uint32_t generator2 = 192;
    /// What a ramp covers, from the lowest output to the highest.
    static constexpr double swing = 2.0 - 0x1p-14;

    static constexpr ModField outputMux = ModField::bits(1, 0).upTo(2);
    static constexpr ModField modeFlagA = ModField::bit(2);
    static constexpr ModField modeFlagB = ModField::bit(3);
    static constexpr ModField modeNumber = ModField::bits(5, 4);
    static constexpr ModField modeFlagC = ModField::bit(6);

    static constexpr ModNumber sineIncrement{{2, 0, 16}, {4, 16, 16}};
    static constexpr ModNumber rise{{6, 0, 16}, {8, 16, 16}, {34, 32, 1}};
    static constexpr ModNumber top{{10, 0, 16}, {12, 16, 16}, {36, 32, 1}};
    static constexpr ModNumber fall{{14, 0, 16}, {16, 16, 16}, {38, 32, 1}};
    static constexpr ModNumber bottom{{18, 0, 16}, {20, 16, 16}, {40, 32, 13}};
    static constexpr ModNumber risingIncrement{{22, 0, 16}, {24, 16, 16}, {26, 32, 14}};
    static constexpr ModNumber fallingIncrement{{28, 0, 16}, {30, 16, 16}, {32, 32, 14}};

    static std::uint64_t ticksIn(double seconds);
    static std::int64_t iCalculateIncrease(double height, std::uint64_t ticks);
    int getDuration(const ModNumber& duration, double& seconds);
    int setRamp(const ModNumber& duration, const ModNumber& increment, double height, double seconds);
};

} // namespace VqTolm
