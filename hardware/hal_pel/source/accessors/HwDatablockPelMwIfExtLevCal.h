/*
 * Serves the external level calibration of the MWIF board, instance 0, from four blocks:
 * frequencies, level corrections, absolute corrections and relative corrections. They are loaded
 * in one call for the matching device family, and each getter reads exactly one of them, so found
 * speaks for that block alone.
 */
#pragma once

#include <dresk/instruments/PelBlocks.h>
#include <hal_common/accessors/HwBoardBlock.h>
#include <hal_common/accessors/IHwDatablockPelMwIfExtLevCal.h>

namespace VqTolm {

class HwDatablockPelMwIfExtLevCal : public IHwDatablockPelMwIfExtLevCal, private HwObject
{
public:
    HwDatablockPelMwIfExtLevCal()
    {
        if (currentDeviceFamily() == pelFamily)
            loadBoardBlocks("HwDatablockPelMwIfExtLevCal", HwEDeviceBoard::MWIF, 0, m_frequencies, m_levels,
                            m_absoluteCorrections, m_relativeCorrections);
    }

    int getNumberOfPelLevelSteps(bool& found) override { return m_levels.read(found).getNumberOfLevelSteps(); }

    // Relative corrections have a step count of their own, so the level count must not be used to
    // walk them.
    int getNumberOfPelRelCorrLevelSteps(bool& found) override
    {
        return m_relativeCorrections.read(found).getNumberOfLevelSteps();
    }

    // A value is addressed by level step and frequency index; the step is an unsigned char and so
    // cannot exceed 255.
    short getPelCorLevelValue(unsigned char levelStep, int frequencyIndex, bool& found) override
    {
        return m_levels.read(found).getCorLevelValue(levelStep, static_cast<unsigned>(frequencyIndex));
    }

    short getPelRelCorLevelValue(unsigned char levelStep, int frequencyIndex, bool& found) override
    {
        return m_relativeCorrections.read(found).getCorLevelValue(levelStep, static_cast<unsigned>(frequencyIndex));
    }

    int getNumberOfPelFreq(bool& found) override { return m_frequencies.read(found).getNumberOfFrequency(); }

    int getNumberOfPelAbsCorr(bool& found) override { return m_absoluteCorrections.read(found).getNumberOfAbsCorr(); }

    double getPelFrequencyValue(int index, bool& found) override
    {
        return m_frequencies.read(found).getFrequencyValue(static_cast<unsigned>(index));
    }

    // The index counts absolute corrections, as in getNumberOfPelAbsCorr(), and not frequencies.
    double getPelAbsCorrValue(int index, bool& found) override
    {
        return m_absoluteCorrections.read(found).getAbsCorrValue(static_cast<unsigned>(index));
    }

private:
    HwBoardBlock<HwDatablockPelMwIfExtLevCalDataFreq> m_frequencies;
    HwBoardBlock<HwDatablockPelMwIfExtLevCalData> m_levels;
    HwBoardBlock<HwDatablockPelMwIfExtLevCalDataAbsCorr> m_absoluteCorrections;
    HwBoardBlock<HwDatablockPelMwIfExtLevCalDataRelCorr> m_relativeCorrections;
};

} // namespace VqTolm
