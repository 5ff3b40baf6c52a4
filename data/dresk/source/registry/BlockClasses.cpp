#include "registry/BlockClasses.h"

#include <dresk/HwDatablockCommonStatisticData.h>
#include <dresk/HwDatablockEnd.h>
#include <dresk/HwDatablockIdent.h>
#include <dresk/HwDatablockModification.h>
#include <dresk/HwDatablockServiceData.h>
#include <dresk/HwDatablockStatistic.h>
#include <dresk/instruments/JurkBlocks.h>
#include <dresk/instruments/LifBlocks.h>
#include <dresk/instruments/PelBlocks.h>
#include <dresk/instruments/PelDetectorBlocks.h>
#include <dresk/instruments/WerxBlocks.h>
#include <dresk/mainboard/MbrdIdentityBlocks.h>
#include <dresk/mainboard/MbrdIqBlocks.h>
#include <dresk/mainboard/MbrdLevelBlocks.h>
#include <dresk/modules/AttenuatorBlocks.h>
#include <dresk/modules/BasebandBlocks.h>
#include <dresk/modules/CwOptionBlocks.h>
#include <dresk/modules/DacBoardBlocks.h>
#include <dresk/modules/IqOption3Blocks.h>
#include <dresk/modules/IqOption6Blocks.h>
#include <dresk/modules/SynthesizerBlocks.h>
#include <dresk/shapes/HwDatablockTemplate.h>

