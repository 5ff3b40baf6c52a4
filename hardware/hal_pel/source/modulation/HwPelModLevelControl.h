/*
 * Maps the automatic level control onto registers 384 to 504. Simple values pass through unchanged
 * as 16-bit words, small counts and flags go through fields with limits, and wider numbers are
 * spread over two registers. Bit selections, delays and controller gains have functions of their
 * own in the source file. Some values exist in a signed and an unsigned overload, and the type of
 * the argument decides whether the call reaches a register.
 */
#pragma once

#include "modulation/HwPelModRegisters.h"

namespace VqTolm {

/// The automatic level control. The start-up image does not cover it, and none of its registers has a copy.
class HwPelModLevelControl : public virtual HwPelModRegisters
{
public:
    // Hands back the raw word; unlike getAlcModeOut() it does not filter groups of bits.
    int getAlcModeInt(ALC_MODE_INT_ENUM& mode) override { return getWhole(modeInternal, mode); }
    int setAlcModeInt(ALC_MODE_INT_ENUM& mode) override;
    int getAlcModeOut(ALC_MODE_OUT_ENUM& mode) override;
    int setAlcModeOut(ALC_MODE_OUT_ENUM& mode) override;
    int getAlcCoarse(std::uint16_t& coarse1, std::uint16_t& coarse2) override
    {
        return get(coarse, coarse1Field(coarse1), coarse2Field(coarse2));
    }
    // Both values share one word and are written together: 5 and 3 give 5 | 3 << 6, which is
    // 0x00C5.
    int setAlcCoarse(std::uint16_t& coarse1, std::uint16_t& coarse2) override
    {
        return set(coarse, coarse1Field(coarse1), coarse2Field(coarse2));
    }
    int getAlcLevPre(short& value) override { return getWhole(levelPre, value); }
    int setAlcLevPre(short& value) override { return write(levelPre, value); }
    int getAlcLinTableSelect(ALC_LLEV_TABLE_ENUM& lev, ALC_LREF_TABLE_ENUM& ref, ALC_LDAC_TABLE_ENUM& dac) override;
    int setAlcLinTableSelect(ALC_LLEV_TABLE_ENUM& lev, ALC_LREF_TABLE_ENUM& ref, ALC_LDAC_TABLE_ENUM& dac) override;
    int getAlcFfDelay(std::uint16_t& count) override { return get(feedForwardDelay, feedForwardCount(count)); }
    // Takes a count, not seconds, and so does setAlcPulseDelay(). The delays further down are in
    // seconds.
    int setAlcFfDelay(std::uint16_t& count) override { return set(feedForwardDelay, feedForwardCount(count)); }
    int getAlcPulseDelay(std::uint16_t& count) override { return get(pulseDelay, pulseDelayCount(count)); }
    int setAlcPulseDelay(std::uint16_t& count) override { return set(pulseDelay, pulseDelayCount(count)); }

    // These registers take the full 16 bits as they are, with no limit and no scaling.
    int getAlcLevReg1(std::uint16_t& value) override { return getWhole(level1, value); }
    int setAlcLevReg1(std::uint16_t& value) override { return write(level1, value); }
    int getAlcLevReg2(std::uint16_t& value) override { return getWhole(level2, value); }
    int setAlcLevReg2(std::uint16_t& value) override { return write(level2, value); }
    int getAlcRefReg1(std::uint16_t& value) override { return getWhole(reference1, value); }
    int setAlcRefReg1(std::uint16_t& value) override { return write(reference1, value); }
    int getAlcRefReg2(std::uint16_t& value) override { return getWhole(reference2, value); }
    int setAlcRefReg2(std::uint16_t& value) override { return write(reference2, value); }
    int getAlcRefValue(std::uint16_t& value) override { return getWhole(referenceValue, value); }
    int setAlcRefValue(std::uint16_t& value) override { return write(referenceValue, value); }
    // Level value and reference offset have a register for reading; their setters below do
    // nothing.
    int getAlcLevValue(std::uint16_t& value) override { return getWhole(levelValue, value); }
    int getAlcRefOffset(std::uint16_t& value) override { return getWhole(referenceOffset, value); }
    int getAlcLevOffset(std::uint16_t& value) override { return getWhole(levelOffset, value); }
    int setAlcLevOffset(std::uint16_t& value) override { return write(levelOffset, value); }
    // Read as signed but written as unsigned: a written 0xFFFF is -1 when read as a short.
    int getAlcOutReg(short& value) override { return getWhole(output, value); }
    int setAlcOutReg(std::uint16_t& value) override { return write(output, value); }
    int getAlcPreset(std::uint16_t& value) override { return getWhole(preset, value); }
    int setAlcPreset(std::uint16_t& value) override { return write(preset, value); }
    int getAlcPostset(std::uint16_t& value) override { return getWhole(postset, value); }
    int setAlcPostset(std::uint16_t& value) override { return write(postset, value); }

