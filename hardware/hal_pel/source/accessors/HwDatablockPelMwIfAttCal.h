/*
 * Serves the attenuator calibration of the MWIF board, which may be stored in an Se or a plain
 * form. The constructor loads both forms for the matching device family, and each getter leaves
 * the choice between them to readBest().
 */
#pragma once

#include <dresk/instruments/PelBlocks.h>
#include <hal_common/accessors/HwBoardBlock.h>
#include <hal_common/accessors/IHwDatablockPelMwIfAttCal.h>

namespace VqTolm {

class HwDatablockPelMwIfAttCal : public IHwDatablockPelMwIfAttCal, private HwObject
{
public:
    HwDatablockPelMwIfAttCal()
    {
        if (currentDeviceFamily() == pelFamily)
            loadBoardBlocks("HwDatablockPelMwIfAttCal", HwEDeviceBoard::MWIF, 0, m_frequencies, m_levels,
                            m_frequenciesSe, m_levelsSe);
    }

    int getNumberOfPelAttLevelSteps(bool& found) override
    {
        return readBest(m_levelsSe, m_levels, found, [](auto& block) { return block.getNumberOfLevelSteps(); });
    }

    short getPelAttCorLevelValue(unsigned char levelStep, int frequencyIndex, bool& found) override
    {
        return readBest(m_levelsSe, m_levels, found, [&](auto& block) {
            return block.getCorLevelValue(levelStep, static_cast<unsigned>(frequencyIndex));
        });
    }

    // Frequencies and levels are chosen separately, each by whether its own Se block was found.
    int getNumberOfPelAttFreq(bool& found) override
    {
        return readBest(m_frequenciesSe, m_frequencies, found,
                        [](auto& block) { return block.getNumberOfFrequency(); });
    }

    double getPelAttFrequencyValue(int index, bool& found) override
    {
        return readBest(m_frequenciesSe, m_frequencies, found,
                        [&](auto& block) { return block.getFrequencyValue(static_cast<unsigned>(index)); });
    }

private:
    // The getter is a generic lambda because the two blocks are different types. The Se block's
    // result type is the return type, and the plain block's result is converted to it.
    template <typename Se, typename Plain, typename Getter>
    static auto readBest(const Se& se, const Plain& plain, bool& found, Getter get) -> decltype(get(se.read(found)))
    {
        // The Se block wins even when both are present.
        if (se.isFound())
            return get(se.read(found));
        if (plain.isFound())
            return get(plain.read(found));
        // With neither block, the caller gets 0 and must look at found to tell it from a real
        // zero.
        found = false;
        return 0;
    }

    HwBoardBlock<HwDatablockPelAttCalDatFreq> m_frequencies;
    HwBoardBlock<HwDatablockPelAttCalDat> m_levels;
    HwBoardBlock<HwDatablockPelAttCalDatFreqSe> m_frequenciesSe;
    HwBoardBlock<HwDatablockPelAttCalDatSe> m_levelsSe;
};

} // namespace VqTolm
