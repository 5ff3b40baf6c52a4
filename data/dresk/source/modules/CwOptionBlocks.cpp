#include <dresk/modules/CwOptionBlocks.h>

#include "shapes/BlockDump.h"

#include <common/Text.h>

namespace VqTolm {

HwDatablockCwOp3AmGainFreq::HwDatablockCwOp3AmGainFreq()
    : HwListDatablock({10500, "   HwDatablockCwOp3AmGainFreq", KeepsReservedWord},
                      {"#Frequenzst\uFFFDtzstellen, maximale Anzahl mit dieser Id ist 200",
                       {"CWOP3_6_AM_GAIN_FREQ"},
                       ListText::standardCountLabel,
                       "%.2f"})
{}

HwDatablockCwOp3AmGainData::HwDatablockCwOp3AmGainData() : HwStructDatablock({10501, "   HwSDatablockCwOp3AmGainData"})
{}

std::ostream& HwDatablockCwOp3AmGainData::printToStream(std::ostream& os) const
{
    constexpr std::uint32_t count = std::extent_v<decltype(Record::entries)>;
    const auto entryLine = [this](std::uint32_t index) {
        const HwSCwOp3AmGainDataBlock entry = get(&Record::entries, index);
        return formatText("%u: \t\t%d\t%d\t%d\t%d\t", index + 1, entry.cwGain, entry.amGain, entry.reserve1,
                          entry.reserve2);
    };
    return BlockDump(os, *this)
        .line("# Das sind die AM-Gain Daten")
        .line("ID:                 CWOP3_6_AM_GAIN_DATA")
        .line("FreqIndex   CW_GAIN   AM_GAIN    RESERVE1    RESERVE2")
        .line(" ")
        .list({count, count}, entryLine)
        .end();
}

HwDatablockCwop6VcoIdent::HwDatablockCwop6VcoIdent()
    : HwStructDatablock({10502, "   HwDatablockCwop6VcoIdent", TakesAlignment})
{}

std::ostream& HwDatablockCwop6VcoIdent::printToStream(std::ostream& os) const
{
    return BlockDump(os, *this)
        .line("# Das sind die VCO Ident Daten")
        .line("ID:               VCO_IDENT")
        .number("JOBNR:            ", getJobNumber())
        .number("SERNR:            ", getSerialNumber())
        .number("LOTNR:            ", getLotNumber())
        .number("TAZ:              ", getTaz())
        .number("OSC3SUB_H:        ", getOsc3Subh())
        .number("OSC3SUB_L:        ", getOsc3Subl())
        .number("OSC2SUB_H:        ", getOsc2Subh())
        .number("OSC2SUB_L:        ", getOsc2Subl())
        .number("OSC1SUB_H:        ", getOsc1Subh())
        .end();
}

HwDatablockCwop3DetTuneFreq::HwDatablockCwop3DetTuneFreq(int instance, bool stopConversionOnError)
    : HwListDatablock({12190, "   HwSDatablockCwop3DetTuneFreq", KeepsReservedWord},
                      {frequencyAxisHeading, {"CWOP3_DET_TUNE_?_FREQ", 12190, 4}, ListText::standardCountLabel, "%.2f"},
                      stopConversionOnError, instance)
{}

HwDatablockCwopDetLinCorrFreq::HwDatablockCwopDetLinCorrFreq(int instance, bool stopConversionOnError)
    : HwListDatablock({12290, "   HwSDatablockCwopDetLinCorrFreq", KeepsReservedWord},
                      {"#Frequenzst\uFFFDtzstellen Maximale Anzahl mit dieser Id ist 200",
                       {"CWOP_DETLINCORR_?_FREQ", 12290, 2},
                       ListText::standardCountLabel,
                       "%.2f"},
                      stopConversionOnError, instance)
{}

HwDatablockCwop3DetTuneDac::HwDatablockCwop3DetTuneDac(int instance, bool stopConversionOnError)
    : HwStepTableDatablock(12200, "   HwSDatablockCwop3DetTuneDac",
                           {"#Userdaten: Det-Tune DAC ",
                            {"CWOP3_DET_TUNE_?_DAC", 12200, 4},
                            {"COUNT_OF_CWOP3_DET_TUNE_?_FREQ", 12200, 4},
                            nullptr,
                            1},
                           stopConversionOnError, instance)
{}

int HwDatablockCwop3DetTuneDac::setBlock(const Record* record)
{
    if (takeRecord(record) == recordRefused)
        return recordRefused;
    for (std::size_t i = 0; i < std::size(record->dacValue[0]); ++i)
        put(&Record::dacValue, static_cast<std::int16_t>(value(0, i)), 0, i);
    return recordTaken;
}

HwDatablockCwopDetLinCorrData::HwDatablockCwopDetLinCorrData(int instance, bool stopConversionOnError)
    : HwStructDatablock({12292, "   HwSDatablockCwopDetLinCorrData"}, stopConversionOnError, instance)
{}

std::ostream& HwDatablockCwopDetLinCorrData::printToStream(std::ostream& os) const
{
    // Each frequency point has two lines: its levels, and below them their corrections.
    using Table = decltype(Record::values);
    const auto label = [](std::uint32_t line) { return line % 2 == 0 ? std::to_string(line / 2 + 1) + ":" : ""; };
    const auto cell = [this](std::uint32_t line, std::uint32_t step) {
        const HwSLevCorrValues entry = get(&Record::values, step, line / 2);
        return line % 2 == 0 ? formatText("\t\t%d", entry.level) : formatText("\t\t%.3f", entry.correction);
    };
    return BlockDump(os, *this)
        .line("# max number of steps 10 ")
        .id(BlockName{"CWOP_DETLINCORR_?_DATA", defaultId(), 2}.forId(getId()))
        .count(getNumberOfDetLinCorrSteps())
        .line("# number of steps")
        .line("# level values and corresponding correction values")
        .matrix({2U * getNumberOfValidFreqs(), 2 * std::extent_v<Table, 1>},
                {getNumberOfDetLinCorrSteps(), std::extent_v<Table, 0>}, label, cell)
        .end();
}

} // namespace VqTolm