namespace VqTolm {

namespace {

using BlockPointer = std::unique_ptr<HwDatablock>;

// These use new because make_unique would instantiate a smart pointer for each of some 170 classes.

template <typename Block, auto... arguments>
BlockPointer create(int, int)
{
    return BlockPointer(new Block(arguments...));
}

template <typename Block, auto... arguments>
BlockPointer withIndex(int, int index)
{
    return BlockPointer(new Block(index, arguments...));
}

template <typename Block, typename Id = int>
BlockPointer withId(int id, int)
{
    return BlockPointer(new Block(static_cast<Id>(id)));
}

/// Several factors here are the reciprocals of those that the hardware layer reads the same blocks with.
template <unsigned Rows, unsigned Columns>
BlockPointer miscTable(const char* name, int id, double factor)
{
    return BlockPointer(
        new HwDatablockTemplate<MiscData<int, Rows, Columns>>(name, id, 0, factor, Rows, Columns, true));
}

BlockPointer createSwitchingCounters(int id, int)
{
    using Record = MiscData<unsigned char, 1, 2048>;
    return BlockPointer(new HwDatablockTemplateWithoutChecksum<Record>("PEL_MWIF_SATT_COUNTER", id, 0, 1.0,
                                                                       Record::rows, Record::columns, true));
}

BlockPointer createLevconTempData(int, int index)
{
    return BlockPointer(new HwDatablockWerxVectorLevconTempData("TEST", index, false));
}

template <typename Block>
void swapAs(HwDatablock& temporary)
{
    auto& block = static_cast<Block&>(temporary);
    if constexpr (std::is_same_v<Block, HwDatablockModification120>) {
        block.swapBlock();
    } else {
        // A whole record, however long the image is. swapBlock() writes back no more than the image holds.
        using Record = std::remove_pointer_t<decltype(block.getBlock())>;
        Bytes record = block.getImage();
        record.resize(sizeof(Record));
        block.swapBlock(reinterpret_cast<const Record*>(record.data()));
    }
}

template <typename Block>
constexpr BlockClass convertedTable(int id)
{
    return {id, id, create<Block, false>, swapAs<Block>};
}

constexpr BlockClass blockClasses[] = {
    {2, 10, create<HwDatablockIdent>, swapAs<HwDatablockIdent>},
    {100, 100, create<HwDatablockModification>, swapAs<HwDatablockModification>},
    {110, 110, create<HwDatablockModification110>, swapAs<HwDatablockModification110>},
    {120, 120, create<HwDatablockModification120>, swapAs<HwDatablockModification120>},
    {200, 209, withId<HwDatablockServiceData, HwEVariantEDresk>, swapAs<HwDatablockServiceData>},
    {299, 299, withId<HwDatablockServiceData, HwEVariantEDresk>},
    {300, 300, create<HwDatablockStatistic>, swapAs<HwDatablockStatistic>},
    {10000, 10000, create<HwDatablockSsynOcxoRefCalValue>},
    {10001, 10001, create<HwDatablockSsynOpuDblCoefficient>},
    {10002, 10002, create<HwDatablockSsynOpuLevelFreq>},
    {10003, 10003, create<HwDatablockSsynOpuLevel>},
    {10300, 10300, create<HwDatablockIqOp3RfmHarmonic>},
    {10301, 10301, create<HwDatablockIqOp3RfmCalibDataMisc>},
    {10302, 10302, create<HwDatablockIqOp3RfmCalibDataFreq>},
    {10303, 10314, create<HwDatablockIqOp3RfmCalibData>},
    {10315, 10315, create<HwDatablockIqOp3RfmCalibDataMiscV20>},
    {10316, 10316, create<HwDatablockIqOp3RfmCalibDataV20>},
    {10500, 10500, create<HwDatablockCwOp3AmGainFreq>},
    {10501, 10501, create<HwDatablockCwOp3AmGainData>},
    {10502, 10502, create<HwDatablockCwop6VcoIdent>},
    {10503, 10504, withId<HwDatablockMiscIdent, HwEVariantEDresk>},
    {10601, 10601, create<HwDatablockSAtt3CalibDataFreq>},
    {10602, 10602, create<HwDatablockSAtt3CalibDataAtt>},
    {10603, 10603, create<HwDatablockSAtt3CalibDataTemp>},
    {10604, 10605, withIndex<HwDatablockSAtt3OWLDCounter>},
    {10900, 10900, create<HwDatablockIqOp6PmaxBz>},
    {10901, 10901, create<HwDatablockIqOp6CalibDataFreq>},
    {10902, 10902, create<HwDatablockIqOp6CalibData>},
    {11001, 11001, create<HwDatablockSAtt6CalibDataAtt>},
    {11200, 11200, create<HwDatablockSAtt6CalibDataFreq>},
    {11202, 11202, create<HwDatablockSAtt6CalibDataTemp>},
    {11203, 11204, withIndex<HwDatablockSAtt6OWLDCounter>},
    {11300, 11303, withId<HwDatablockSAttCCounter>},
    {11304, 11304, createSwitchingCounters},
    {11305, 11305, create<HwDatablockSAttCTempFreq, true>},
    {11306, 11306, create<HwDatablockSAttCTempGradient, true>},
    {11307, 11307, create<HwDatablockSAttCTempOffset, true>},
    {11310, 11313, withId<HwDatablockCommonStatisticData>, swapAs<HwDatablockCommonStatisticData>},
    {12000, 12000, create<HwDatablockMbrdSerialNumber>, swapAs<HwDatablockMbrdSerialNumber>},
    {12001, 12001, create<HwDatablockMbrdModel>, swapAs<HwDatablockMbrdModel>},
    {12040, 12040, create<HwDatablockPelMwIfExtLevCalDataFreq, true>},
    {12041, 12041, create<HwDatablockPelMwIfExtLevCalData, true>},
    {12042, 12042, create<HwDatablockPelMwIfExtLevCalDataAbsCorr, true>},
    {12043, 12043, create<HwDatablockPelMwIfExtLevCalDataRelCorr, true>},
    {12044, 12044, create<HwDatablockPelAttCalDatFreq, true>},
    {12045, 12045, create<HwDatablockPelAttCalDat, true>},
    {12046, 12046, create<HwDatablockPelAttCalDatFreqSe, true>},
    {12047, 12047, create<HwDatablockPelAttCalDatSe, true>},
    {12050, 12053, withIndex<HwDatablockMbrdExtLevCalDataFreq, true>},
    {12060, 12063, withIndex<HwDatablockMbrdExtLevCalData, true>},
    {12070, 12071, withIndex<HwDatablockMbrdExtLevCalDataFreq_Enh, true>},
    {12080, 12081, withIndex<HwDatablockMbrdExtLevCalData_Enh, true>},
    {12090, 12091, withIndex<HwDatablockMbrdExtLevCalDataFreq2Edition_Enh, true>},
    {12095, 12096, withIndex<HwDatablockMbrdExtLevCalData2Edition_Enh, true, 13012>},
    {12100, 12103, withIndex<HwDatablockMbrdIqImbalanceRfFreq, true>},
    {12110, 12113, withIndex<HwDatablockMbrdIqImbalanceRfEvenAmp, true>},
    {12120, 12123, withIndex<HwDatablockMbrdIqImbalanceRfEvenPh, true>},
    {12130, 12133, withIndex<HwDatablockMbrdIqImbalanceRfOddAmp, true>},
    {12140, 12143, withIndex<HwDatablockMbrdIqImbalanceRfOddPh, true>},
    {12150, 12153, withIndex<HwDatablockMbrdExtLevCalDataFreq2Edition, true>},
    {12160, 12163, withIndex<HwDatablockMbrdExtLevCalData2Edition, true>},
    {12170, 12173, withIndex<HwDatablockAttCalDataFreq2Edition, true>},
    {12180, 12183, withIndex<HwDatablockAttCalData2Edition, true>},
    {12190, 12193, withIndex<HwDatablockCwop3DetTuneFreq, true>},
    {12200, 12203, withIndex<HwDatablockCwop3DetTuneDac, true>},
    {12210, 12213, withIndex<HwDatablockMbrdRfResponseLpFreq, true>},
    {12220, 12223, withIndex<HwDatablockMbrdRfResponseIoPepInfo, true>},
    {12230, 12233, withIndex<HwDatablockMbrdRfResponseLpAmp, true>},
    {12240, 12243, withIndex<HwDatablockMbrdRfResponseLpPh, true>},
    {12250, 12253, withIndex<HwDatablockMbrdRfResponseBbFreq, true>},
    {12260, 12263, withIndex<HwDatablockMbrdRfResponseAttFreq, true>},
    {12270, 12273, withIndex<HwDatablockMbrdRfResponseAttAmpl, true>},
    {12280, 12280, create<HwDatablockGivMbrdPllDacCalibValue>},
    {12290, 12291, withIndex<HwDatablockCwopDetLinCorrFreq, true>},
    {12292, 12293, withIndex<HwDatablockCwopDetLinCorrData, true>},
    {12300, 12300, [](int id, int) { return miscTable<200, 1>("LOOPGAIN_FREQ", id, 0.01); }},
    {12301, 12301, [](int id, int) { return miscTable<1, 200>("LOOPGAIN_PK", id, 1000.0); }},
    {12302, 12302, [](int id, int) { return miscTable<1, 200>("LOOPGAIN_P_VALUE_BASE_PK", id, 1000.0); }},
    {12303, 12303, [](int id, int) { return miscTable<1, 200>("LOOPGAIN_I_VALUE_BASE_PK", id, 1000.0); }},
    {12304, 12304, [](int id, int) { return miscTable<1, 200>("LOOPGAIN_I_VALUE_OFFSET_PK", id, 1.0); }},
    {12305, 12305, [](int id, int) { return miscTable<50, 1>("LOOPGAIN_PK_LIST", id, 1.0); }},
    {12306, 12306, [](int id, int) { return miscTable<50, 200>("LOOPGAIN_P_VALUE_BASE_PK_LIST", id, 1000.0); }},
    {12307, 12307, [](int id, int) { return miscTable<50, 200>("LOOPGAIN_I_VALUE_BASE_PK_LIST", id, 1000.0); }},
    {12308, 12308, [](int id, int) { return miscTable<50, 200>("LOOPGAIN_I_VALUE_OFFSET_PK_LIST", id, 1.0); }},
    {12310, 12310, [](int id, int) { return miscTable<10, 1>("PEL_DCON_VTRIM_VALUE", id, 1.0); }},
    {12311, 12311, [](int id, int) { return miscTable<1, 1>("PEL_DCON_LEVELPRE2", id, 1.0); }},
    {12312, 12312, [](int id, int) { return miscTable<10, 1>("HOB_FREQCNTR_TCXO_REF_CAL_VALUE", id, 1.0); }},
    {12313, 12313, [](int id, int) { return miscTable<100, 1>("LIMITER_FREQUENCY_NODE_GHZ", id, 0.00001); }},
    {12314, 12314, [](int id, int) { return miscTable<100, 1>("LIMITER_MAX_VOLTAGE", id, 0.00001); }},
    {12315, 12315, [](int id, int) { return miscTable<100, 1>("LIMITER_MAX_VOLTAGE_PUM_ON", id, 0.00001); }},
    {12500, 12500, create<HwDatablockDacIfFullScale>},
    {13000, 13000, create<HwDatablockBbinsCompFilterTabsI, true>},
    {13050, 13050, create<HwDatablockBbinsCompFilterTabsQ, true>},
    {13100, 13100, create<HwDatablockBbinsUncalibratedFirAmplitudeI, true>},
    {13101, 13101, create<HwDatablockBbinsUncalibratedFirPhiI, true>},
    {13102, 13102, create<HwDatablockBbinsUncalibratedFirAmplitudeQ, true>},
    {13103, 13103, create<HwDatablockBbinsUncalibratedFirPhiQ, true>},
    {13500, 13500, create<HwDatablockDacbFrequencyCompFreq, true>},
    {13600, 13600, create<HwDatablockDacbFrequencyCompAmp, true>},
    {13700, 13700, create<HwDatablockDacbFrequencyCompPh, true>},
    {13800, 13800, create<HwDatablockDacbFrequencyCompDt, true>},
    {13900, 13900, create<HwDatablockDacbIqImbalanceFreq, true>},
    {14000, 14000, create<HwDatablockDacbIqImbalanceAmp, true>},
    {14100, 14100, create<HwDatablockDacbIqImbalancePh, true>},
    {14200, 14200, create<HwDatablockDacbIqImbalanceSwapAmp, true>},
    {14300, 14300, create<HwDatablockDacbIqImbalanceSwapPh, true>},
    {14400, 14400, create<HwDatablockDacbFrequencyCompAmpRear, true>},
    {14500, 14500, create<HwDatablockDacbFrequencyCompPhRear, true>},
    {14600, 14600, create<HwDatablockDacbFrequencyCompDtRear, true>},
    {14700, 14700, create<HwDatablockDacbIqImbalanceRearAmp, true>},
    {14800, 14800, create<HwDatablockDacbIqImbalanceRearPh, true>},
    {14801, 14801, create<HwDatablockMbrdIqInputA, false>},
    {14802, 14802, create<HwDatablockMbrdIqInputB, false>},
    {14803, 14803, create<HwDatablockMbrdExtCalUserFreqA, false>},
    {14804, 14804, create<HwDatablockMbrdExtCalUserFreqB, false>},
    {14805, 14805, create<HwDatablockMbrdExtCalUserDataA, false>},
    {14806, 14806, create<HwDatablockMbrdExtCalUserDataB, false>},
    {15000, 15000, create<HwDatablockSynexOcxoRefCalValue>},
    {15001, 15001, create<HwDatablockFsynTcxoRefCalValue>},
    {15002, 15002, create<HwDatablockPelOcxoRefCalValue>},
    {15020, 15020, create<HwDatablockDetLimiterMaxVoltFreq>},
    {15021, 15021, create<HwDatablockDetLimiterMaxVoltData>},
    {15022, 15022, [](int id, int) { return miscTable<10, 1>("PEL_TEMPERATURE", id, 100.0); }},
    {15023, 15023, [](int id, int) { return miscTable<10, 1>("PEL_TEMPCORR_LEVEL", id, 0.01); }},
    {15024, 15024, [](int id, int) { return miscTable<1, 1>("DET_DIFF_TEMPERATURE", id, 100.0); }},
    {15025, 15025, [](int id, int) { return miscTable<1, 1>("DET_TEMPCORR_LOW_FREQ", id, 100.0); }},
    {15026, 15026, [](int id, int) { return miscTable<1, 1>("DET_TEMPCORR_HIGH_FREQ", id, 100.0); }},
    {15027, 15027, [](int id, int) { return miscTable<10, 10>("DET_TEMPCORR_MIN_FREQ_VALUES", id, 100.0); }},
    {15028, 15028, [](int id, int) { return miscTable<10, 10>("DET_TEMPCORR_MAX_FREQ_VALUES", id, 100.0); }},
    {15650, 15650, create<HwDatablockAduLevCoarseCalibData>},
    {15652, 15652, create<HwDatablockAduGainOffsetCalData>},
    convertedTable<HwDatablockStereocoderCo>(15690),
    convertedTable<HwDatablockJurkRfboExtInGain>(15700),
    convertedTable<HwDatablockJurkRfboExtInOffset>(15701),
    convertedTable<HwDatablockJurkRfboDetTuneFreq>(15705),
    convertedTable<HwDatablockJurkRfboDetTuneData>(15706),
    convertedTable<HwDatablockJurkRfboTcxoCal>(15710),
    convertedTable<HwDatablockJurkRfboRfLevelMaxFreq>(15715),
    convertedTable<HwDatablockJurkRfboRfLevelMaxData>(15716),
    convertedTable<HwDatablockJurkRfboAttCalFreq>(15720),
    convertedTable<HwDatablockJurkRfboAttCalData>(15721),
    convertedTable<HwDatablockJurkRfboExtCalFreq>(15725),
    convertedTable<HwDatablockJurkRfboExtCalData>(15726),
    convertedTable<HwDatablockJurkRfboAlcFreq>(15730),
    convertedTable<HwDatablockJurkRfboAlcData>(15731),
    convertedTable<HwDatablockJurkRfboTempFreq>(15735),
    convertedTable<HwDatablockJurkRfboTempGradient>(15740),
    convertedTable<HwDatablockJurkRfboTempOffset>(15745),
    convertedTable<HwDatablockJurkRfboAttRegData>(15750),
    convertedTable<HwDatablockJurkRfboSHFreq>(15755),
    convertedTable<HwDatablockJurkRfboSHData>(15756),
    convertedTable<HwDatablockLifRfboAttCalFreq>(15760),
    convertedTable<HwDatablockLifRfboAttCalData>(15761),
    convertedTable<HwDatablockLifRfboTempCompFreq>(15770),
    convertedTable<HwDatablockLifRfboTempCompData>(15771),
    convertedTable<HwDatablockLifRfboAttRegAttenuation>(15798),
    convertedTable<HwDatablockLifRfboAttRegData>(15799),
    convertedTable<HwDatablockWerxVectorRfLevelMaxFreq>(15800),
    convertedTable<HwDatablockWerxVectorRfLevelMaxData>(15801),
    convertedTable<HwDatablockWerxVectorAlcFreq>(15810),
    convertedTable<HwDatablockWerxVectorAlcData>(15811),
    convertedTable<HwDatablockWerxVectorAlcIqNormFreq>(15820),
    convertedTable<HwDatablockWerxVectorAlcIqNormData>(15821),
    convertedTable<HwDatablockWerxVectorAlcIqWideFreq>(15830),
    convertedTable<HwDatablockWerxVectorAlcIqWideData>(15831),
    convertedTable<HwDatablockWerxRfBoExtCalVecFreq>(15840),
    convertedTable<HwDatablockWerxRfBoExtCalVecData>(15841),
    convertedTable<HwDatablockWerxRfboAttCalVecFreq>(15842),
    convertedTable<HwDatablockWerxRfboAttCalVecData>(15843),
    convertedTable<HwDatablockWerxRfboRfLevelMaxVecFreq>(15844),
    convertedTable<HwDatablockWerxRfboRfLevelMaxVecData>(15845),
    convertedTable<HwDatablockWerxVectorLevconTemp>(15850),
    convertedTable<HwDatablockWerxVectorLevconTempFreq>(15851),
    convertedTable<HwDatablockWerxVectorLevconTempLevcon>(15852),
    {15853, 15862, createLevconTempData, swapAs<HwDatablockWerxVectorLevconTempData>, false},
    convertedTable<HwDatablockJurkRfboExtCalUserFreq>(16000),
    convertedTable<HwDatablockJurkRfboExtCalUserData>(16001),
    convertedTable<HwDatablockWerxRfboExtCalVecUserFreq>(16002),
    convertedTable<HwDatablockWerxRfboExtCalVecUserData>(16003),
    {65535, 65535, create<HwDatablockEnd>},
};

} // namespace

const std::vector<BlockClass>& oldStyleBlockClasses()
{
    static const std::vector<BlockClass> classes(std::begin(blockClasses), std::end(blockClasses));
    return classes;
}

} // namespace VqTolm
