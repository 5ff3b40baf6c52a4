#include <dresk/mainboard/MbrdLevelBlocks.h>

namespace VqTolm {

namespace {

constexpr ListText axisText(const BlockName& name)
{
    return {"# Das sind die Frequenzst\uFFFDtzstellen", name, ListText::standardCountLabel, "%.2f", {10.0, 0.01}};
}

constexpr StepTableText levelText(const char* heading, const BlockName& name, const BlockName& countName)
{
    return {heading, name, countName, nullptr, 1, ": ", "\t\t %.0f"};
}

constexpr const char* factoryHeading = "# Das sind die Externen Kalibrierdaten ";
constexpr const char* userHeading = "# Userdaten ";

constexpr BlockName firstAxisName{"EXT_CAL_DAT_?_FREQ", 12050, 4};
constexpr BlockName firstLevelName{"EXT_CAL_DAT_?_LEVEL", 12060, 4};
constexpr BlockName firstCountName{"COUNT_OF_EXT_CAL_DAT_?_FREQ", 12060, 4};
constexpr BlockName firstEnhancedAxisName{"EXT_CAL_DAT_?_FREQ_ENH", 12070, 2, &firstAxisName};
constexpr BlockName firstEnhancedLevelName{"EXT_CAL_DAT_?_LEVEL_ENH", 12080, 2, &firstLevelName};
constexpr BlockName firstEnhancedCountName{"COUNT_OF_EXT_CAL_DAT_?_FREQ_ENH", 12080, 2, &firstCountName};
constexpr BlockName secondAxisName{"EXT_CAL_DAT_?_FREQ_2_EDITION", 12150, 4};
constexpr BlockName secondLevelName{"EXT_CAL_DAT_?_LEVEL_2_EDITION", 12160, 4};
constexpr BlockName secondCountName{"COUNT_OF_EXT_CAL_DAT_?_FREQ_2_EDITION", 12160, 4};
constexpr BlockName secondEnhancedAxisName{"EXT_CAL_DAT_?_FREQ_2_EDITION_ENH", 12090, 2, &secondAxisName};
constexpr BlockName secondEnhancedLevelName{"EXT_CAL_DAT_?_LEVEL_2_EDITION_ENH", 12095, 2, &secondLevelName};
constexpr BlockName secondEnhancedCountName{"COUNT_OF_EXT_CAL_DAT_?_FREQ_2_EDITION_ENH", 12095, 2, &secondCountName};

} // namespace

HwDatablockMbrdExtLevCalDataFreq::HwDatablockMbrdExtLevCalDataFreq(int instance, bool stopConversionOnError)
    : HwMbrdAxisDatablock({12050, "   HwDatablockMbrdExtLevCalDataFreq"}, axisText(firstAxisName),
                          stopConversionOnError, instance)
{}

HwDatablockMbrdExtLevCalData::HwDatablockMbrdExtLevCalData(int instance, bool stopConversionOnError)
    : HwMbrdLevelDatablock(12060, "   HwSDatablockMbrdExtLevCalData",
                           levelText(factoryHeading, firstLevelName, firstCountName), stopConversionOnError, instance)
{}

HwDatablockMbrdExtLevCalDataFreq_Enh::HwDatablockMbrdExtLevCalDataFreq_Enh(int instance, bool stopConversionOnError)
    : HwMbrdAxisDatablock({12070, "   HwDatablockMbrdExtLevCalDataFreq_Enh"}, axisText(firstEnhancedAxisName),
                          stopConversionOnError, instance)
{}

HwDatablockMbrdExtLevCalData_Enh::HwDatablockMbrdExtLevCalData_Enh(int instance, bool stopConversionOnError)
    : HwMbrdLevelDatablock(12080, "   HwSDatablockMbrdExtLevCalData_Enh",
                           levelText(factoryHeading, firstEnhancedLevelName, firstEnhancedCountName),
                           stopConversionOnError, instance)
{}

HwDatablockMbrdExtLevCalDataFreq2Edition::HwDatablockMbrdExtLevCalDataFreq2Edition(int instance,
                                                                                   bool stopConversionOnError)
    : HwMbrdAxisDatablock({12150, "   HwDatablockMbrdExtLevCalDataFreq2Edition"}, axisText(secondAxisName),
                          stopConversionOnError, instance)
{}

HwDatablockMbrdExtLevCalData2Edition::HwDatablockMbrdExtLevCalData2Edition(int instance, bool stopConversionOnError)
    : HwMbrdLevelDatablock(12160, "   HwSDatablockMbrdExtLevCalData2Edition   ",
                           levelText(userHeading, secondLevelName, secondCountName), stopConversionOnError, instance)
{}

HwDatablockMbrdExtLevCalDataFreq2Edition_Enh::HwDatablockMbrdExtLevCalDataFreq2Edition_Enh(int instance,
                                                                                           bool stopConversionOnError)
    : HwMbrdAxisDatablock({12090, "   HwDatablockMbrdExtLevCalDataFreq2Edition_Enh"}, axisText(secondEnhancedAxisName),
                          stopConversionOnError, instance)
{}

HwDatablockMbrdExtLevCalData2Edition_Enh::HwDatablockMbrdExtLevCalData2Edition_Enh(int instance,
                                                                                   bool stopConversionOnError, int size)
    : HwMbrdLevelDatablock(12095, "   HwSDatablockMbrdExtLevCalData2Edition_Enh   ",
                           levelText(userHeading, secondEnhancedLevelName, secondEnhancedCountName),
                           stopConversionOnError, instance,
                           size == sizeof(Record) ? sizeof(Record) : sizeof(HwSDatablockMbrdExtLevCalData_Enh))
{}

} // namespace VqTolm
