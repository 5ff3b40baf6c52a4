/*
 * Ties the synthesizer's and phase modulator's accessors to register addresses and bit positions.
 * An accessor joins its arguments with the field descriptors below and hands them to get or set of
 * the base class. A setter first limits its arguments in place, so the caller sees the value that
 * was used, and then writes all fields in one access without reading the register before. Some
 * field descriptors serve several registers, so a change to one can reach further than its
 * neighbours suggest.
 */
#pragma once

#include "modulation/HwPelModRegisters.h"

namespace VqTolm {

/// The direct digital synthesizer (Dds) and the digital phase modulator (Dpm).
class HwPelModSynthesis : public virtual HwPelModRegisters
{
public:
    // The 32-bit number is a fraction of the 50 MHz clock: 0x80000000 gives 25 MHz, and one step
    // is about 0.0116 Hz.
    int getDdsActFreq(double& hertz) override { return getScaled(actualFrequency, 0x1p-32 * clockHertz, hertz); }
    int getDdsCfreq(double& hertz) override { return getScaled(centreFrequency, 0x1p-50 * clockHertz, hertz); }
    int setDdsCfreq(double&) override { return 0; }
    int getDdsCtrl(DDS_CTRL_BITS_ENUM& bits, DDS_CTRL_DPHI_ENUM& phaseStep, DDS_CTRL_DELAY_ENUM& delay,
                   DDS_CTRL_TEST_MUX_ENUM& test) override
    {
        return get(control, controlBits(bits), phaseStepRead(phaseStep), controlDelay(delay), controlTest(test));
    }
    int setDdsCtrl(DDS_CTRL_BITS_ENUM& bits, DDS_CTRL_DPHI_ENUM& phaseStep, DDS_CTRL_DELAY_ENUM& delay,
                   DDS_CTRL_TEST_MUX_ENUM& test) override
    {
        return set(control, controlBits(bits), phaseStepWritten(phaseStep), controlDelay(delay), controlTest(test));
    }
    int getDdsDithAmpl(DDS_DITH_AMPL_ENUM& amplitude) override { return get(dither, ditherAmplitude(amplitude)); }
    int setDdsDithAmpl(DDS_DITH_AMPL_ENUM& amplitude) override { return set(dither, ditherAmplitude(amplitude)); }
    /// Reads both words, and hands out the first.
    int getDdsFm(std::uint32_t& value) override;
    // The argument is as wide as the register, so the sign survives: 0xFFFF comes out as -1. The
    // setter takes the same bits unsigned, as 65535.
    int getDdsMdat(short& value) override { return getWhole(modulationData, value); }
    int setDdsMdat(std::uint16_t& value) override { return write(modulationData, value); }
    int getDdsMult1(bool& flagA, bool& flagB, bool& flagC) override
    {
        return get(multiplier1, firstFlag(flagA), secondFlag(flagB), thirdFlag(flagC));
    }
    // The flags are packed from bit 0 up: A and C without B write 5.
    int setDdsMult1(bool& flagA, bool& flagB, bool& flagC) override
    {
        return set(multiplier1, firstFlag(flagA), secondFlag(flagB), thirdFlag(flagC));
    }
    // Hands out the 11 bits without a sign: a factor set as -1 reads back as 2047.
    int getDdsMult2(std::uint16_t& factor, bool& flagA, bool& flagB, bool& flagC) override
    {
        return get(multiplier2, factorField(factor), factorFlagA(flagA), factorFlagB(flagB), factorFlagC(flagC));
    }
    // A factor of 5 with only flag A set writes 5 + 0x800 = 0x805.
    int setDdsMult2(short& factor, bool& flagA, bool& flagB, bool& flagC) override
    {
        return set(multiplier2, factorField(factor), factorFlagA(flagA), factorFlagB(flagB), factorFlagC(flagC));
    }
    int getDdsScaleFfwd(DDS_SCALE_ENUM& scale) override { return get(feedForward, feedForwardScale(scale)); }
    int setDdsScaleFfwd(DDS_SCALE_ENUM& scale) override { return set(feedForward, feedForwardScale(scale)); }
    int resetDds() override;
    /// Reports both of the two low lines when either was set.
    int getDdsCtrlOut(DDS_CTRL_OUT_ENUM& lines) override;
    int setDdsCtrlOut(DDS_CTRL_OUT_ENUM& lines) override;

