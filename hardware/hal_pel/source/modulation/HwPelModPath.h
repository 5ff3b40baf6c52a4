#pragma once

#include "modulation/HwPelModRegisters.h"

namespace VqTolm {

/// The modulation path: inputs (Dri), DC coupling (Dcc), RF marker and generator (Rfg), exponential stage (Exp),
/// shift keying (Xsk), coefficients (Si1) and the idle values of the analogue inputs (Ain).
class HwPelModPath : public virtual HwPelModRegisters
{
public:
    int getDriExt1Offset(short& value) override { return getWhole(external1Offset, value); }
    int setDriExt1Offset(short& value) override { return write(external1Offset, value); }
    int getDriExt2Offset(short& value) override { return getWhole(external2Offset, value); }
    int setDriExt2Offset(short& value) override { return write(external2Offset, value); }
    int getDriDat1Reg(short& value) override { return getWhole(data1, value); }
    int setDriDat1Reg(short& value) override { return write(data1, value); }
    int getDriDat2Reg(short& value) override { return getWhole(data2, value); }
    int setDriDat2Reg(short& value) override { return write(data2, value); }
    int getDriInsel(DRI_INSEL_ENUM& input1, DRI_INSEL_ENUM& input2, DRI_INSEL_ENUM& input3, DRI_INSEL_ENUM& input4,
                    DRI_INSEL_ENUM& input5, DRI_INSEL_ENUM& input6) override;
    int setDriInsel(DRI_INSEL_ENUM& input1, DRI_INSEL_ENUM& input2, DRI_INSEL_ENUM& input3, DRI_INSEL_ENUM& input4,
                    DRI_INSEL_ENUM& input5, DRI_INSEL_ENUM& input6) override;

    /// Without a sign: a negative offset reads back 2 higher.
    int getDccOffset(float& fraction) override { return getScaled(couplingOffset, 0x1p-15, fraction); }
    int setDccOffset(float& fraction) override;
    int getDccLfMode(DCC_MODE_ENUM& mode, bool& flag) override
    {
        return get(coupling, couplingMode(mode), couplingFlag(flag));
    }
    int setDccLfMode(DCC_MODE_ENUM& mode, bool& flag) override
    {
        return set(coupling, couplingMode(mode), couplingFlag(flag));
    }

    int getRfMarkerAmpl(short& value) override { return getWhole(markerAmplitude, value); }
    int setRfMarkerAmpl(std::uint16_t& value) override { return write(markerAmplitude, value); }
    int getRfgFreq_rf(double& hertz) override;
    int setRfgFreq_rf(double& hertz) override;
    int getRfgGRf(double& gain) override { return getLevel(rfGain, gain); }
    int setRfgGRf(double& percent) override { return setLevel(rfGain, percent); }

    int getExpMode(EXP_MODE_ENUM& mode) override { return get(exponential, exponentialMode(mode)); }
    int setExpMode(EXP_MODE_ENUM& mode) override { return set(exponential, exponentialMode(mode)); }
    int getExpKorr(std::uint16_t& value) override { return getWhole(exponentialCorrection, value); }
    int setExpKorr(std::uint16_t& value) override { return write(exponentialCorrection, value); }
    int getExpFflev(float& level) override { return getLevel(feedForwardLevel, level); }
    int setExpFflev(float& percent) override { return setLevel(feedForwardLevel, percent); }

    int getXskAmplReg0(short& amplitude) override { return get(keyingAmplitude0, keyingLevel(amplitude)); }
    int setXskAmplReg0(short& amplitude) override { return setKeyingAmplitude(keyingAmplitude0, amplitude); }
    int getXskAmplReg1(short& amplitude) override { return get(keyingAmplitude1, keyingLevel(amplitude)); }
    int setXskAmplReg1(short& amplitude) override { return setKeyingAmplitude(keyingAmplitude1, amplitude); }
    int getXskCtrl(XSK_SEL_MUX_ENUM& source, bool& flagA, bool& flagB) override
    {
        return get(keying, keyingSource(source), keyingFlagA(flagA), keyingFlagB(flagB));
    }
    int setXskCtrl(XSK_SEL_MUX_ENUM& source, bool& flagA, bool& flagB) override
    {
        return set(keying, keyingSource(source), keyingFlagA(flagA), keyingFlagB(flagB));
    }

