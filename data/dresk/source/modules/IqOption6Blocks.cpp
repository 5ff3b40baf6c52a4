#include <dresk/modules/IqOption6Blocks.h>

#include "shapes/BlockDump.h"

#include <common/Text.h>

namespace VqTolm {

HwDatablockIqOp6PmaxBz::HwDatablockIqOp6PmaxBz() : HwStructDatablock({10900, "   HwDatablockIqOp6PmaxBz", ShortCount})
{}

std::ostream& HwDatablockIqOp6PmaxBz::printToStream(std::ostream& os) const
{
    const std::uint32_t count = get(&Record::count);
    return BlockDump(os, *this)
        .line("# DETATT-Kalibriertabelle: DETATT, Bezugspegel f\uFFFDr DAWERT (bzw. Maxpegel) f\uFFFDr diesen "
              "BZ(detatt):")
        .line("ID:                 IQOP6_PMAX_BZ")
        .number("COUNT_BZ:           ", count)
        .entries(count, numbers(&Record::pmaxBz), ListText::wholeNumber, ListText::standardSeparator, 0)
        .end();
}

HwDatablockIqOp6CalibDataFreq::HwDatablockIqOp6CalibDataFreq()
    : HwListDatablock({10901, "   HwDatablockIqOp6CalibDataFreq", ShortCount}, {frequencyAxisHeading,
                                                                                {"IQOP6_CALIB_DATA_FREQ"},
                                                                                ListText::standardCountLabel,
                                                                                "%.1f",
                                                                                {1e6, 0.01},
                                                                                ListText::standardSeparator,
                                                                                0})
{}

HwDatablockIqOp6CalibData::HwDatablockIqOp6CalibData() : HwStructDatablock({10902, "   HwDatablockIqOp6CalibData"}) {}

std::ostream& HwDatablockIqOp6CalibData::printToStream(std::ostream& os) const
{
    const auto pointLine = [this](std::uint32_t point) {
        std::string text =
            formatText("%u:\t\t%d\t\t%d\t\t", point, get(&Record::levAtt_20, point), get(&Record::levAtt_40, point));
        for (std::uint32_t state = 0; state < iqOp6OperatingStates; ++state)
            text += formatText("][\t%d", get(&Record::daValueBz, state, point));
        return text + "][";
    };
    return BlockDump(os, *this)
        .line("# DAWERT-Kalibriertabelle: in einer Zeile: lfd. Nr., Frequenz , LEVATT_20, LEVATT_40, DAWERT[BZ1], "
              "DAWERT[BZ2],  ...")
        .line("ID:                 IQOP6_CALIB_DATA")
        .list({iqOp6FrequencyPoints, iqOp6FrequencyPoints}, pointLine)
        .end();
}

} // namespace VqTolm
