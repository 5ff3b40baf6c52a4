#pragma once

#include "modulation/HwPelModRegisters.h"

namespace VqTolm {

/// The three scaling blocks, each with two gains from 0 to 2. The first serves FM and the second AM: while such a
/// modulation is disabled its gains are 0 on the board, and settings wait until it is enabled again.
class HwPelModGains : public virtual HwPelModRegisters
{
public:
    int getSc1G1G2(float& gain1, float& gain2) override { return getGains(fmBlock, gain1, gain2); }
    int setSc1G1G2(double& gain1, double& gain2) override { return setScXG1G2(fmBlock, gain1, gain2); }
    int getSc2G1G2(float& gain1, float& gain2) override { return getGains(amBlock, gain1, gain2); }
    int setSc2G1G2(double& gain1, double& gain2) override { return setScXG1G2(amBlock, gain1, gain2); }
    int getSc3G1G2(float& gain1, float& gain2) override { return getGains(thirdBlock, gain1, gain2); }
    int setSc3G1G2(double& gain1, double& gain2) override { return setScXG1G2(thirdBlock, gain1, gain2); }
    int getScXG1G2(std::uint32_t base, double& gain1, double& gain2) override;
    int getScXG1G2Reg(std::uint32_t base, std::uint32_t& rawGain1, std::uint32_t& rawGain2) override;
    int setScXG1G2(std::uint32_t base, double& gain1, double& gain2) override;

    int disableModulations(PEL_MODULATION_TYPE type) override { return switchModulations(type, false); }
    int enableModulations(PEL_MODULATION_TYPE type) override { return switchModulations(type, true); }
    bool isFmEnabled() override { return modEnabled.boFmEnabled; }
    bool isAmEnabled() override { return modEnabled.boAmEnabled; }
    bool isPmEnabled() override { return modEnabled.boPmEnabled; }

private:
    static constexpr std::uint32_t fmBlock = 256;
    static constexpr std::uint32_t amBlock = 262;
    static constexpr std::uint32_t thirdBlock = 268;

    int getGains(std::uint32_t base, float& gain1, float& gain2);
    int writeGains(std::uint32_t base, const PelModEnableStruct::GainWords& words);
    int switchModulations(PEL_MODULATION_TYPE type, bool on);
};

} // namespace VqTolm