    int getAlcThresSetLow(std::uint32_t& value) override { return getWhole(thresholdLow, value); }
    int setAlcThresSetLow(std::uint32_t& value) override { return write(thresholdLow, value); }
    int getAlcThresSetHigh(std::uint32_t& value) override { return getWhole(thresholdHigh, value); }
    int setAlcThresSetHigh(std::uint32_t& value) override { return write(thresholdHigh, value); }
    int getAlcSetdetDelay(double& seconds) override { return getScaled(settledDelay, tickSeconds, seconds); }
    // Hands back the delay after limiting but not rounded to ticks, in contrast to
    // setAlcUnlevDelay(). Reading it again gives the value in whole ticks.
    int setAlcSetdetDelay(double& seconds) override { return setDelay(settledDelay, seconds); }
    int getAlcLevSettled(bool& on) override { return get(settled, lowBit(on)); }
    int setAlcLevSettled(bool& on) override { return set(settled, lowBit(on)); }
    int getAlcUnlevDelay(double& seconds) override { return getScaled(unlevelledDelay, tickSeconds, seconds); }
    /// Hands back the delay that was really set.
    int setAlcUnlevDelay(double& seconds) override;
    // The order is the reverse of the bits: flagA is bit 1 and flagB bit 0.
    int getAlcUnlevRange(bool& flagA, bool& flagB) override
    {
        return get(unlevelledRange, highBit(flagA), lowBit(flagB));
    }

    int getAlcOffset(short& value) override { return getWhole(offset, value); }
    int setAlcOffset(short& value) override { return write(offset, value); }
    int getAlcPReg(int& gain) override { return getWhole(proportionalGain, gain); }
    // Limited to -65536 to 65536 before the write, so the caller's variable can change.
    int setAlcPReg(int& gain) override { return setControllerGain(proportionalGain, gain); }
    int getAlcIReg(int& gain) override { return getWhole(integralGain, gain); }
    int setAlcIReg(int& gain) override { return setControllerGain(integralGain, gain); }
    int getAlcTemperature(short& value) override { return getWhole(temperature, value); }
    int setAlcTemperature(short& value) override { return write(temperature, value); }
    int getAlcIntegrator(short& value) override { return getWhole(integrator, value); }
    int setAlcIntegrator(short& value) override { return write(integrator, value); }
    int getAlcIShift(short& count) override { return get(integratorShift, shiftCount(count)); }
    int setAlcIShift(short& count) override;
    // The start bit can be set but not read back: getAlcPiStart() returns 0 and leaves its
    // argument as it was.
    int setAlcPiStart(bool& on) override { return set(controllerStart, lowBit(on)); }

