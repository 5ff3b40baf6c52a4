#pragma once

#include <hal_common/modulation/PelModTypes.h>

namespace VqTolm {

/// The register fields of the modulation board's FPGA, in physical units where they have one.
///
/// An accessor returns 0 or bits of PelModResult. A setter writes an argument that it had to limit back to the caller,
/// and a getter sets its outputs even when a read has failed. Mode and control registers go through the shadow
/// registers, which report no failure. Each access is atomic, but a value that spans several registers is not.
/// An operation whose arguments have no names does nothing on this board. Arguments called `flag`, `number` and
/// `extension` are passed through: this layer knows their places, and the FPGA their meaning.
class IHwPelMod
{
public:
    virtual int initFPGA() = 0;
    virtual int resetPelMod() = 0;
    virtual int triggerPelMod() = 0;

    virtual int getPrgFpgaVersion(std::uint16_t& major, std::uint16_t& minor) = 0;
    virtual int getPrgReadTest(std::uint16_t& value) = 0;
    virtual int getPrgIntStatus(std::uint32_t& bits) = 0;
    virtual int getPrgIntCurrentState(std::uint32_t& bits) = 0;
    virtual int getPrgIntMask(std::uint32_t& value) = 0;
    virtual int getPrgIntLevel(std::uint16_t& bits) = 0;
    virtual int getPrgIntReset(std::uint32_t& value) = 0;
    virtual int getPrgIntSet(std::uint32_t& value) = 0;
    virtual int getPrgMode(bool& flagA, bool& flagB, PRG_TEST_MUX_ENUM& mux, PRG_PREDIV_RANGE_ENUM& range) = 0;
    virtual int getPrgIoportDir(std::uint16_t& lines) = 0;
    virtual int getPrgIoport(std::uint16_t& lines) = 0;
    virtual int getPrgMon1Max(std::uint16_t& value) = 0;
    virtual int getPrgMon1Min(std::uint16_t& value) = 0;
    virtual int getPrgMon2Max(std::uint16_t& value) = 0;
    virtual int getPrgMon2Min(std::uint16_t& value) = 0;
    virtual int getPrgMon3Max(std::uint16_t& value) = 0;
    virtual int getPrgMon3Min(std::uint16_t& value) = 0;
    virtual int getPrgExt(PRG_EXT_MODE_ENUM& mode1, PRG_EXT_IMP_ENUM& impedance1, bool& flagA1, bool& flagB1,
                          PRG_EXT_MODE_ENUM& mode2, PRG_EXT_IMP_ENUM& impedance2, bool& flagA2, bool& flagB2) = 0;
    virtual int getPrgBoffs(bool& flagA, bool& flagB, bool& flagC, bool& flagD) = 0;
    virtual int getPrgRun(PRG_RUN_ENUM& bits) = 0;
    virtual int getPrgMux(int& selector, PRG_MUX_EN_ENUM& enables) = 0;
    virtual int getPrgReserve(int& value) = 0;
    virtual int setPrgIntStatus(std::uint32_t&) = 0;
    virtual int setPrgIntMask(std::uint32_t& value) = 0;
    virtual int setPrgIntReset(std::uint32_t& value) = 0;
    virtual int setPrgIntSet(std::uint32_t& value) = 0;
    virtual int setPrgMode(bool& flagA, bool& flagB, PRG_TEST_MUX_ENUM& mux, PRG_PREDIV_RANGE_ENUM& range) = 0;
    virtual int setPrgIoportDir(std::uint16_t& lines) = 0;
    virtual int setPrgIoport(std::uint16_t& lines) = 0;
    virtual int setPrgMon1Max(std::uint16_t& value) = 0;
    virtual int setPrgMon1Min(std::uint16_t& value) = 0;
    virtual int setPrgMon2Max(std::uint16_t& value) = 0;
    virtual int setPrgMon2Min(std::uint16_t& value) = 0;
    virtual int setPrgMon3Max(std::uint16_t& value) = 0;
    virtual int setPrgMon3Min(std::uint16_t& value) = 0;
    virtual int setPrgExt(PRG_EXT_MODE_ENUM& mode1, PRG_EXT_IMP_ENUM& impedance1, bool& flagA1, bool& flagB1,
                          PRG_EXT_MODE_ENUM& mode2, PRG_EXT_IMP_ENUM& impedance2, bool& flagA2, bool& flagB2) = 0;
    virtual int setPrgBoffs(bool& flagA, bool& flagB, bool& flagC, bool& flagD) = 0;
    virtual int setPrgRun(PRG_RUN_ENUM& bits) = 0;
    virtual int resetPrgRun(PRG_RUN_ENUM& bits) = 0;
    virtual int setPrgMux(int& selector, PRG_MUX_EN_ENUM& enables) = 0;
    virtual int setPrgReserve(int& value) = 0;

