#pragma once

#include <dresk/mainboard/MbrdLevelBlocks.h>
#include <hal_common/accessors/HwBoardBlock.h>
#include <hal_common/accessors/IHwDatablockExtCalUserData.h>

namespace VqTolm {

class HwDatablockExtCalUserData : public IHwDatablockExtCalUserData, private HwObject
{
public:
    /// Path 0 is A, any other B.
    explicit HwDatablockExtCalUserData(int path);

    int getNumberOfLevelSteps(bool& found) override { return static_cast<int>(m_levels.read(found).getRowCount()); }

    short getCorLevelValue(unsigned char levelStep, int frequencyIndex, bool& found) override
    {
        return static_cast<short>(m_levels.read(found).getCalValue(levelStep, static_cast<unsigned>(frequencyIndex)));
    }

    int getNumberOfFreq(bool& found) override { return static_cast<int>(m_frequencies.read(found).getRowCount()); }

    double getFrequencyValue(int row, bool& found) override
    {
        return m_frequencies.read(found).getCalValue(static_cast<unsigned>(row), 0);
    }

    void getDescriptorValue(int index, char* text, bool& found) override;
    short getDescriptorLength(int index, bool& found) override;
    short getNumberOfDescriptor(bool& found) override;

private:
    std::string descriptor(int index, bool& found) const;

    // The blocks of the two paths differ only in their ids, so both are kept as their common base.
    HwBoardBlock<HwDatablockMbrdExtCalUserFreqA::HwDatablockBaseTemplate> m_frequencies;
    HwBoardBlock<HwDatablockMbrdExtCalUserDataA::HwDatablockBaseTemplateExtended> m_levels;
};

} // namespace VqTolm