    int getDpmCtrl(bool& on) override { return get(phaseControl, firstFlag(on)); }
    int setDpmCtrl(bool& on) override { return set(phaseControl, firstFlag(on)); }
    int getDpmPot1(std::uint16_t& low, std::uint16_t& high) override
    {
        return get(potentiometer1, lowByte(low), highByte(high));
    }
    // Low 0x34 and high 0x12 write 0x1234. A value of 300 becomes 255, and the result tells that
    // it was limited.
    int setDpmPot1(std::uint16_t& low, std::uint16_t& high) override
    {
        return set(potentiometer1, lowByte(low), highByte(high));
    }
    int getDpmPot2(std::uint16_t& low, std::uint16_t& high) override
    {
        return get(potentiometer2, lowByte(low), highByte(high));
    }
    int setDpmPot2(std::uint16_t& low, std::uint16_t& high) override
    {
        return set(potentiometer2, lowByte(low), highByte(high));
    }

private:
    // The order is that of the bus accesses: the upper word at 66 is read before the lower one at
    // 64.
    static constexpr ModNumber actualFrequency{{66, 16, 16}, {64, 0, 16}};
    static constexpr ModNumber centreFrequency{{68, 48, 16}, {70, 32, 16}, {72, 16, 16}, {74, 0, 2}};

    static constexpr ModRegister control{76};
    // The limit is below what three bits can hold: 7 is reduced to 4.
    static constexpr ModField controlBits = ModField::bits(2, 0).upTo(4);
    static constexpr ModField phaseStepRead = ModField::bits(6, 3);
    static constexpr ModField phaseStepWritten = ModField::bits(4, 3).upTo(56);
    // The limit equals the largest value of the five bits, so 40 becomes 31 instead of wrapping to
    // 8.
    static constexpr ModField controlDelay = ModField::bits(11, 7).upTo(31);
    static constexpr ModField controlTest = ModField::bit(12).upTo(1);

    static constexpr ModRegister dither{78};
    static constexpr ModField ditherAmplitude = ModField::bits(2, 0).upTo(8);
    // getDdsFm relies on register 80 holding the number's lowest 16 bits.
    static constexpr ModNumber fmWords{{80, 0, 16}, {82, 16, 16}};
    static constexpr ModRegister modulationData{84};

    static constexpr ModRegister multiplier1{88};
    // Also used for the phase modulator's register 112.
    static constexpr ModField firstFlag = ModField::bit(0);
    static constexpr ModField secondFlag = ModField::bit(1);
    static constexpr ModField thirdFlag = ModField::bit(2);
    static constexpr ModRegister multiplier2{90};
    static constexpr ModField factorField = ModField::bits(10, 0).within(-1024, 1024);
    // The flags begin right above the factor's bits 0 to 10. Fields of one register are joined by
    // OR, so they must not overlap.
    static constexpr ModField factorFlagA = ModField::bit(11);
    static constexpr ModField factorFlagB = ModField::bit(12);
    static constexpr ModField factorFlagC = ModField::bit(13);

    static constexpr ModRegister feedForward{92};
    static constexpr ModField feedForwardScale = ModField::bits(3, 0).upTo(15);
    static constexpr ModRegister synthesizerReset{94};
    static constexpr ModRegister outputControl{96};
    static constexpr ModField outputLines = ModField::bits(2, 1);
    // Set along with either of the two low lines. The getter goes by this bit and then reports
    // both.
    static constexpr ModField outputAnyLine = ModField::bit(3);
    static constexpr ModField outputThirdLine = ModField::bit(4);

    static constexpr ModRegister phaseControl{112};
    static constexpr ModRegister potentiometer1{114};
    static constexpr ModRegister potentiometer2{116};
    // Both potentiometer registers share this layout.
    static constexpr ModField lowByte = ModField::bits(7, 0).upTo(255);
    static constexpr ModField highByte = ModField::bits(15, 8).upTo(255);
};

} // namespace VqTolm
