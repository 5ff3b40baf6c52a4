#include <dresk/mainboard/MbrdIqBlocks.h>

#include "shapes/BlockDump.h"

#include <common/Text.h>

namespace VqTolm {

namespace {

constexpr unsigned pathCount = 4;

constexpr ListText imbalanceText(const char* heading, const char* name, std::uint16_t id,
                                 const char* countLabel = ListText::noCountLine)
{
    return {heading, {name, id, pathCount}, countLabel, ListText::wholeNumber, {}, ": "};
}

template <typename Polynomial>
std::string coefficientsText(const Polynomial& polynomial)
{
    std::string text;
    for (const int coefficient : polynomial.coefficients)
        text.append("\t\t ").append(std::to_string(coefficient));
    return text;
}

} // namespace

HwDatablockMbrdIqImbalanceRfFreq::HwDatablockMbrdIqImbalanceRfFreq(int instance, bool stopConversionOnError)
    : HwListDatablock({12100, "   HwSDatablockMbrdIqImbalanceRfFreq"},
                      imbalanceText("#Das sind die Frequenzst\uFFFDtzstellen [f/1MHz] ", "PATH_?_IQ_IMBALANCE_RF_FREQ",
                                    12100, ListText::standardCountLabel),
                      stopConversionOnError, instance)
{}

HwDatablockMbrdIqImbalanceRfEvenAmp::HwDatablockMbrdIqImbalanceRfEvenAmp(int instance, bool stopConversionOnError)
    : HwListDatablock(
          {12110, "   HwDatablockMbrdIqImbalanceRfEvenAmp"},
          imbalanceText("#Das sind die geraden Amplitudewerte [1/10000] ", "PATH_?_IQ_IMBALANCE_RF_EVEN_AMP", 12110),
          stopConversionOnError, instance)
{}

HwDatablockMbrdIqImbalanceRfEvenPh::HwDatablockMbrdIqImbalanceRfEvenPh(int instance, bool stopConversionOnError)
    : HwListDatablock(
          {12120, "   HwDatablockMbrdIqImbalanceRfEvenPh"},
          imbalanceText("#Das sind die geraden Phasenwerte [1/100] ", "PATH_?_IQ_IMBALANCE_RF_EVEN_PH", 12120),
          stopConversionOnError, instance)
{}

HwDatablockMbrdIqImbalanceRfOddAmp::HwDatablockMbrdIqImbalanceRfOddAmp(int instance, bool stopConversionOnError)
    : HwListDatablock(
          {12130, "   HwDatablockMbrdIqImbalanceRfOddAmp"},
          imbalanceText("#Das sind die ungeraden Amplitudewerte [1/10000] ", "PATH_?_IQ_IMBALANCE_RF_ODD_AMP", 12130),
          stopConversionOnError, instance)
{}

HwDatablockMbrdIqImbalanceRfOddPh::HwDatablockMbrdIqImbalanceRfOddPh(int instance, bool stopConversionOnError)
    : HwListDatablock(
          {12140, "   HwDatablockMbrdIqImbalanceRfOddPh"},
          imbalanceText("#Das sind die ungeraden Phasenwerte [1/100]", "PATH_?_IQ_IMBALANCE_RF_ODD_PH", 12140),
          stopConversionOnError, instance)
{}

HwDatablockMbrdRfResponseIoPepInfo::HwDatablockMbrdRfResponseIoPepInfo(int instance, bool stopConversionOnError)
    : HwListDatablock({12220, "   HwDatablockMbrdRfResponseIoPepInfo"},
                      {"#Info f\uFFFDr Kalibrierpegel (IOPEP Anzahl und Werte, max. IQPEP der Betriebszust\uFFFDnde "
                       "Anzahl und Werte, dazugeh\uFFFDriges BBGAIN), dB*100",
                       {"PATH_?_RF_RESPONSE_IOPEP_INFO", 12220, pathCount}},
                      stopConversionOnError, instance)
{}

HwDatablockMbrdRfResponseBbFreq::HwDatablockMbrdRfResponseBbFreq(int instance, bool stopConversionOnError)
    : HwListDatablock({12250, "   HwDatablockMbrdRfResponseBbFreq"},
                      {"#Das sind die Frequenzst\uFFFDtzstellen des Basisbandes [kHz]",
                       {"PATH_?_RF_RESPONSE_BB_FREQ", 12250, pathCount}},
                      stopConversionOnError, instance)
{}

HwDatablockMbrdRfResponseAttFreq::HwDatablockMbrdRfResponseAttFreq(int instance, bool stopConversionOnError)
    : HwListDatablock(
          {12260, "   HwDatablockMbrdRfResponseAttFreq"},
          {"#Das sind die Frequenzst\uFFFDtzstellen der RF [MHz]", {"PATH_?_RF_RESPONSE_ATT_FREQ", 12260, pathCount}},
          stopConversionOnError, instance)
{}

HwDatablockMbrdRfResponseAttAmpl::HwDatablockMbrdRfResponseAttAmpl(int instance, bool stopConversionOnError)
    : HwStructDatablock({12270, "   HwSDatablockMbrdRfResponseAttAmpl   "}, stopConversionOnError, instance)
{}

std::ostream& HwDatablockMbrdRfResponseAttAmpl::printToStream(std::ostream& os) const
{
    using Table = decltype(Record::values);
    BlockDump dump(os, *this);
    dump.line("# Das sind die Amplitudenwerte bei D\uFFFDmpfungsgliedern [1*10000] ")
        .id(BlockName{"PATH_?_RF_RESPONSE_ATT_AMP", defaultId(), pathCount}.forId(getId()));
    for (unsigned att = 0; att < std::extent_v<Table, 0>; ++att) {
        const auto pointLine = [&](std::uint32_t index) {
            return formatText("ATT%u %u: ", att + 1, index + 1) + coefficientsText(get(&Record::values, att, index));
        };
        dump.number("#att", att + 1).list({get(&Record::count), std::extent_v<Table, 1>}, pointLine).line();
    }
    return dump.end();
}

HwDatablockMbrdRfResponseLpFreq::HwDatablockMbrdRfResponseLpFreq(int instance, bool stopConversionOnError)
    : HwStructDatablock({12210, "   HwSDatablockMbrdRfResponseLpFreq   "}, stopConversionOnError, instance)
{}

std::ostream& HwDatablockMbrdRfResponseLpFreq::printToStream(std::ostream& os) const
{
    BlockDump dump(os, *this);
    dump.line("#Das sind die Frequenzst\uFFFDtzstellen f\uFFFDr die Tiefp\uFFFDsse")
        .id(BlockName{"PATH_?_RF_RESPONSE_LP_FREQ", defaultId(), pathCount}.forId(getId()));
    for (unsigned lp = 0; lp < mbrdLowpassFilters; ++lp) {
        const auto pointLine = [&](std::uint32_t index) {
            return formatText("%u:             %u", index + 1, getFrequencyValue(lp, index));
        };
        dump.number("#TIEFPASS NR. ", lp + 1)
            .count(getNumberOfFreqCount(lp))
            .number("# Das sind die Frequenzst\uFFFDtzstellen [MHz] der RF fuer den ", lp + 1, ". TP")
            .list({getNumberOfFreqCount(lp), mbrdLowpassPoints}, pointLine)
            .line();
    }
    return dump.close();
}

std::ostream& HwMbrdLowpassDatablock::print(std::ostream& os, const char* heading, const char* name,
                                            const char* filterHeading, char kind) const
{
    BlockDump dump(os, *this);
    dump.line(heading).id(BlockName{name, defaultId(), pathCount}.forId(getId()));
    for (unsigned lp = 0; lp < mbrdLowpassFilters; ++lp) {
        dump.number("#TIEFPASS NR. ", lp + 1).number(filterHeading, lp + 1, ". TP");
        for (unsigned level = 0; level < std::extent_v<decltype(Record::values), 1>; ++level) {
            const auto pointLine = [&](std::uint32_t index) {
                return formatText("LP%uIQPEP%u%c %u: ", lp + 1, level + 1, kind, index + 1) +
                       coefficientsText(get(&Record::values, lp, level, index));
            };
            dump.number("#iqpep", level + 1).list({getNumberOfFreqCount(lp), mbrdLowpassPoints}, pointLine).line();
        }
        dump.line();
    }
    return dump.close();
}

HwDatablockMbrdRfResponseLpAmp::HwDatablockMbrdRfResponseLpAmp(int instance, bool stopConversionOnError)
    : HwMbrdLowpassDatablock({12230, "   HwSDatablockMbrdRfResponseLpAmp   "}, stopConversionOnError, instance)
{}

std::ostream& HwDatablockMbrdRfResponseLpAmp::printToStream(std::ostream& os) const
{
    return print(os, "#Das sind die Amplitudenwerte f\uFFFDr die Tiefp\uFFFDsse ", "PATH_?_RF_RESPONSE_LP_AMP",
                 "# Das sind die Amplitudenwerte [Skalierung: x*460, x*300, x*190, (x-1)*3200] fuer den ", 'A');
}

HwDatablockMbrdRfResponseLpPh::HwDatablockMbrdRfResponseLpPh(int instance, bool stopConversionOnError)
    : HwMbrdLowpassDatablock({12240, "   HwSDatablockMbrdRfResponseLpPh   "}, stopConversionOnError, instance)
{}

std::ostream& HwDatablockMbrdRfResponseLpPh::printToStream(std::ostream& os) const
{
    return print(os, "#Das sind die Phasenwerte f\uFFFDr die Tiefp\uFFFDsse ", "PATH_?_RF_RESPONSE_LP_PH",
                 "# Das sind die Phasenwerte [Skalierung: x*3] fuer den ", 'P');
}

} // namespace VqTolm