    virtual int getDdsCtrl(DDS_CTRL_BITS_ENUM& bits, DDS_CTRL_DPHI_ENUM& phaseStep, DDS_CTRL_DELAY_ENUM& delay,
                           DDS_CTRL_TEST_MUX_ENUM& test) = 0;
    virtual int getDdsActFreq(double& hertz) = 0;
    virtual int getDdsCfreq(double& hertz) = 0;
    virtual int getDdsDithAmpl(DDS_DITH_AMPL_ENUM& amplitude) = 0;
    virtual int getDdsFm(std::uint32_t& value) = 0;
    virtual int getDdsMdat(short& value) = 0;
    virtual int getDdsMult1(bool& flagA, bool& flagB, bool& flagC) = 0;
    virtual int getDdsMult2(std::uint16_t& factor, bool& flagA, bool& flagB, bool& flagC) = 0;
    virtual int getDdsScaleFfwd(DDS_SCALE_ENUM& scale) = 0;
    virtual int getDdsCtrlOut(DDS_CTRL_OUT_ENUM& lines) = 0;
    virtual int resetDds() = 0;
    virtual int setDdsCtrl(DDS_CTRL_BITS_ENUM& bits, DDS_CTRL_DPHI_ENUM& phaseStep, DDS_CTRL_DELAY_ENUM& delay,
                           DDS_CTRL_TEST_MUX_ENUM& test) = 0;
    virtual int setDdsCfreq(double&) = 0;
    virtual int setDdsDithAmpl(DDS_DITH_AMPL_ENUM& amplitude) = 0;
    virtual int setDdsMdat(std::uint16_t& value) = 0;
    virtual int setDdsMult1(bool& flagA, bool& flagB, bool& flagC) = 0;
    virtual int setDdsMult2(short& factor, bool& flagA, bool& flagB, bool& flagC) = 0;
    virtual int setDdsScaleFfwd(DDS_SCALE_ENUM& scale) = 0;
    virtual int setDdsCtrlOut(DDS_CTRL_OUT_ENUM& lines) = 0;

    virtual int getDpmCtrl(bool& on) = 0;
    virtual int getDpmPot1(std::uint16_t& low, std::uint16_t& high) = 0;
    virtual int getDpmPot2(std::uint16_t& low, std::uint16_t& high) = 0;
    virtual int setDpmCtrl(bool& on) = 0;
    virtual int setDpmPot1(std::uint16_t& low, std::uint16_t& high) = 0;
    virtual int setDpmPot2(std::uint16_t& low, std::uint16_t& high) = 0;

