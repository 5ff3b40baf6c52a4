#include <dresk/instruments/PelDetectorBlocks.h>

#include "shapes/BlockDump.h"

#include <common/Text.h>

namespace VqTolm {

HwDatablockAduGainOffsetCalData::HwDatablockAduGainOffsetCalData()
    : HwStructDatablock({15652, "   HwSDatablockAduGainOffsetCalData", KeepsReservedWord})
{}

std::ostream& HwDatablockAduGainOffsetCalData::printToStream(std::ostream& os) const
{
    const auto entryLine = [this](std::uint32_t index) {
        const HwSAduGainOffsetCalData entry = get(&Record::entries, index);
        return formatText("%u: \t\t%a\t\t\t\t%a\t\t\t\t%a\t", index + 1, entry.gain, entry.rfDetectorOffset,
                          entry.refDetectorOffset);
    };
    return BlockDump(os, *this)
        .line("# Offset-Kalibrierwerte: fest , nicht variabel , da mehr Werte nicht automatisch in der Firmware "
              "ausgewertet werden")
        .line("# Bei einer Erweiterung muss die Firmware angepasst werden")
        .line("# Kennung der Erweiterung \uFFFDber \uFFFDnderung des Wertes TESTINSTRUCTION")
        .line("# Reihenfolge \uFFFDber ansteigende Wert von GAIN notwendig")
        .line()
        .line("ID: ADU_OFFSET_CAL_DATA")
        .line("# Das sind die Offset-Kalibrierwerte des HF-Detektor-Pfades und die Offset-Kalibrierwerte des "
              "Referenzdetektor-Pfades")
        .line("#\t\tGAIN\t\tDET OFFSET\t\tREF OFFSET")
        .line()
        .list({static_cast<std::uint32_t>(std::max(getCount(), 0)), std::extent_v<decltype(Record::entries)>},
              entryLine)
        .end();
}

HwDatablockAduLevCoarseCalibData::HwDatablockAduLevCoarseCalibData()
    : HwStructDatablock({15650, "   HwDatablockAduLevCoarseCalibData", KeepsReservedWord})
{}

std::ostream& HwDatablockAduLevCoarseCalibData::printToStream(std::ostream& os) const
{
    return BlockDump(os, *this)
        .line("# Alle Kalibrierwerte der Grobabschwaecherstufen")
        .line("# Es werden alle gemessenen oder berechneten Werte gespeichert , k0 = k_16dB_Att")
        .line("# Festlegung, ob Werte kx gemessen oder berechnet werden , erfolgt \uFFFDber Pr\uFFFDfanweisung")
        .id("ADU_LEV_COARSE_CAL_VALUE")
        .list(
            {getCount(), std::extent_v<decltype(Record::values)>},
            [this](std::uint32_t index) { return formatText("k%u:          %g", index, get(&Record::values, index)); })
        .end();
}

HwDatablockDetLimiterMaxVoltFreq::HwDatablockDetLimiterMaxVoltFreq()
    : HwStructDatablock({15020, "   HwDatablockDetLimiterMaxVoltFreq", KeepsReservedWord | ComputesChecksum})
{}

std::ostream& HwDatablockDetLimiterMaxVoltFreq::printToStream(std::ostream& os) const
{
    return BlockDump(os, *this)
        .line("# Limiter:  Hier stehen die St\uFFFDtzstellen f\uFFFDr die Frequenzwerte")
        .line("#           Wertebereich: 1...22GHz")
        .line("#           Maximal m\uFFFDgliche St\uFFFDtzstellen: 100")
        .line("ID:         LIMITER_FREQUENCY_NODE_GHZ")
        .number("COUNT:      ", getCount())
        .line()
        .entries(getCount(), numbers(&Record::frequencyValue), "%.3f")
        .end();
}

void HwDatablockDetLimiterMaxVoltFreq::setFrequencyValue(double value, unsigned index, bool updateChecksum)
{
    if (put(&Record::frequencyValue, value, index) && updateChecksum)
        refreshChecksum();
}

HwDatablockDetLimiterMaxVoltData::HwDatablockDetLimiterMaxVoltData()
    : HwStructDatablock({15021, "   HwDatablockDetLimiterMaxVoltData", KeepsReservedWord | ComputesChecksum})
{}

std::ostream& HwDatablockDetLimiterMaxVoltData::printToStream(std::ostream& os) const
{
    return BlockDump(os, *this)
        .line("# Limiter: Hier stehen die Detektorspannungen bei maximal zul\uFFFDssigem Pegel")
        .line("# Wertebereich: 0...8V")
        .id("LIMITER_MAX_VOLTAGE")
        .line()
        .entries(getCount(), numbers(&Record::maxVoltage), "%.2f")
        .end();
}

void HwDatablockDetLimiterMaxVoltData::setMaxVoltageValue(double value, unsigned index, bool updateChecksum)
{
    if (put(&Record::maxVoltage, value, index) && updateChecksum)
        refreshChecksum();
}

} // namespace VqTolm
