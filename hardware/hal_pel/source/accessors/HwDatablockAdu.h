#pragma once

#include <dresk/instruments/PelDetectorBlocks.h>
#include <hal_common/accessors/HwBoardBlock.h>
#include <hal_common/accessors/IHwDatablockAdu.h>

namespace VqTolm {

class HwDatablockAdu : public IHwDatablockAdu
{
public:
    explicit HwDatablockAdu(int instance)
    {
        loadBoardBlocks("HwDatablockAdu", HwEDeviceBoard::ADU, instance, m_gainOffsets, m_coarseLevels);
    }

    int getNumberOfGainValues(bool& found) override { return m_gainOffsets.read(found).getCount(); }

    HwSAduOffsetCalData getOffsetCalData(int index, bool& found) override
    {
        const HwSAduGainOffsetCalData entry = m_gainOffsets.read(found).getAduCalibDataBlock(index);
        return {entry.gain, entry.rfDetectorOffset, entry.refDetectorOffset};
    }

    int getNumberOfLevCoarseCalValues(bool& found) override
    {
        return static_cast<int>(m_coarseLevels.read(found).getCount());
    }

    double getLevCoarseCalValue(int index, bool& found) override
    {
        return m_coarseLevels.read(found).getLevCoarseCalValue(static_cast<unsigned short>(index));
    }

private:
    HwBoardBlock<HwDatablockAduGainOffsetCalData> m_gainOffsets;
    HwBoardBlock<HwDatablockAduLevCoarseCalibData> m_coarseLevels;
};

} // namespace VqTolm