    virtual int getLgMode(std::uint32_t base, LF_OUT_MUX_ENUM& mux, bool& flagA, bool& flagB, bool& flagC,
                          int& number) = 0;
    virtual int getLgSinfreq(std::uint32_t base, double& hertz) = 0;
    virtual int getLgTrapezRise(std::uint32_t base, double& seconds) = 0;
    virtual int getLgTrapezTop(std::uint32_t base, double& seconds) = 0;
    virtual int getLgTrapezFall(std::uint32_t base, double& seconds) = 0;
    virtual int getLgTrapezBottom(std::uint32_t base, double& seconds) = 0;
    virtual int getLgTrapezMRise(std::uint32_t, double&) = 0;
    virtual int getLgTrapezMFall(std::uint32_t, double&) = 0;
    virtual int setLgMode(std::uint32_t base, LF_OUT_MUX_ENUM& mux, bool& flagA, bool& flagB, bool& flagC,
                          int& number) = 0;
    virtual int setLgSinfreq(std::uint32_t base, double& hertz) = 0;
    virtual int setLgTrapezRise(std::uint32_t base, double& seconds) = 0;
    virtual int setLgTrapezTop(std::uint32_t base, double& seconds) = 0;
    virtual int setLgTrapezFall(std::uint32_t base, double& seconds) = 0;
    virtual int setLgTrapezBottom(std::uint32_t base, double& seconds) = 0;
    virtual int getLgIndex(std::uint32_t base) = 0;
    virtual int setLg1Mode(LF_OUT_MUX_ENUM& mux, bool& flagA, bool& flagB, bool& flagC, int& number) = 0;
    virtual int setLg1Sinfreq(double& hertz) = 0;
    virtual int setLg1TrapezRise(double& seconds) = 0;
    virtual int setLg1TrapezTop(double& seconds) = 0;
    virtual int setLg1TrapezFall(double& seconds) = 0;
    virtual int setLg1TrapezBottom(double& seconds) = 0;
    virtual int getLg1Mode(LF_OUT_MUX_ENUM& mux, bool& flagA, bool& flagB, bool& flagC, int& number) = 0;
    virtual int getLg1Sinfreq(double& hertz) = 0;
    virtual int getLg1TrapezRise(double& seconds) = 0;
    virtual int getLg1TrapezTop(double& seconds) = 0;
    virtual int getLg1TrapezFall(double& seconds) = 0;
    virtual int getLg1TrapezBottom(double& seconds) = 0;
    virtual int getLg1TrapezMRise(double&) = 0;
    virtual int getLg1TrapezMFall(double&) = 0;
    virtual int setLg2Mode(LF_OUT_MUX_ENUM& mux, bool& flagA, bool& flagB, bool& flagC, int& number) = 0;
    virtual int setLg2Sinfreq(double& hertz) = 0;
    virtual int setLg2TrapezRise(double& seconds) = 0;
    virtual int setLg2TrapezTop(double& seconds) = 0;
    virtual int setLg2TrapezFall(double& seconds) = 0;
    virtual int setLg2TrapezBottom(double& seconds) = 0;
    virtual int getLg2Mode(LF_OUT_MUX_ENUM& mux, bool& flagA, bool& flagB, bool& flagC, int& number) = 0;
    virtual int getLg2Sinfreq(double& hertz) = 0;
    virtual int getLg2TrapezRise(double& seconds) = 0;
    virtual int getLg2TrapezTop(double& seconds) = 0;
    virtual int getLg2TrapezFall(double& seconds) = 0;
    virtual int getLg2TrapezBottom(double& seconds) = 0;
    virtual int getLg2TrapezMRise(double&) = 0;
    virtual int getLg2TrapezMFall(double&) = 0;

    virtual int setPulsTrainNumberOfPulsBrakPairs(const std::uint32_t& count) = 0;
    virtual int setPulsTrainDataToRamAddress(const std::uint32_t& address) = 0;
    virtual int setPulsTrainPulsWidth(const double& seconds) = 0;
    virtual int setPulsTrainBrakWidth(const double& seconds) = 0;
    virtual int setPulsTrainMarker(const bool& flagA, const bool& flagB) = 0;
    virtual int setPulsDelayChirp(double seconds) = 0;
    virtual int setPulsTrainDataPairRepetition(const std::uint16_t& count) = 0;
    virtual int getPulsTrainNumberOfPulsBrakPairs(std::uint32_t& count) = 0;
    virtual int setPulsTrainBurstInterruptPol(bool polarity) = 0;
    virtual int setSignalLfSync2ToPulsTrainBurstInterrupt() = 0;
    virtual int resetSignalLfSync2FromPulsTrainBurstInterrupt() = 0;

    virtual int getSc1G1G2(float& gain1, float& gain2) = 0;
    virtual int getSc2G1G2(float& gain1, float& gain2) = 0;
    virtual int getSc3G1G2(float& gain1, float& gain2) = 0;
    virtual int setSc1G1G2(double& gain1, double& gain2) = 0;
    virtual int setSc2G1G2(double& gain1, double& gain2) = 0;
    virtual int setSc3G1G2(double& gain1, double& gain2) = 0;
    virtual int getScXG1G2(std::uint32_t base, double& gain1, double& gain2) = 0;
    virtual int getScXG1G2Reg(std::uint32_t base, std::uint32_t& rawGain1, std::uint32_t& rawGain2) = 0;
    virtual int setScXG1G2(std::uint32_t base, double& gain1, double& gain2) = 0;

