#pragma once

#include "modulation/HwPelModRegisters.h"

namespace VqTolm {

/// The pulse generator and the pulse-train sequencer. Both count in ticks of 5 ns.
class HwPelModPulse : public virtual HwPelModRegisters
{
public:
    int getPulPeriod(double& seconds) override { return getTime(period, seconds); }
    int setPulPeriod(double& seconds) override { return setTime(period, 2e-8, seconds); }
    int getPulDelay(double& seconds) override { return getTime(delay, seconds); }
    int setPulDelay(double& seconds) override { return setTime(delay, 1e-8, seconds); }
    int getPulWidth1(double& seconds) override { return getTime(width1, seconds); }
    int setPulWidth1(double& seconds) override { return setTime(width1, 5e-9, seconds); }
    int getPulWidth2(double& seconds) override { return getTime(width2, seconds); }
    int setPulWidth2(double& seconds) override { return setTime(width2, 5e-9, seconds); }
    int getPulSync(double& seconds) override;
    int setPulSync(double seconds) override;
    int getPulModes(PULS_MODES_ENUM& value) override { return getWhole(modes, value); }
    int setPulModes(PULS_MODES_ENUM& value) override;
    int getPulSwStopStart(bool& stop, bool& start) override;
    /// Asked for both, it starts.
    int setPulSwStopStart(bool& stop, bool& start) override;
    int getPulOutports(PULS_OUTPORTS_ENUM& ports) override { return getWhole(outputPorts, ports); }
    int setPulOutports(PULS_OUTPORTS_ENUM& ports) override;
    int getPulPulsegenSelect(PULS_GENERATOR_SELECT_ENUM& generator) override;
    int setPulPulsegenSelect(PULS_GENERATOR_SELECT_ENUM generator) override;
    int setPulseLimiter(bool on) override { return write(limiter, on); }

    // The sequencer reports an argument that is out of range as a failure.
    int setSignalLfSync2ToPulsTrainBurstInterrupt() override { return write(syncToBurstInterrupt, 1); }
    int resetSignalLfSync2FromPulsTrainBurstInterrupt() override { return write(syncToBurstInterrupt, 0); }
    int setPulsTrainBurstInterruptPol(bool polarity) override { return write(burstInterruptPolarity, !polarity); }
    int setPulsTrainDataPairRepetition(const std::uint16_t& count) override { return write(pairRepetition, count); }
    int getPulsTrainNumberOfPulsBrakPairs(std::uint32_t& count) override { return get(pairCount, pairIndex(count)); }
    int setPulsTrainNumberOfPulsBrakPairs(const std::uint32_t& count) override
    {
        return setPairIndex(pairCount, 0, count);
    }
    int setPulsTrainDataToRamAddress(const std::uint32_t& address) override
    {
        return setPairIndex(pairAddress, 1, address);
    }
    int setPulsTrainPulsWidth(const double& seconds) override { return setTrainWidth(trainPulseWidth, seconds); }
    int setPulsTrainBrakWidth(const double& seconds) override { return setTrainWidth(trainBreakWidth, seconds); }
    int setPulsTrainMarker(const bool& flagA, const bool& flagB) override
    {
        return write(trainMarker, flagA | flagB << 1);
    }
    int setPulsDelayChirp(double seconds) override;

private:
    // These hold one tick less than the time.
    static constexpr ModNumber period{{320, 0, 16}, {322, 16, 16}, {324, 32, 4}};
    static constexpr ModNumber delay{{326, 0, 16}, {328, 16, 16}, {330, 32, 4}};
    static constexpr ModNumber width1{{332, 0, 16}, {334, 16, 16}, {336, 32, 4}};
    static constexpr ModNumber width2{{338, 0, 16}, {340, 16, 16}, {342, 32, 4}};
    static constexpr ModRegister sync{344};
    static constexpr ModField syncTicks = ModField::bits(7, 0);

    static constexpr ModRegister modes = storedRegister(346);
    static constexpr ModRegister softwareStop{348};
    static constexpr ModRegister softwareStart{350};
    static constexpr ModField switchBit = ModField::bit(0);
    static constexpr ModRegister outputPorts = storedRegister(352);
    static constexpr ModRegister generatorSelect{364};
    static constexpr ModField generatorNumber = ModField::bits(1, 0);
    static constexpr ModRegister limiter{366};

    static constexpr ModRegister syncToBurstInterrupt{170};
    static constexpr ModRegister burstInterruptPolarity{172};
    static constexpr ModRegister pairRepetition{174};
    static constexpr ModRegister pairCount{176};
    static constexpr ModRegister pairAddress{178};
    static constexpr ModField pairIndex = ModField::bits(10, 0);
    static constexpr ModNumber trainPulseWidth{{180, 0, 16}, {182, 16, 4}};
    static constexpr ModNumber trainBreakWidth{{184, 0, 16}, {186, 16, 4}};
    static constexpr ModRegister trainMarker{188};
    static constexpr ModRegister chirpDelay{190};
    static constexpr ModField chirpTicks = ModField::bits(8, 0);

    int getTime(const ModNumber& source, double& seconds);
    int setTime(const ModNumber& target, double shortestSeconds, double& seconds);
    int setPairIndex(ModRegister target, std::uint32_t lowest, std::uint32_t index);
    int setTrainWidth(const ModNumber& target, double seconds);
};

} // namespace VqTolm