    int getSi1H0(std::uint16_t& value) override { return getWhole(coefficient0, value); }
    int setSi1H0(std::uint16_t& value) override { return write(coefficient0, value); }
    int getSi1H1(std::uint16_t& value) override { return getWhole(coefficient1, value); }
    int setSi1H1(std::uint16_t& value) override { return write(coefficient1, value); }
    int getSi1H2(std::uint16_t& value) override { return getWhole(coefficient2, value); }
    int setSi1H2(std::uint16_t& value) override { return write(coefficient2, value); }
    int getAinIdleValueP1(std::uint16_t& value) override { return getWhole(idleValue1, value); }
    int setAinIdleValueP1(std::uint16_t& value) override { return write(idleValue1, value); }
    int getAinIdleValueP2(std::uint16_t& value) override { return getWhole(idleValue2, value); }
    int setAinIdleValueP2(std::uint16_t& value) override { return write(idleValue2, value); }

private:
    static constexpr ModRegister external1Offset{240};
    static constexpr ModRegister external2Offset{242};
    static constexpr ModRegister data1{244};
    static constexpr ModRegister data2{246};
    static constexpr ModRegister inputSelectLow = storedRegister(248);
    static constexpr ModRegister inputSelectHigh = storedRegister(250);
    static constexpr ModField firstInput = ModField::bits(3, 0).upTo(9);
    static constexpr ModField secondInput = ModField::bits(7, 4).upTo(9);
    static constexpr ModField thirdInput = ModField::bits(11, 8).upTo(9);

    static constexpr ModRegister couplingOffset{274};
    static constexpr ModRegister coupling = storedRegister(276);
    static constexpr ModField couplingMode = ModField::bits(3, 0);
    static constexpr ModField couplingFlag = ModField::bit(4);

    static constexpr ModRegister markerAmplitude{280};
    static constexpr ModRegister rfFrequency{282};
    static constexpr ModField rfFrequencySteps = ModField::bits(8, 0);
    static constexpr ModNumber rfGain{{284, 0, 1}, {286, 1, 16}};

    static constexpr ModRegister exponential = storedRegister(288); ///< has no copy: it is read from the board
    static constexpr ModField exponentialMode = ModField::bits(15, 0).upTo(2);
    static constexpr ModRegister exponentialCorrection{290};
    static constexpr ModNumber feedForwardLevel{{292, 0, 1}, {294, 1, 16}};

    static constexpr ModRegister keyingAmplitude0{302};
    static constexpr ModRegister keyingAmplitude1{304};
    static constexpr ModField keyingLevel = ModField::bits(14, 0);
    static constexpr ModRegister keying = storedRegister(306);
    static constexpr ModField keyingSource = ModField::bits(1, 0).upTo(2);
    static constexpr ModField keyingFlagA = ModField::bit(2);
    static constexpr ModField keyingFlagB = ModField::bit(3);

    static constexpr ModRegister coefficient0{308};
    static constexpr ModRegister coefficient1{310};
    static constexpr ModRegister coefficient2{312};
    static constexpr ModRegister idleValue1{314};
    static constexpr ModRegister idleValue2{316};

    /// Not the inverse of setLevel(): it gives a ten-thousandth of the percentage.
    int getLevel(const ModNumber& source, double& level);
    int getLevel(const ModNumber& source, float& level);
    /// 100 % does not fit, and is written as 0.
    int setLevel(const ModNumber& target, double& percent);
    int setLevel(const ModNumber& target, float& percent);
    int setKeyingAmplitude(ModRegister target, short& amplitude);
};

} // namespace VqTolm