    virtual int getDriExt1Offset(short& value) = 0;
    virtual int getDriExt2Offset(short& value) = 0;
    virtual int getDriDat1Reg(short& value) = 0;
    virtual int getDriDat2Reg(short& value) = 0;
    virtual int getDriInsel(DRI_INSEL_ENUM& input1, DRI_INSEL_ENUM& input2, DRI_INSEL_ENUM& input3,
                            DRI_INSEL_ENUM& input4, DRI_INSEL_ENUM& input5, DRI_INSEL_ENUM& input6) = 0;
    virtual int setDriExt1Offset(short& value) = 0;
    virtual int setDriExt2Offset(short& value) = 0;
    virtual int setDriDat1Reg(short& value) = 0;
    virtual int setDriDat2Reg(short& value) = 0;
    virtual int setDriInsel(DRI_INSEL_ENUM& input1, DRI_INSEL_ENUM& input2, DRI_INSEL_ENUM& input3,
                            DRI_INSEL_ENUM& input4, DRI_INSEL_ENUM& input5, DRI_INSEL_ENUM& input6) = 0;

    virtual int getDccOffset(float& fraction) = 0;
    virtual int getDccLfMode(DCC_MODE_ENUM& mode, bool& flag) = 0;
    virtual int setDccOffset(float& fraction) = 0;
    virtual int setDccLfMode(DCC_MODE_ENUM& mode, bool& flag) = 0;

    virtual int getRfgFreq_rf(double& hertz) = 0;
    /// This and getExpFflev() give a ten-thousandth of the percentage that was set.
    virtual int getRfgGRf(double& gain) = 0;
    virtual int getRfMarkerAmpl(short& value) = 0;
    virtual int setRfgFreq_rf(double& hertz) = 0;
    virtual int setRfgGRf(double& percent) = 0;
    virtual int setRfMarkerAmpl(std::uint16_t& value) = 0;

    virtual int getExpMode(EXP_MODE_ENUM& mode) = 0;
    virtual int getExpKorr(std::uint16_t& value) = 0;
    virtual int getExpFflev(float& level) = 0;
    virtual int setExpMode(EXP_MODE_ENUM& mode) = 0;
    virtual int setExpKorr(std::uint16_t& value) = 0;
    virtual int setExpFflev(float& percent) = 0;

    virtual int getXskAmplReg0(short& amplitude) = 0;
    virtual int getXskAmplReg1(short& amplitude) = 0;
    virtual int getXskCtrl(XSK_SEL_MUX_ENUM& source, bool& flagA, bool& flagB) = 0;
    virtual int setXskAmplReg0(short& amplitude) = 0;
    virtual int setXskAmplReg1(short& amplitude) = 0;
    virtual int setXskCtrl(XSK_SEL_MUX_ENUM& source, bool& flagA, bool& flagB) = 0;

    virtual int getSi1H0(std::uint16_t& value) = 0;
    virtual int getSi1H1(std::uint16_t& value) = 0;
    virtual int getSi1H2(std::uint16_t& value) = 0;
    virtual int setSi1H0(std::uint16_t& value) = 0;
    virtual int setSi1H1(std::uint16_t& value) = 0;
    virtual int setSi1H2(std::uint16_t& value) = 0;

    virtual int getAinIdleValueP1(std::uint16_t& value) = 0;
    virtual int getAinIdleValueP2(std::uint16_t& value) = 0;
    virtual int setAinIdleValueP1(std::uint16_t& value) = 0;
    virtual int setAinIdleValueP2(std::uint16_t& value) = 0;

