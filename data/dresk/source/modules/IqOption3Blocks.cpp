#include <dresk/modules/IqOption3Blocks.h>

#include "shapes/BlockDump.h"

#include <common/Numbers.h>
#include <common/Text.h>

namespace VqTolm {

namespace {

/// Levels are stored in 1/128 dB.
constexpr int stepsPerDecibel = 128;

/// One line for each operating state in use: the key with the state's number, the value and the unit.
void printStates(BlockDump& dump, const char* key, std::uint32_t count, const BlockDump::EntryText& valueText)
{
    dump.list({count, iqOp3OperatingStates},
              [&](std::uint32_t state) { return formatText("%s%u:             ", key, state + 1) + valueText(state); });
    dump.line();
}

} // namespace

HwDatablockIqOp3RfmHarmonic::HwDatablockIqOp3RfmHarmonic()
    : HwStructDatablock({10300, "   HwDatablockIqOp3RfmHarmonic"})
{}

std::ostream& HwDatablockIqOp3RfmHarmonic::printToStream(std::ostream& os) const
{
    BlockDump dump(os, *this);
    dump.line("# ausgewertete Syntaxelemente :")
        .line("#  #       als Kommentarzeile")
        .line("#       Kommentare d\uFFFDrfen NICHT innerhalb eines Datenblocks eingef\uFFFDgt werden")
        .line("# Schl\uFFFDsselworte:   zur Zuordnung der gelesenen Werte (Auswertung erfolgt in Gro\uFFFDbuchstaben)")
        .line("#       Werte sind in aufsteigender Reihenfolge anzugeben")
        .line("# ][      als Trennzeichen f\uFFFDr BZ")
        .line("#       Bei Erweiterung der Tabelle zu LEV_PRE_TAB sind die Werte")
        .line("#       anschlie\uFFFDend an den Wert zur Detektorspannung zu integrieren")
        .line("# \\t      als Trennzeichen zwischen den einzelnen Werten")
        .line()
        .line()
        .line("# Baugruppen Kalibrierparameter")
        .line("# Oberwellenfilter Grenzfrequenzen (Hz)")
        .id("IQOP3_RFM_HARMONIC")
        .line();
    for (unsigned char filter = 0; filter < std::extent_v<decltype(Record::cutOffFrequency)>; ++filter)
        dump.line(formatText("HARM_FILT%d:             %u", filter + 1, getCutOffFrequency(filter)));
    return dump.end();
}

HwDatablockIqOp3RfmCalibDataMisc::HwDatablockIqOp3RfmCalibDataMisc()
    : HwStructDatablock({10301, "   HwDatablockIqOp3RfmCalibDataMisc"})
{}

std::ostream& HwDatablockIqOp3RfmCalibDataMisc::printToStream(std::ostream& os) const
{
    const std::uint32_t states = getNumberOfOperatingStates();
    BlockDump dump(os, *this);
    dump.line("# Anzahl der Betriebszust\uFFFDnde, ganzzahlig, Standard 8")
        .id("IQOP3_RFM_CALIB_DATA_MISC")
        .number("COUNT_BZ:        ", states)
        .line("# IQMod. Basisbandspannung (V), diff. gemessen an IX/INX und QX/QNX am 80pol St., BZ Werte, 3 "
              "Nachkomma,  (=halbe differentielle VESK-Leerlaufspannung)")
        .line();
    printStates(dump, "UIQ_BZ", states,
                [this](std::uint32_t state) { return formatText("%g\t V", get(&Record::uiqBz, state)); });
    dump.line("# Maximale Ausgangsleistung (dBm) des Betriebszustandes x, BZ Werte, 3 Nachkomma");
    printStates(dump, "PMAX_BZ", states, [this](std::uint32_t state) {
        return formatText("%.1f\t dBm", (pmaxCode(state) - 0.5) / stepsPerDecibel);
    });
    dump.line("# Reserve (dB) des LCON PIN D\uFFFDmpfungsgliedes zum Vollausschlag, BZ Werte, 3 Nachkomma");
    printStates(dump, "LCON_RESERVE_BZ", states, [this](std::uint32_t state) {
        return formatText("%d\t dB", get(&Record::lconReserveBz, state) / stepsPerDecibel);
    });
    dump.line("# Vollausschlag des Detektorwandlers (Definition LCM), bei der Kalibrierung als Vollausschlag definiert "
              "(65535)")
        .line(formatText("DET_FULL_SCALE:             %g\t V", getDetFullScale()))
        .line()
        .line("# minimale Detektorreserve (dB) zum Vollauschlag des Detektors bei PMAX_BZx, BZ Werte, 3 Nachkomma");
    printStates(dump, "DET_RESERVE_BZ", states,
                [this](std::uint32_t state) { return formatText("%d\t dB", get(&Record::detReserveBz, state)); });

    constexpr double decibelsPerStep = 1.0 / stepsPerDecibel;
    return dump.line("# +/-Toleranz (dB) des LEVEL PRESET Step Attenuators., 3 Nachkomma")
        .number("TOLERANZ_LEVPRE:             ", getToleranceLevPre() / stepsPerDecibel, "\t dB")
        .line()
        .line("# +/-Toleranz (dB) des Level Attenuators., 3 Nachkomma")
        .line(formatText("TOLERANZ_LEVATT_15:             %.1f\t dB", getToleranceLevAtt_15() * decibelsPerStep))
        .line(formatText("TOLERANZ_LEVATT_30_45:          %.1f\t dB", getToleranceLevAtt_30_45() * decibelsPerStep))
        .line()
        .line("# +/-Toleranz (dB) des Detektor Step Attenuators., 3 Nachkomma")
        .number("TOLERANZ_DETATT:             ", getToleranceDetAtt() / stepsPerDecibel, "\t dB")
        .line()
        .line("# F\uFFFDr das Beschreiben des RFM EEPROMS werden pro Betriebszustandalle Spalten ausgenommen Fehler "
              "und OPU3RF_LP ben\uFFFDtigt")
        .line("# OPURF_LP=Baugruppenausgangsleistung Ausgangsleistung mit LEVELPRESET Einstellung lt. Tabelle und "
              "LCON-Absenkung=LCONRESERVE")
        .line("#")
        .line("# Fehler\t Beschreibung")
        .line("#      0\t kein Fehler")
        .line("#      1\t Iteration LPW fehlgeschlagen")
        .line("#      2\t Alle LPW au\uFFFDerhalb des LP-Limits")
        .line("#      3\t LPW au\uFFFDerhalb der LEVPRE-Toleranz")
        .line("#    +10\t PMAX_BZ nicht erreichbar")
        .line("#   +100\t LEVATT au\uFFFDerhalb der Toleranz")
        .line("#  +1000\t Alle DETATT au\uFFFDerhalb des LP-Limits")
        .line("#  +2000\t DETATT au\uFFFDerhalb der Toleranz")
        .end();
}

std::uint16_t HwDatablockIqOp3RfmCalibDataMisc::pmaxCode(std::size_t state) const
{
    return toWrappedInteger<std::uint16_t>(get(&Record::pmaxBz, state));
}

int HwDatablockIqOp3RfmCalibDataMisc::setBlock(const Record* record)
{
    if (takeRecord(record) == recordRefused)
        return recordRefused;
    for (std::size_t state = 0; state < iqOp3OperatingStates; ++state)
        put(&Record::pmaxBz, pmaxCode(state), state);
    return recordTaken;
}

HwDatablockIqOp3RfmCalibDataFreq::HwDatablockIqOp3RfmCalibDataFreq()
    : HwStructDatablock({10302, "   HwDatablockIqOp3RfmCalibDataFreq"})
{}

std::ostream& HwDatablockIqOp3RfmCalibDataFreq::printToStream(std::ostream& os) const
{
    return BlockDump(os, *this)
        .line("LEV_PRE_TAB:")
        .line("# Kalibrierfrequenzen Maximale Anzahl mit dieser Id ist 300")
        .id("IQOP3_RFM_CALIB_DATA_FREQ")
        .count(getCount())
        .list({getCount(), iqOp3FrequencyPoints},
              [this](std::uint32_t index) {
                  return formatText("Zeile%u:             %u", index + 1, get(&Record::frequency, index));
              })
        .end();
}

HwDatablockIqOp3RfmCalibData::HwDatablockIqOp3RfmCalibData()
    : HwStructDatablock({10303, "   HwSDatablockIqOp3RfmCalibData"})
{
    ++instanceCounter;
}

std::ostream& HwDatablockIqOp3RfmCalibData::printToStream(std::ostream& os) const
{
    const auto level = [](int deviation, float nominal) {
        return static_cast<float>(deviation) / stepsPerDecibel + nominal;
    };
    const auto entryLine = [&](std::uint32_t index) {
        const HwSIqOp3RfmCalibDataBlock entry = get(&Record::calibDataBlock, index);
        return formatText("Zeile%u: \t\t[%d\t%.3f\t%.3f\t%.3f\t%d\t\t%d\t]", index, entry.levPre,
                          level(entry.levAtt15, 15), level(entry.levAtt30, 30), level(entry.levAtt45, 45), entry.detAtt,
                          entry.detConvDeflection);
    };
    return BlockDump(os, *this)
        .line("ID:                 IQOP3_RFM_CALIB_DATA")
        .line("#Betriebszustand        LEVPRE LEVATT15\tLEVATT30 LEVATT45 DETATT  DETCONV_DEFLECTION ")
        .number("#\t BZ ", instanceCounter, "\t        dB      dB\t  dB\t    dB\t   dBm")
        .list({iqOp3FrequencyPoints, iqOp3FrequencyPoints}, entryLine)
        .end();
}

std::atomic<int> HwDatablockIqOp3RfmCalibData::instanceCounter{0};

HwDatablockIqOp3RfmCalibDataMiscV20::HwDatablockIqOp3RfmCalibDataMiscV20()
    : HwStructDatablock({10315, "   HwDatablockIqOp3RfmCalibDataMiscV20"})
{}

std::ostream& HwDatablockIqOp3RfmCalibDataMiscV20::printToStream(std::ostream& os) const
{
    const std::pair<const char*, double> values[] = {
        {"LMAX_LOW:", getLmaxLow()},
        {"LMAX_MED:", getLmaxMed()},
        {"LMAX_HIGH:", getLmaxHigh()},
        {"LMAX_OVR:", getLmaxOvr()},
        {"LCAL_SENS_LOW:", getLcalSensLow()},
        {"LCAL_SENS_MED:", getLcalSensMed()},
        {"LCAL_SENS_HIGH:", getLcalSensHigh()},
        {"LCAL_SENS_OVR:", getLcalSensOvr()},
        {"VCAL_SENS_LOW:", getVcalSensLow()},
        {"VCAL_SENS_MED:", getVcalSensMed()},
        {"VCAL_SENS_HIGH:", getVcalSensHigh()},
        {"VCAL_SENS_OVR:", getVcalSensOvr()},
        {"LRANGE_CW_NORM:", getLrangeCwNorm()},
        {"LRANGE_CW_OVR:", getLrangeCwOvr()},
        {"LRANGE_IQ_NORM:", getLrangeIqNorm()},
        {"LRANGE_IQ_OVR:", getLrangeIqOvr()},
        {"UIQ:", getUiq()},
        {"LCON_RESERVE_CW_NORM:", getLconReserveCwNorm()},
        {"LCON_RESERVE_CW_OVR:", getLconReserveCwOvr()},
        {"LCON_RESERVE_IQ_NORM:", getLconReserveIqNorm()},
        {"LCON_RESERVE_IQ_OVR:", getLconReserveIqOvr()},
        {"LPRE_CAL_LEV_CW_NORM:", getLpreCalLevCwNorm()},
        {"LPRE_CAL_LEV_CW_OVR:", getLpreCalLevCwOvr()},
        {"LPRE_CAL_LEV_IQ_NORM:", getLpreCalLevIqNorm()},
        {"LPRE_CAL_LEV_IQ_OVR:", getLpreCalLevIqOvr()},
        {"DETATT_LOW:", getDetattLow()},
        {"DETATT_MED:", getDetattMed()},
        {"DETATT_HIGH:", getDetattHigh()},
        {"DETATT_OVR:", getDetattOvr()},
    };
    BlockDump dump(os, *this);
    dump.line("# Das sind die Kalibrierdaten IQOP3 RFM MISC Version 2.0").id("IQOP3_RFM_CALIB_DATA_MISC_V20");
    for (const auto& [key, value] : values)
        dump.line(formatText("%-23s%g", key, value));
    return dump.end();
}

HwDatablockIqOp3RfmCalibDataV20::HwDatablockIqOp3RfmCalibDataV20()
    : HwStructDatablock({10316, "   HwSDatablockIqOp3RfmCalibDataV20"})
{}

std::ostream& HwDatablockIqOp3RfmCalibDataV20::printToStream(std::ostream& os) const
{
    const auto entryLine = [this](std::uint32_t index) {
        const HwSIqOp3RfmCalibDataBlockV20 entry = get(&Record::calibDataBlock, index);
        return formatText("Zeile%u: \t\t%a\t%a\t%a\t%a\t%d\t%d\t%d\t%a\t%a\t%a\t%d\t%a\t%a\t%a\t", index, entry.sensLow,
                          entry.sensMed, entry.sensHigh, entry.sensOvr, entry.lpreCwNorm, entry.lpreCwOvr,
                          entry.lpreIqNorm, entry.levAtt15Norm, entry.levAtt30Norm, entry.levAtt45Norm, entry.lpreIqOvr,
                          entry.levAtt15Ovr, entry.levAtt30Ovr, entry.levAtt45Ovr);
    };
    return BlockDump(os, *this)
        .line("# Das sind die Kalibrierdaten IQOP3 RFM Version 2.0")
        .line("ID:                 IQOP3_RFM_CALIB_DATA_V20")
        .line("SENS_LOW\t      SENS_MED\t     SENS_HIGH\t      SENS_OVR\t    LPRE_CW_NORM\t  LPRE_CW_OVR\t       "
              "LPRE_IQ_NORM\t    LEVATT15_NORM\t     LEVATT30_NORM\t        LEVATT45_NORM\t   LPRE_IQ_OVR\t         "
              "LEVATT15_OVR\t     LEVATT30_OVR\t  LEVATT45_OVR ")
        .line(" SENS in DAC/mW, Rest in dB ")
        .list({iqOp3FrequencyPoints, iqOp3FrequencyPoints}, entryLine)
        .end();
}

} // namespace VqTolm
