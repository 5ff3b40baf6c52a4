#include <dresk/modules/DacBoardBlocks.h>

namespace VqTolm {

HwDatablockDacbFrequencyCompFreq::HwDatablockDacbFrequencyCompFreq(bool stopConversionOnError)
    : HwListDatablock({13500, "   HwDatablockDacbFrequencyCompFreq"},
                      {"#Das sind die Frequenzst\uFFFDtzstellen [f/1Hz]", {"DACB_FREQUENCY_COMP_FREQ"}},
                      stopConversionOnError)
{}

HwDatablockDacbFrequencyCompAmp::HwDatablockDacbFrequencyCompAmp(bool stopConversionOnError)
    : HwListDatablock({13600, "   HwDatablockDacbFrequencyCompAmp"},
                      {"#Das sind die Amplitudenwerte [1/10 000]", {"DACB_FREQUENCY_COMP_AMP"}, ListText::noCountLine},
                      stopConversionOnError)
{}

HwDatablockDacbFrequencyCompPh::HwDatablockDacbFrequencyCompPh(bool stopConversionOnError)
    : HwListDatablock({13700, "   HwDatablockDacbFrequencyCompPh"},
                      {"#Das sind die Phasenwerte  [1/100]", {"DACB_FREQUENCY_COMP_PH"}, ListText::noCountLine},
                      stopConversionOnError)
{}

HwDatablockDacbFrequencyCompDt::HwDatablockDacbFrequencyCompDt(bool stopConversionOnError)
    : HwListDatablock({13800, "   HwSDatablockDacbFrequencyCompDt"},
                      {"#Das ist der dt-Wert [1/1e12]", {"DACB_FREQUENCY_COMP_DT"}}, stopConversionOnError)
{}

HwDatablockDacbIqImbalanceFreq::HwDatablockDacbIqImbalanceFreq(bool stopConversionOnError)
    : HwDacbLimitedDatablock({13900, "   HwSDatablockDacbIqImbalanceFreq"},
                             {"#Das sind die Frequenzst\uFFFDtzstellen [f/1Hz]", {"DACB_IQ_IMBALANCE_FREQ"}},
                             stopConversionOnError)
{}

HwDatablockDacbIqImbalanceAmp::HwDatablockDacbIqImbalanceAmp(bool stopConversionOnError)
    : HwListDatablock({14000, "   HwDatablockDacbIqImbalanceAmp"},
                      {"#Das sind die Amplitudenwerte der RF Imbalance [1/10000]",
                       {"DACB_IQ_IMBALANCE_AMP"},
                       ListText::noCountLine},
                      stopConversionOnError)
{}

HwDatablockDacbIqImbalancePh::HwDatablockDacbIqImbalancePh(bool stopConversionOnError)
    : HwDacbPhaseDatablock(
          {14100, "   HwDatablockDacbIqImbalancePh"},
          {"#Das sind die Phasenwerte der RF Imbalance [1/100]", {"DACB_IQ_IMBALANCE_PH"}, ListText::noCountLine},
          stopConversionOnError)
{}

HwDatablockDacbIqImbalanceSwapAmp::HwDatablockDacbIqImbalanceSwapAmp(bool stopConversionOnError)
    : HwListDatablock({14200, "   HwDatablockDacbIqImbalanceSwapAmp"},
                      {"#Das sind die Amplitudewerte der RF Imbalance mit IQ Swap [1/10000]",
                       {"DACB_IQ_IMBALANCE_SWAP_AMP"},
                       ListText::noCountLine},
                      stopConversionOnError)
{}

HwDatablockDacbIqImbalanceSwapPh::HwDatablockDacbIqImbalanceSwapPh(bool stopConversionOnError)
    : HwDacbPhaseDatablock({14300, "   HwDatablockDacbIqImbalanceSwapPh", ShortCount},
                           {"#Das sind die Phasenwerte der RF Imbalance mit IQ Swap [1/100]",
                            {"DACB_IQ_IMBALANCE_SWAP_PH"},
                            ListText::noCountLine},
                           stopConversionOnError)
{}

HwDatablockDacbFrequencyCompAmpRear::HwDatablockDacbFrequencyCompAmpRear(bool stopConversionOnError)
    : HwDacbLimitedDatablock(
          {14400, "   HwSDatablockDacbFrequencyCompAmpRear"},
          {"#Das sind die Amplitudewerte [1/10000]", {"DACB_FREQUENCY_COMP_AMP_REAR"}, ListText::noCountLine},
          stopConversionOnError)
{}

HwDatablockDacbFrequencyCompPhRear::HwDatablockDacbFrequencyCompPhRear(bool stopConversionOnError)
    : HwDacbLimitedDatablock(
          {14500, "   HwDatablockDacbFrequencyCompPhRear"},
          {"#Das sind die Phasenwerte  [1/100]", {"DACB_FREQUENCY_COMP_PH_REAR"}, ListText::noCountLine},
          stopConversionOnError)
{}

HwDatablockDacbFrequencyCompDtRear::HwDatablockDacbFrequencyCompDtRear(bool stopConversionOnError)
    : HwListDatablock({14600, "   HwSDatablockDacbFrequencyCompDtRear"},
                      {"#Das ist der dt-Wert [1/1e12]", {"DACB_FREQUENCY_COMP_DT_REAR"}}, stopConversionOnError)
{}

HwDatablockDacbIqImbalanceRearAmp::HwDatablockDacbIqImbalanceRearAmp(bool stopConversionOnError)
    : HwDacbLimitedDatablock({14700, "   HwSDatablockDacbIqImbalanceRearAmp"},
                             {"#Das sind die Amplitudewerte der IQ Output Imbalance [1/10000]",
                              {"DACB_IQ_IMBALANCE_REAR_AMP"},
                              ListText::noCountLine},
                             stopConversionOnError)
{}

HwDatablockDacbIqImbalanceRearPh::HwDatablockDacbIqImbalanceRearPh(bool stopConversionOnError)
    : HwDacbPhaseDatablock(
          {14800, "   HwDatablockDacbIqImbalanceRearPh"},
          {"#Das sind die Phasenwerte der RF Imbalance [1/100]", {"DACB_IQ_IMBALANCE_REAR_PH"}, ListText::noCountLine},
          stopConversionOnError)
{}

} // namespace VqTolm
