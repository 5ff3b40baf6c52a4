#include "accessors/HwDatablockExtCalUserData.h"

namespace VqTolm {

namespace {

constexpr std::uint32_t familiesWithMainboard[] = {1, 2, 8, 64, 256};
constexpr short descriptorCount = 10;

template <typename Copy, typename BlockA, typename BlockB>
Copy blockOfPath(int path)
{
    return path == 0 ? Copy(BlockA(true)) : Copy(BlockB(true));
}

} // namespace

HwDatablockExtCalUserData::HwDatablockExtCalUserData(int path)
    : m_frequencies(
          blockOfPath<decltype(m_frequencies), HwDatablockMbrdExtCalUserFreqA, HwDatablockMbrdExtCalUserFreqB>(path)),
      m_levels(blockOfPath<decltype(m_levels), HwDatablockMbrdExtCalUserDataA, HwDatablockMbrdExtCalUserDataB>(path))
{
    if (std::count(std::begin(familiesWithMainboard), std::end(familiesWithMainboard), currentDeviceFamily()) != 0)
        loadBoardBlocks("HwDatablockExtCalUserData", HwEDeviceBoard::MBRD, 0, m_frequencies, m_levels);
}

void HwDatablockExtCalUserData::getDescriptorValue(int index, char* text, bool& found)
{
    std::fill_n(text, TableLayout::descriptorLength + 1, '\0');
    descriptor(index, found).copy(text, TableLayout::descriptorLength);
}

short HwDatablockExtCalUserData::getDescriptorLength(int index, bool& found)
{
    const std::string text = descriptor(index, found);
    return static_cast<short>(std::min(text.find(' '), text.size()));
}

short HwDatablockExtCalUserData::getNumberOfDescriptor(bool& found)
{
    found = m_levels.isFound();
    return m_levels.isLoaded() ? descriptorCount : 0;
}

std::string HwDatablockExtCalUserData::descriptor(int index, bool& found) const
{
    std::string text;
    m_levels.read(found).getDescriptor(index, text);
    return m_levels.isLoaded() ? text : std::string();
}

} // namespace VqTolm
