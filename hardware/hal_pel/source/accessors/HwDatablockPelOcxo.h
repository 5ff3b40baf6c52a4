#pragma once

#include <dresk/instruments/PelBlocks.h>
#include <hal_common/accessors/HwBoardBlock.h>
#include <hal_common/accessors/IHwDatablockPelOcxo.h>

namespace VqTolm {

class HwDatablockPelOcxo : public IHwDatablockPelOcxo, private HwObject
{
public:
    explicit HwDatablockPelOcxo(HwEDeviceInstance instance)
    {
        loadBoardBlocks("HwDatablockPelOcxo", HwEDeviceBoard::OCXO, instance, m_reference);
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
    HwBoardBlock<HwDatablockPelOcxoRefCalValue> m_reference;
};

} // namespace VqTolm
