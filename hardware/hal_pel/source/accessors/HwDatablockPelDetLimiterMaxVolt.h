/*
 * Reads the frequency nodes and the maximum voltages of one DET board's limiter from two blocks,
 * loaded together if the board is fitted.
 */
#pragma once

#include <dresk/instruments/PelDetectorBlocks.h>
#include <hal_common/accessors/HwBoardBlock.h>
#include <hal_common/accessors/IHwDatablockPelDetLimiterMaxVolt.h>

namespace VqTolm {

class HwDatablockPelDetLimiterMaxVolt : public IHwDatablockPelDetLimiterMaxVolt
{
public:
    explicit HwDatablockPelDetLimiterMaxVolt(unsigned instance)
    {
        const auto path = static_cast<HwEDeviceInstance>(instance);
        if (isBoardFitted(HwEDeviceBoard::DET, path))
            loadBoardBlocks("HwDatablockPelDetLimiterMaxVolt", HwEDeviceBoard::DET, path, m_frequencies, m_voltages);
    }

    // The count comes from the frequency block alone; the voltage block is not consulted for its
    // own length.
    unsigned getNumberOfFreq(bool& found) override { return m_frequencies.read(found).getCount(); }

    double getFreq(int index, bool& found) override
    {
        // This block takes a short index, whereas the voltage block takes a full unsigned one.
        return m_frequencies.read(found).getFrequencyValue(static_cast<unsigned short>(index));
    }

    double getDetLimiterMaxVolt(int index, bool& found) override
    {
        return m_voltages.read(found).getMaxVoltageValue(static_cast<unsigned>(index));
    }

private:
    HwBoardBlock<HwDatablockDetLimiterMaxVoltFreq> m_frequencies;
    HwBoardBlock<HwDatablockDetLimiterMaxVoltData> m_voltages;
};

} // namespace VqTolm