    virtual int getNgCntrl0(bool& flagA, bool& flagB, std::uint16_t& divider, std::uint16_t& number) = 0;
    virtual int getNgCntrl1(std::uint16_t& value) = 0;
    virtual int getNgCoef(int& coefficient, std::uint16_t& extension) = 0;
    /// A divider outside 2 to 256 becomes 256, which reads back as 0.
    virtual int setNgCntrl0(bool& flagA, bool& flagB, std::uint16_t& divider, std::uint16_t& number) = 0;
    virtual int setNgCntrl1(std::uint16_t& value) = 0;
    virtual int setNgCoef(int& coefficient, std::uint16_t& extension) = 0;

    virtual int getPulPeriod(double& seconds) = 0;
    virtual int getPulDelay(double& seconds) = 0;
    virtual int getPulWidth1(double& seconds) = 0;
    virtual int getPulWidth2(double& seconds) = 0;
    virtual int getPulSync(double& seconds) = 0;
    virtual int getPulModes(PULS_MODES_ENUM& value) = 0;
    virtual int getPulSwStopStart(bool& stop, bool& start) = 0;
    virtual int getPulOutports(PULS_OUTPORTS_ENUM& ports) = 0;
    virtual int getPulPulsegenSelect(PULS_GENERATOR_SELECT_ENUM& generator) = 0;
    virtual int setPulPeriod(double& seconds) = 0;
    virtual int setPulDelay(double& seconds) = 0;
    virtual int setPulWidth1(double& seconds) = 0;
    virtual int setPulWidth2(double& seconds) = 0;
    virtual int setPulSync(double seconds) = 0;
    virtual int setPulModes(PULS_MODES_ENUM& value) = 0;
    virtual int setPulSwStopStart(bool& stop, bool& start) = 0;
    virtual int setPulOutports(PULS_OUTPORTS_ENUM& ports) = 0;
    virtual int setPulPulsegenSelect(PULS_GENERATOR_SELECT_ENUM generator) = 0;
    virtual int setPulseLimiter(bool on) = 0;

