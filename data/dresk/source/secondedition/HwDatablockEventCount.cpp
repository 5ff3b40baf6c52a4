#include <dresk/HwDatablockEventCount.h>

namespace VqTolm {

HwDatablockEventCount::HwDatablockEventCount()
{
    mark();
}

bool HwDatablockEventCount::setData(const std::uint8_t* bytes, std::uint32_t count)
{
    setDataWithoutChecksumCheck(bytes, count);
    mark();
    return true;
}

bool HwDatablockEventCount::updateEventCountBlock(HwDatablock& block, std::uint32_t position, char value)
{
    writeField(block.getData(), block.getImageLength(), position, value);
    return true;
}

void HwDatablockEventCount::mark()
{
    setDatablockClassTyp(HwEDatablockClassTyp::EventCount);
    setChecksum32(getMagicIdentifierEventCount());
}

} // namespace VqTolm
