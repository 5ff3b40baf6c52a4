#include <dresk/modules/AttenuatorBlocks.h>

#include "shapes/BlockDump.h"

#include <common/Text.h>

namespace VqTolm {

namespace {

constexpr unsigned decibelsPerStep = 5;
constexpr const char* correctionHeading = "#Das sind die Userdaten ";
constexpr const char* correctionNotes = "# f[10Hz]\n#  ATTENUATOR_CORRECTION [1/100dB]";

/// The last step of a table is not part of its dump.
std::ostream& endWithSteps(BlockDump& dump, std::vector<double> values)
{
    return dump
        .matrix({attenuatorSteps - 1, attenuatorSteps}, {attenuatorPoints, attenuatorPoints},
                BlockDump::labels(0, decibelsPerStep, ":"),
                BlockDump::cells(std::move(values), attenuatorPoints, "\t\t%.0f"))
        .end();
}

struct CounterText
{
    const char* heading;
    const char* name;
};

CounterText sattCCounterText(unsigned id)
{
    switch (id) {
    case 11300: return {"#Das ist der OVLD-Z\uFFFDhler", "SATTC_OVLDCOUNTER"};
    case 11301: return {"#Das ist der backup OVLD-Z\uFFFDhler", "SATTC_OVLDCOUNTER_BACKUP"};
    case 11302: return {"#Das ist der HP-Z\uFFFDhler", "SATTC_HPCOUNTER"};
    case 11303: return {"#Das ist der backup HP-Z\uFFFDhler", "SATTC_HPCOUNTER_BACKUP"};
    default: return {"", ""};
    }
}

} // namespace

std::ostream& HwAttenuatorCorrectionDatablock::print(std::ostream& os, const char* name, const char* counts) const
{
    BlockDump dump(os, *this);
    dump.line(correctionHeading).id(name).line(ListText::standardCountLabel, counts).line(correctionNotes);
    return endWithSteps(dump, numbers(&Record::attenuation));
}

std::ostream& HwAttenuatorGradientDatablock::print(std::ostream& os, const char* name, const char* counts) const
{
    BlockDump dump(os, *this);
    dump.line("#Das sind die Temperaturgradienten ").id(name).number("VTemp:          ", getCalibTemp());
    dump.line(ListText::standardCountLabel, counts).line("# f[10Hz]").line("# TEMPERATURE_GRADIENT [((TK+1)*50)] ");
    return endWithSteps(dump, numbers(&Record::tempGradient));
}

std::ostream& HwOverloadCounterDatablock::print(std::ostream& os, const char* heading, const char* name) const
{
    return BlockDump(os, *this).line(heading).id(name).number("COUNT_VALUE:     ", getCounterValue()).close();
}

HwDatablockSAtt3CalibDataFreq::HwDatablockSAtt3CalibDataFreq()
    : HwAttenuatorAxisDatablock({10601, "   HwSDatablockSAtt3CalibDataFreq"},
                                {frequencyAxisHeading, {"SATT3_CALIB_FREQ"}})
{}

HwDatablockSAtt3CalibDataAtt::HwDatablockSAtt3CalibDataAtt()
    : HwAttenuatorCorrectionDatablock({10602, "   HwDatablockSAtt3CalibDataAtt"})
{}

std::ostream& HwDatablockSAtt3CalibDataAtt::printToStream(std::ostream& os) const
{
    return print(os, "SATT3_CALIB_DATA_ATT", "26 * SATT3_CALIB_FREQ");
}

HwDatablockSAtt3CalibDataTemp::HwDatablockSAtt3CalibDataTemp()
    : HwAttenuatorGradientDatablock({10603, "   HwDatablockSAtt3CalibDataTemp"})
{}

std::ostream& HwDatablockSAtt3CalibDataTemp::printToStream(std::ostream& os) const
{
    return print(os, "SATT3_CALIB_DATA_TEMP", "26 *SAT3_CALIB_FREQ");
}

HwDatablockSAtt3OWLDCounter::HwDatablockSAtt3OWLDCounter(int instance)
    : HwOverloadCounterDatablock({10604, "   HwDatablockSAtt3OWLDCounter", KeepsHeader}, true, instance)
{}

std::ostream& HwDatablockSAtt3OWLDCounter::printToStream(std::ostream& os) const
{
    if (getId() == defaultId())
        return print(os, "#Das ist der OWLD-Z\uFFFDhler", "SATT3_OWLD_COUNTER_1");
    return print(os, "#Das ist der zweite OWLD-Z\uFFFDhler", "SATT3_OWLD_COUNTER_2");
}

HwDatablockSAtt6CalibDataFreq::HwDatablockSAtt6CalibDataFreq()
    : HwAttenuatorAxisDatablock({11200, "   HwSDatablockSAtt6CalibDataFreq"},
                                {frequencyAxisHeading, {"SATT6_CALIB_FREQ"}})
{}

HwDatablockSAtt6CalibDataAtt::HwDatablockSAtt6CalibDataAtt()
    : HwAttenuatorCorrectionDatablock({11001, "   HwSDatablockSAtt6CalibDataAtt"})
{}

std::ostream& HwDatablockSAtt6CalibDataAtt::printToStream(std::ostream& os) const
{
    return print(os, "SATT6_CALIB_DATA_ATT", "26 * COUNT_OF_SATT6_CALIB_FREQ");
}

HwDatablockSAtt6CalibDataTemp::HwDatablockSAtt6CalibDataTemp()
    : HwAttenuatorGradientDatablock({11202, "   HwDatablockSAtt6CalibDataTemp"})
{}

std::ostream& HwDatablockSAtt6CalibDataTemp::printToStream(std::ostream& os) const
{
    return print(os, "SATT6_CALIB_DATA_TEMP", "26 *COUNT_OF_SATT6_CALIB_FREQ");
}

HwDatablockSAtt6OWLDCounter::HwDatablockSAtt6OWLDCounter(int instance)
    : HwOverloadCounterDatablock({11203, "   HwDatablockSAtt6OWLDCounter", KeepsHeader}, true, instance)
{}

std::ostream& HwDatablockSAtt6OWLDCounter::printToStream(std::ostream& os) const
{
    if (getId() == defaultId())
        return print(os, "# Das ist der OWLD-Z\uFFFDhler_1", "SATT6_OWLD_COUNTER_1");
    return print(os, "# Das ist der OWLD-Z\uFFFDhler_2", "SATT6_OWLD_COUNTER_2");
}

HwDatablockSAttCCounter::HwDatablockSAttCCounter(int instance)
    : HwStructDatablock({0, "", KeepsHeader | AcceptsAnyChecksum | ComputesChecksum}, true, instance)
{
    refreshChecksum();
}

std::ostream& HwDatablockSAttCCounter::printToStream(std::ostream& os) const
{
    const CounterText text = sattCCounterText(getId());
    return BlockDump(os, *this)
        .line(text.heading)
        .line("ID:               ", text.name)
        .line(formatText("COUNT_VALUE:    %u\t\t%u", getCounterValue(0), getCounterValue(1)))
        .end();
}

HwDatablockAttCalDataFreq2Edition::HwDatablockAttCalDataFreq2Edition(int instance, bool stopConversionOnError)
    : HwAttenuatorAxisDatablock({12170, "   HwSDatablockAttCalibDataFreq2Edition"},
                                {frequencyAxisHeading, {"ATT_CAL_DAT_?_FREQ_2_EDITION", 12170, 4}},
                                stopConversionOnError, instance)
{}

HwDatablockAttCalData2Edition::HwDatablockAttCalData2Edition(int instance, bool stopConversionOnError)
    : HwStepTableDatablock(12180, "   HwSDatablockAttCalibData2Edition",
                           {correctionHeading,
                            {"ATT_CAL_DAT_?_LEVEL_2_EDITION", 12180, 4},
                            {"COUNT_OF_ATT_CAL_DAT_?_FREQ_2_EDITION", 12180, 4},
                            correctionNotes,
                            decibelsPerStep},
                           stopConversionOnError, instance)
{}

} // namespace VqTolm