    virtual int getAlcModeInt(ALC_MODE_INT_ENUM& mode) = 0;
    virtual int getAlcModeOut(ALC_MODE_OUT_ENUM& mode) = 0;
    virtual int getAlcCoarse(std::uint16_t& coarse1, std::uint16_t& coarse2) = 0;
    virtual int getAlcLevPre(short& value) = 0;
    virtual int getAlcFfDelay(std::uint16_t& count) = 0;
    virtual int getAlcPulseDelay(std::uint16_t& count) = 0;
    virtual int getAlcLevReg1(std::uint16_t& value) = 0;
    virtual int getAlcLevReg2(std::uint16_t& value) = 0;
    virtual int getAlcRefReg1(std::uint16_t& value) = 0;
    virtual int getAlcRefReg2(std::uint16_t& value) = 0;
    virtual int getAlcRefValue(short&) = 0;
    virtual int getAlcRefValue(std::uint16_t& value) = 0;
    virtual int getAlcLevValue(short&) = 0;
    virtual int getAlcLevValue(std::uint16_t& value) = 0;
    virtual int getAlcRefOffset(short&) = 0;
    virtual int getAlcRefOffset(std::uint16_t& value) = 0;
    virtual int getAlcLevOffset(short&) = 0;
    virtual int getAlcLevOffset(std::uint16_t& value) = 0;
    virtual int getAlcLinTableSelect(ALC_LLEV_TABLE_ENUM& lev, ALC_LREF_TABLE_ENUM& ref, ALC_LDAC_TABLE_ENUM& dac) = 0;
    virtual int getAlcOutReg(short& value) = 0;
    virtual int getAlcPreset(std::uint16_t& value) = 0;
    virtual int getAlcPostset(std::uint16_t& value) = 0;
    virtual int getAlcThresSetLow(std::uint32_t& value) = 0;
    virtual int getAlcThresSetHigh(std::uint32_t& value) = 0;
    virtual int getAlcSetdetDelay(double& seconds) = 0;
    virtual int getAlcLevSettled(bool& on) = 0;
    virtual int getAlcUnlevDelay(double& seconds) = 0;
    virtual int getAlcUnlevRange(bool& flagA, bool& flagB) = 0;
    virtual int getAlcOffset(short& value) = 0;
    virtual int getAlcPReg(int& gain) = 0;
    virtual int getAlcIReg(int& gain) = 0;
    virtual int getAlcTemperature(short& value) = 0;
    virtual int getAlcIntegrator(short& value) = 0;
    virtual int getAlcIShift(short& count) = 0;
    virtual int getAlcPiStart(bool&) = 0;
    virtual int setAlcModeInt(ALC_MODE_INT_ENUM& mode) = 0;
    virtual int setAlcModeOut(ALC_MODE_OUT_ENUM& mode) = 0;
    virtual int setAlcCoarse(std::uint16_t& coarse1, std::uint16_t& coarse2) = 0;
    virtual int setAlcLevPre(short& value) = 0;
    virtual int setAlcFfDelay(std::uint16_t& count) = 0;
    virtual int setAlcPulseDelay(std::uint16_t& count) = 0;
    virtual int setAlcLevReg1(std::uint16_t& value) = 0;
    virtual int setAlcLevReg2(std::uint16_t& value) = 0;
    virtual int setAlcRefReg1(std::uint16_t& value) = 0;
    virtual int setAlcRefReg2(std::uint16_t& value) = 0;
    virtual int setAlcRefValue(short&) = 0;
    virtual int setAlcRefValue(std::uint16_t& value) = 0;
    virtual int setAlcLevValue(short&) = 0;
    virtual int setAlcLevValue(std::uint16_t&) = 0;
    virtual int setAlcRefOffset(short&) = 0;
    virtual int setAlcRefOffset(std::uint16_t&) = 0;
    virtual int setAlcLevOffset(short&) = 0;
    virtual int setAlcLevOffset(std::uint16_t& value) = 0;
    virtual int setAlcLinTableSelect(ALC_LLEV_TABLE_ENUM& lev, ALC_LREF_TABLE_ENUM& ref, ALC_LDAC_TABLE_ENUM& dac) = 0;
    virtual int setAlcOutReg(std::uint16_t& value) = 0;
    virtual int setAlcPreset(std::uint16_t& value) = 0;
    virtual int setAlcPostset(std::uint16_t& value) = 0;
    virtual int setAlcThresSetLow(std::uint32_t& value) = 0;
    virtual int setAlcThresSetHigh(std::uint32_t& value) = 0;
    virtual int setAlcSetdetDelay(double& seconds) = 0;
    virtual int setAlcLevSettled(bool& on) = 0;
    virtual int setAlcUnlevDelay(double& seconds) = 0;
    virtual int setAlcOffset(short& value) = 0;
    virtual int setAlcPReg(int& gain) = 0;
    virtual int setAlcIReg(int& gain) = 0;
    virtual int setAlcTemperature(short& value) = 0;
    virtual int setAlcIntegrator(short& value) = 0;
    virtual int setAlcIShift(short& count) = 0;
    virtual int setAlcPiStart(bool& on) = 0;

    virtual int writeExpRam(std::uint16_t address, std::uint32_t data) = 0;
    virtual int writeAlcDetRam1(std::uint16_t address, std::uint32_t data) = 0;
    virtual int writeAlcDetRam2(std::uint16_t address, std::uint32_t data) = 0;
    virtual int writeAlcDacRam1(std::uint16_t address, std::uint32_t data) = 0;
    virtual int writeAlcDacRam2(std::uint16_t address, std::uint32_t data) = 0;
    virtual int readExpRam(std::uint16_t address, std::uint32_t) = 0;
    virtual int readAlcLevRam1(std::uint16_t address, std::uint32_t) = 0;
    virtual int readAlcLevRam2(std::uint16_t address, std::uint32_t) = 0;
    virtual int readAlcRefRam1(std::uint16_t address, std::uint32_t) = 0;
    virtual int readAlcRefRam2(std::uint16_t address, std::uint32_t) = 0;
    virtual int readAlcDacRam1(std::uint16_t address, std::uint32_t) = 0;
    virtual int readAlcDacRam2(std::uint16_t address, std::uint32_t) = 0;

    virtual int disableModulations(PEL_MODULATION_TYPE type) = 0;
    virtual int enableModulations(PEL_MODULATION_TYPE type) = 0;
    virtual bool isFmEnabled() = 0;
    virtual bool isAmEnabled() = 0;
    virtual bool isPmEnabled() = 0;

    virtual ~IHwPelMod() = default;
};

} // namespace VqTolm
