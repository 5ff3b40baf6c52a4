#include <dresk/modules/SynthesizerBlocks.h>

#include "shapes/BlockDump.h"

#include <common/Text.h>

namespace VqTolm {

HwDatablockFsynTcxoRefCalValue::HwDatablockFsynTcxoRefCalValue()
    : HwOscillatorDatablock({{15001, "   HwDatablockFsynTcxoRefCalValue"},
                             "# Das sind die Fsyn_Ocxo Kalibrierwerte\n"
                             "# Maximal m\uFFFDgliche Koefizienten sind mit dieser ID 1",
                             "FSYN_TCXO_REF_CAL_VALUE",
                             -1})
{}

HwDatablockSsynOcxoRefCalValue::HwDatablockSsynOcxoRefCalValue()
    : HwOscillatorDatablock({{10000, "   HwDatablockSsynOcxoRefCalValue", ByteCount | AcceptsByHeader | TakesAlignment},
                             "# Das sind die Ssyn_Ocxo Kalibrierwerte\n"
                             "# Maximal m\uFFFDgliche Koefizienten sind mit dieser ID 1",
                             "SSYN_OCXO_REF_CAL_VALUE",
                             0})
{}

HwDatablockSynexOcxoRefCalValue::HwDatablockSynexOcxoRefCalValue()
    : HwOscillatorDatablock({{15000, "   HwDatablockSynexOcxoRefCalValue", ByteCount},
                             "# Das sind die Synex_Ocxo Kalibrierwerte\n"
                             "# Maximal m\uFFFDgliche Koefizienten sind mit dieser ID 1",
                             "SYNEX_OCXO_REF_CAL_VALUE",
                             0})
{}

HwDatablockSsynOpuDblCoefficient::HwDatablockSsynOpuDblCoefficient()
    : HwStructDatablock({10001, "   HwDatablockSsynOpuDblCoefficient", ByteCount})
{}

std::ostream& HwDatablockSsynOpuDblCoefficient::printToStream(std::ostream& os) const
{
    return BlockDump(os, *this)
        .line("# Das sind die Frequenzst\uFFFDtzstellen f\uFFFDr Ssyn_Opu_Dbl_Coefficient")
        .line("# Maximal m\uFFFDgliche Koeffizienten sind mit dieser ID 3")
        .id("SSYN_OPU_DBL_COEFFICIENT")
        .count(getCount())
        .line(formatText("1:             %.0f", getOpuDblCoefficient(0)))
        .line(formatText("2:             %.3f", getOpuDblCoefficient(1)))
        .line(formatText("3:             %.6f", getOpuDblCoefficient(2)))
        .end();
}

HwDatablockSsynOpuLevelFreq::HwDatablockSsynOpuLevelFreq()
    : HwListDatablock({10002, "   HwDatablockSsynOpuLevelFreq", ByteCount},
                      {"# Das sind die Frequenzst\uFFFDtzstellen f\uFFFDr Ssyn_Opu_Dbl_Coefficient\n"
                       "# Maximal m\uFFFDgliche Frequenzst\uFFFDtzstellen sind mit dieser ID 50",
                       {"SSYN_OPU_LEVEL_FREQ"},
                       ListText::standardCountLabel,
                       "%.3f"})
{}

HwDatablockSsynOpuLevel::HwDatablockSsynOpuLevel()
    : HwStructDatablock({10003, "   HwSDatablockSsynOpuLevel", ByteCount})
{}

std::ostream& HwDatablockSsynOpuLevel::printToStream(std::ostream& os) const
{
    return BlockDump(os, *this)
        .line("# Das sind die Ssyn_Opu_Dbl_Coefficient in [mV]")
        .line("# Maximal m\uFFFDgliche Koefizienten sind mit dieser ID 50")
        .id("SSYN_OPU_LEVEL")
        .count(getCount())
        .entries(getCount(), numbers(&Record::level), ListText::wholeNumber)
        .end();
}

} // namespace VqTolm
