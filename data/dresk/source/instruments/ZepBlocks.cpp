#include <dresk/instruments/ZepBlocks.h>

#include "shapes/BlockDump.h"

#include <common/StreamFormatGuard.h>
#include <common/Text.h>

namespace VqTolm {

namespace {

constexpr unsigned wiqRules = HwStructDatablockBase::RefusesAsWarning | HwStructDatablockBase::ByteCount |
                              HwStructDatablockBase::KeepsReservedWord;

/// The plain hexadecimal dump, which by itself would leave the stream in that base.
std::ostream& printImage(const HwDatablock& block, std::ostream& os)
{
    const StreamFormatGuard guard(os);
    return block.HwDatablock::printToStream(os);
}

} // namespace

HwDatablockZepAnalogImbalanceFreq::HwDatablockZepAnalogImbalanceFreq(bool stopConversionOnError)
    : HwListDatablock({15600, "   HwSDatablockZepAnalogImbalanceFreq"},
                      {"#Das sind die Frequenzst\uFFFDtzstellen [f/1Hz]",
                       {"ZEP_ANALOG_IMBALANCE_FREQ"},
                       ListText::standardCountLabel,
                       "%.2f"},
                      stopConversionOnError)
{}

HwDatablockZepAnalogImbalanceGainI::HwDatablockZepAnalogImbalanceGainI(bool stopConversionOnError)
    : HwListDatablock({15601, "   HwSDatablockZepAnalogImbalanceGainI"},
                      {"#Das sind die GainWerte I der ZEP ANALOG Imbalance",
                       {"ZEP_ANALOG_IMBALANCE_DATA"},
                       ListText::noCountLine,
                       "%g"},
                      stopConversionOnError)
{}

HwDatablockZepAnalogImbalanceGainQ::HwDatablockZepAnalogImbalanceGainQ(bool stopConversionOnError)
    : HwListDatablock({15602, "   HwSDatablockZepAnalogImbalanceGainQ"},
                      {"#Das sind die GainWerte Q der ZEP ANALOG Imbalance",
                       {"ZEP_ANALOG_IMBALANCE_DATA"},
                       ListText::noCountLine,
                       "%g"},
                      stopConversionOnError)
{}

HwDatablockZepAnalogImbalancePhI::HwDatablockZepAnalogImbalancePhI(bool stopConversionOnError)
    : HwListDatablock({15603, "   HwDatablockZepAnalogImbalancePhI"},
                      {"#Das sind die Phasenwerte I der ZEP ANALOG Imbalance ",
                       {"ZEP_ANALOG_IMBALANCE_DATA"},
                       ListText::noCountLine,
                       "%g"},
                      stopConversionOnError)
{}

HwDatablockZepAnalogImbalancePhQ::HwDatablockZepAnalogImbalancePhQ(bool stopConversionOnError)
    : HwListDatablock({15604, "   HwDatablockZepAnalogImbalancePhQ"},
                      {"#Das sind die Phasenwerte Q der ZEP ANALOG Imbalance ",
                       {"ZEP_ANALOG_IMBALANCE_DATA"},
                       ListText::noCountLine,
                       "%g"},
                      stopConversionOnError)
{}

HwDatablockZepBaseboardCalibValue::HwDatablockZepBaseboardCalibValue()
    : HwAdjustmentDatablock({{15605, "   HwDatablockZepBaseboardCalibValue", AcceptsByHeader | TakesAlignment},
                             "# Das ist  der Baseboard Kalibrierwert",
                             "ZEP_BASEBOARD_CALIB_VALUE",
                             0,
                             "ZEP baseboard calibration value failed"})
{}

HwDatablockZEPDelay::HwDatablockZEPDelay() : HwStructDatablock({15504, "   HwDatablockZEPDelay"}) {}

std::ostream& HwDatablockZEPDelay::printToStream(std::ostream& os) const
{
    return BlockDump(os, *this)
        .line("# Das sind die I und Q Delays:")
        .id("ZEP_DELAY")
        .line(formatText("DELAY_I:     %g", getDelay(false)))
        .line(formatText("DELAY_Q:     %g", getDelay(true)))
        .end();
}

HwDatablockZepWIQQuadDac::HwDatablockZepWIQQuadDac()
    : HwStructDatablock({15649, "   HwDatablockZepWiqQuadDacData", wiqRules})
{
    put(&Record::count, std::extent_v<decltype(Record::values)>);
}

void HwDatablockZepWIQQuadDac::getZepWiqQuadDacData(double* values, bool& checksumIsRight) const
{
    checksumIsRight = verifyChecksum();
    readBytes(offsetof(Record, values), values, sizeof(Record::values));
}

int HwDatablockZepWIQQuadDac::setZepWiqQuadDacData(const double* values)
{
    growTo(sizeof(Record));
    writeBytes(offsetof(Record, values), values, sizeof(Record::values));
    refreshChecksum();
    return 0;
}

std::ostream& HwDatablockZepWIQQuadDac::printToStream(std::ostream& os) const
{
    return printImage(*this, os);
}

HwDatablockZepWiqSensorData::HwDatablockZepWiqSensorData()
    : HwStructDatablock({15648, "   HwDatablockZepWiqSensorData", wiqRules})
{
    put(&Record::count, std::extent_v<decltype(Record::first)>);
}

void HwDatablockZepWiqSensorData::getZepWiqSensorData(double* first, double* second, bool& checksumIsRight) const
{
    checksumIsRight = verifyChecksum();
    readBytes(offsetof(Record, first), first, sizeof(Record::first));
    readBytes(offsetof(Record, second), second, sizeof(Record::second));
}

int HwDatablockZepWiqSensorData::setZepWiqSensorData(const double* first, const double* second)
{
    growTo(sizeof(Record));
    writeBytes(offsetof(Record, first), first, sizeof(Record::first));
    writeBytes(offsetof(Record, second), second, sizeof(Record::second));
    refreshChecksum();
    return 0;
}

std::ostream& HwDatablockZepWiqSensorData::printToStream(std::ostream& os) const
{
    return printImage(*this, os);
}

HwZepDatablockAnalogOutputCalibration::HwZepDatablockAnalogOutputCalibration(unsigned output,
                                                                             bool stopConversionOnError)
    : HwStructDatablock({15500, "   HwSDatablockAnalogOutputCalibration"}, stopConversionOnError, output != 0 ? 1 : 0)
{}

std::ostream& HwZepDatablockAnalogOutputCalibration::printToStream(std::ostream& os) const
{
    return os;
}

} // namespace VqTolm
