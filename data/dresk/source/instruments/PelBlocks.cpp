#include <dresk/instruments/PelBlocks.h>

#include "shapes/BlockDump.h"

namespace VqTolm {

namespace {

constexpr PelCorrectionText attenuatorText(const char* name, std::uint16_t id)
{
    return {"# Korrekturdaten [1/100dB] ", {name, id, 1}, "*", 0, 10};
}

constexpr PelCorrectionText levelText(const char* heading, const char* name, std::uint16_t id)
{
    return {heading, {name, id, 1}, " * ", 1, 1};
}

constexpr ListText axisText(const char* name, std::uint16_t id)
{
    return {"# Frequenzst\uFFFDtzstellen [Hz]", {name, id, 1}, ListText::standardCountLabel, "%.3f", {100.0, 0.001}};
}

} // namespace

std::ostream& PelCorrectionText::print(std::ostream& os, const HwDatablock& block, unsigned levelSteps,
                                       unsigned frequencies, std::vector<double> values, std::size_t columns) const
{
    const std::size_t rows = values.size() / columns;
    return BlockDump(os, block)
        .line(heading)
        .id(name.forId(block.getId()))
        .count(levelSteps, countSeparator + std::to_string(frequencies))
        .matrix({levelSteps, rows}, {frequencies, columns}, BlockDump::labels(firstLabel, labelStep, ": "),
                BlockDump::cells(std::move(values), columns, "\t\t %.0f"))
        .end();
}

HwDatablockPelAttCalDat::HwDatablockPelAttCalDat(bool stopConversionOnError)
    : HwPelCorrectionDatablock("   HwSDatablockPelAttCalDat   ", attenuatorText("ATT_CAL_DAT_CORR", 12045),
                               stopConversionOnError)
{}

HwDatablockPelAttCalDatSe::HwDatablockPelAttCalDatSe(bool stopConversionOnError)
    : HwPelCorrectionDatablock("   HwSDatablockPelAttCalDatSe   ", attenuatorText("ATT_CAL_DAT_CORR_SE", 12047),
                               stopConversionOnError)
{}

HwDatablockPelMwIfExtLevCalData::HwDatablockPelMwIfExtLevCalData(bool stopConversionOnError)
    : HwPelCorrectionDatablock("   HwSDatablockPelMwIfExtLevCalData   ",
                               levelText("# Pegelst\uFFFDtzstellen [dBm] ", "LEV_CAL_DAT_LEVEL", 12041),
                               stopConversionOnError)
{}

HwDatablockPelMwIfExtLevCalDataRelCorr::HwDatablockPelMwIfExtLevCalDataRelCorr(bool stopConversionOnError)
    : HwPelCorrectionDatablock("   HwSDatablockPelMwIfExtLevCalDataRelCorr   ",
                               levelText("# Externe Kalibrierdaten [1/100dBm] ", "LEV_CAL_DAT_REL_CORR", 12043),
                               stopConversionOnError)
{}

HwDatablockPelAttCalDatFreq::HwDatablockPelAttCalDatFreq(bool stopConversionOnError)
    : HwPelAxisDatablock({12044, "   HwDatablockPelAttCalDatFreq"}, axisText("ATT_CAL_DAT_FREQ", 12044),
                         stopConversionOnError)
{}

HwDatablockPelAttCalDatFreqSe::HwDatablockPelAttCalDatFreqSe(bool stopConversionOnError)
    : HwPelAxisDatablock({12046, "   HwDatablockPelAttCalDatFreqSe"}, axisText("ATT_CAL_DAT_FREQ_SE", 12046),
                         stopConversionOnError)
{}

HwDatablockPelMwIfExtLevCalDataFreq::HwDatablockPelMwIfExtLevCalDataFreq(bool stopConversionOnError)
    : HwPelAxisDatablock({12040, "   HwDatablockPelMwIfExtLevCalDataFreq", ComputesChecksum},
                         axisText("LEV_CAL_DAT_FREQ", 12040), stopConversionOnError)
{}

HwDatablockPelMwIfExtLevCalDataAbsCorr::HwDatablockPelMwIfExtLevCalDataAbsCorr(bool stopConversionOnError)
    : HwStructDatablock({12042, "   HwDatablockPelMwIfExtLevCalDataAbsCorr", ComputesChecksum}, stopConversionOnError)
{}

std::ostream& HwDatablockPelMwIfExtLevCalDataAbsCorr::printToStream(std::ostream& os) const
{
    const std::vector<double> values = numbers(&Record::values);
    const std::uint32_t count = get(&Record::count);
    return BlockDump(os, *this)
        .line("# Externe Kalibrierdaten [1/100dBm]")
        .id(BlockName{"LEV_CAL_DAT_ABS_CORR", defaultId(), 1}.forId(getId()))
        .count(count)
        .matrix({1, 1}, {count, values.size()}, BlockDump::labels(1, 1, ":           "),
                BlockDump::cells(values, values.size(), "    %.0f"))
        .close();
}

void HwDatablockPelMwIfExtLevCalDataAbsCorr::setAbsCorrValue(short value, unsigned index, bool updateChecksum)
{
    if (put(&Record::values, value, index) && updateChecksum)
        refreshChecksum();
}

HwDatablockPelOcxoRefCalValue::HwDatablockPelOcxoRefCalValue()
    : HwOscillatorDatablock({{15002, "   HwDatablockPelOcxoRefCalValue", ByteCount},
                             "#Kalibrierwert f\uFFFDr den Feinabgleich der OCXO-Frequenz\n"
                             "# Wertebereich: 0...65535\n"
                             "# Maximal m\uFFFDgliche Koefizienten sind mit dieser ID 1",
                             "PEL_OCXO_REF_CAL_VALUE",
                             0})
{}

} // namespace VqTolm
