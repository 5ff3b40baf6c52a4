#pragma once

#include <hal_common/accessors/HwBoardBlock.h>

namespace VqTolm {

/// The reference values of a board's oscillator. The synthesizer and the OCXO board store them in blocks of the same
/// shape, so both accessors are this one with another interface, block and board.
template <typename Interface, typename Block>
class HwReferenceCalAccessor : public Interface, private HwObject
{
public:
    HwReferenceCalAccessor(const char* className, HwEDeviceBoard board, HwEDeviceInstance instance)
    {
        loadBoardBlocks(className, board, instance, m_reference);
    }

    unsigned char getNumberOfOcxoRefCalValues(bool& found) override { return m_reference.read(found).getCount(); }

    int getOcxoRefCalValue(unsigned char index, bool& found) override
    {
        return m_reference.read(found).getOcxoRefCalValue(index);
    }

    int setOcxoRefCalValue(int value, unsigned char index) override
    {
        return m_reference.block().setOcxoRefCalValue(value, index);
    }

private:
    HwBoardBlock<Block> m_reference;
};

} // namespace VqTolm
