#pragma once

#include <dresk/modules/SynthesizerBlocks.h>
#include <hal_common/accessors/HwBoardBlock.h>
#include <hal_common/accessors/IHwDatablockFsyn.h>

namespace VqTolm {

class HwDatablockFsyn : public IHwDatablockFsyn, private HwObject
{
public:
    explicit HwDatablockFsyn(HwEDeviceInstance instance)
    {
        loadBoardBlocks("HwDatablockFsyn", HwEDeviceBoard::FSYN, instance, m_reference);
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
    HwBoardBlock<HwDatablockFsynTcxoRefCalValue> m_reference;
};

} // namespace VqTolm
