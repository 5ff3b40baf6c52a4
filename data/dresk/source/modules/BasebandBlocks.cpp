#include <dresk/modules/BasebandBlocks.h>

#include "shapes/BlockDump.h"

namespace VqTolm {

namespace {

constexpr const char* bbinsCountLabel = "COUNT:              ";

} // namespace

HwDatablockBbinsCompFilterTabsI::HwDatablockBbinsCompFilterTabsI(bool stopConversionOnError)
    : HwListDatablock({13000, "   HwSDatablockBbinsCompFilterTabsI"},
                      {"# Das sind die Entzerr-Koeffizienten f\uFFFDr Resample I-Pfad\n"
                       "# signed fixed point LSB value 21-24\n"
                       "# Maximal m\uFFFDgliche Koefizienten sind mit dieser ID 20",
                       {"BBINS_COMP_FIL_TAPS_I"},
                       bbinsCountLabel},
                      stopConversionOnError)
{}

HwDatablockBbinsCompFilterTabsQ::HwDatablockBbinsCompFilterTabsQ(bool stopConversionOnError)
    : HwListDatablock({13050, "   HwDatablockBbinsCompFilterTabsQ"},
                      {"# Das sind die Entzerr-Koeffizienten f\uFFFDr Resample Q-Pfad\n"
                       "# signed fixed point LSB value 21-24\n"
                       "# Maximal m\uFFFDgliche Koefizienten sind mit dieser ID 20",
                       {"BBINS_COMP_FIL_TAPS_Q"},
                       bbinsCountLabel},
                      stopConversionOnError)
{}

HwDatablockBbinsUncalibratedFirAmplitudeI::HwDatablockBbinsUncalibratedFirAmplitudeI(bool stopConversionOnError)
    : HwListDatablock({13100, "   HwDatablockBbinsUncalibratedFirAmplitudeI"},
                      {"# unkalibrierter BBIN-Amplitudengang fuer I-Pfad\n"
                       "# Format: signed integer (32 Bit-Darstellung)\n"
                       "# Maximal m\uFFFDgliche Koefizienten mit dieser ID 50",
                       {"BBINS_UNCALIBRATED_FIR_AMPLITUDE_I"},
                       bbinsCountLabel},
                      stopConversionOnError)
{}

HwDatablockBbinsUncalibratedFirPhiI::HwDatablockBbinsUncalibratedFirPhiI(bool stopConversionOnError)
    : HwListDatablock({13101, "   HwDatablockBbinsUncalibratedFirPhiI"},
                      {"# unkalibrierter BBIN-Phasengang fuer I-Pfad\n"
                       "# Format: signed integer (32 Bit-Darstellung)\n"
                       "# Maximal m\uFFFDgliche Koefizienten mit dieser ID 50",
                       {"BBINS_UNCALIBRATED_FIR_PHI_I"},
                       bbinsCountLabel},
                      stopConversionOnError)
{}

HwDatablockBbinsUncalibratedFirAmplitudeQ::HwDatablockBbinsUncalibratedFirAmplitudeQ(bool stopConversionOnError)
    : HwListDatablock({13102, "   HwDatablockBbinsUncalibratedFirAmplitudeQ"},
                      {"# unkalibrierter BBIN-Amplitudengang fuer Q-Pfad\n"
                       "# Format: signed integer (32 Bit-Darstellung)\n"
                       "# Maximal m\uFFFDgliche Koefizienten mit dieser ID 50",
                       {"BBINS_UNCALIBRATED_FIR_AMPLITUDE_Q"},
                       bbinsCountLabel},
                      stopConversionOnError)
{}

HwDatablockBbinsUncalibratedFirPhiQ::HwDatablockBbinsUncalibratedFirPhiQ(bool stopConversionOnError)
    : HwListDatablock({13103, "   HwDatablockBbinsUncalibratedFirPhiQ"},
                      {"# unkalibrierter BBIN-Phasengang fuer Q-Pfad\n"
                       "# Format: signed integer (32 Bit-Darstellung)\n"
                       "# Maximal m\uFFFDgliche Koefizienten mit dieser ID 50",
                       {"BBINS_UNCALIBRATED_FIR_PHI_Q"},
                       bbinsCountLabel},
                      stopConversionOnError)
{}

HwDatablockDacIfFullScale::HwDatablockDacIfFullScale() : HwStructDatablock({12500, "   HwDatablockDacIfFullScale"}) {}

std::ostream& HwDatablockDacIfFullScale::printToStream(std::ostream& os) const
{
    return BlockDump(os, *this)
        .line("# Das ist der FullScaleValue")
        .id("DACIF_FULLSCALEVALUE")
        .number("FullscaleValue:              ", getFullScaleValue())
        .end();
}

} // namespace VqTolm