    // This FPGA has nothing behind these.
    int getAlcRefValue(short&) override { return 0; }
    // These overloads are chosen when the caller passes a short. They report success but leave the
    // argument unchanged, so it must be initialised. With a std::uint16_t the same name reads the
    // register.
    int getAlcLevValue(short&) override { return 0; }
    int getAlcRefOffset(short&) override { return 0; }
    int getAlcLevOffset(short&) override { return 0; }
    // Passing a short here changes nothing on the board, although the result is 0. The unsigned
    // versions of setAlcRefValue() and setAlcLevOffset() do write.
    int setAlcRefValue(short&) override { return 0; }
    int setAlcLevValue(short&) override { return 0; }
    int setAlcRefOffset(short&) override { return 0; }
    int setAlcLevOffset(short&) override { return 0; }
    // For these two, neither overload writes.
    int setAlcLevValue(std::uint16_t&) override { return 0; }
    int setAlcRefOffset(std::uint16_t&) override { return 0; }
    int getAlcPiStart(bool&) override { return 0; }

private:
    static constexpr ModRegister modeInternal{384};
    static constexpr ModRegister modeOutput{388};
    static constexpr ModRegister coarse{390};
    static constexpr ModField coarse1Field = ModField::bits(5, 0).upTo(63);
    static constexpr ModField coarse2Field = ModField::bits(11, 6).upTo(63);
    static constexpr ModRegister levelPre{392};
    static constexpr ModRegister tableSelect{394};
    // The three table fields have no upper limit because the setter reduces each selection to a
    // single bit first, leaving 0, 1, 2 or 4.
    static constexpr ModField levelTable = ModField::bits(2, 0);
    static constexpr ModField referenceTable = ModField::bits(5, 3);
    static constexpr ModField dacTable = ModField::bits(8, 6);
    static constexpr ModRegister feedForwardDelay{404};
    static constexpr ModField feedForwardCount = ModField::bits(4, 0).upTo(31);
    static constexpr ModRegister pulseDelay{410};
    // The field could hold 255, but the limit is 20.
    static constexpr ModField pulseDelayCount = ModField::bits(7, 0).upTo(20);

    static constexpr ModRegister level1{412};
    static constexpr ModRegister level2{414};
    static constexpr ModRegister reference1{416};
    static constexpr ModRegister reference2{418};
    static constexpr ModRegister referenceValue{420};
    static constexpr ModRegister levelValue{422};
    static constexpr ModRegister referenceOffset{424};
    static constexpr ModRegister levelOffset{426};
    static constexpr ModRegister output{446};
    static constexpr ModRegister preset{460};
    static constexpr ModRegister postset{462};

    // The low half comes first, at the lower address: 0x00012345 puts 0x2345 into register 464 and
    // 0x0001 into 466.
    static constexpr ModNumber thresholdLow{{464, 0, 16}, {466, 16, 16}};
    static constexpr ModNumber thresholdHigh{{468, 0, 16}, {470, 16, 16}};
    // Here the low half is at the higher address, the other way round from the thresholds. The
    // upper part has four bits, so the number has 20 bits and holds at most 1048575 ticks.
    static constexpr ModNumber settledDelay{{474, 0, 16}, {472, 16, 4}};
    static constexpr ModRegister settled{476};
    // The same order as settledDelay, but with a full upper half, 32 bits in all.
    static constexpr ModNumber unlevelledDelay{{484, 0, 16}, {482, 16, 16}};
    static constexpr ModRegister unlevelledRange{486};
    // Shared by the settled flag, the range flags and the controller start, so it cannot be moved
    // for one of them alone.
    static constexpr ModField lowBit = ModField::bit(0);
    static constexpr ModField highBit = ModField::bit(1);

    static constexpr ModRegister offset{488};
    // Seventeen bits, with the top one alone in the register at the lower address.
    static constexpr ModNumber proportionalGain{{492, 0, 16}, {490, 16, 1}};
    static constexpr ModNumber integralGain{{496, 0, 16}, {494, 16, 1}};
    static constexpr ModRegister temperature{498};
    static constexpr ModRegister integrator{500};
    static constexpr ModRegister integratorShift{502};
    // Has no limit of its own; setAlcIShift() stores what the field holds back into the count.
    static constexpr ModField shiftCount = ModField::bits(3, 0);
    static constexpr ModRegister controllerStart{504};

    // Serves both delays, so they share one range, 0 to 0.02 seconds, whatever the width of their
    // registers.
    int setDelay(const ModNumber& delay, double& seconds);
    // Serves the proportional and the integral gain with the same range.
    int setControllerGain(const ModNumber& target, int& gain);
};

} // namespace VqTolm
