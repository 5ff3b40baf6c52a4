/*
 * Represents the block that marks the end, with a fixed ID and zero data set on construction.
 */
#include <dresk/HwDatablockEnd.h>

#include <ostream>

namespace VqTolm {

HwDatablockEnd::HwDatablockEnd() : HwRecordDatablock(HwEVariantEDresk::End)
{
    setEndBlock();
}

// The size comes from the image length instead of a stored field, and an image too short for the
// end record counts as size 0.
std::uint16_t HwDatablockEnd::getBlockSize() const
{
    return getImageLength() < sizeof(HwSDatablockEnd) ? 0 : static_cast<std::uint16_t>(getImageLength());
}

std::ostream& HwDatablockEnd::printToStream(std::ostream& os) const
{
    return os << "# Das ist der END Block\n"
              << "ID:              END\n"
              << std::endl;
}

int HwDatablockEnd::setBlock(const HwSDatablockEnd* record)
{
    overwrite(record, sizeof(HwSDatablockEnd));
    return 0;
}

void HwDatablockEnd::setEndBlock()
{
    setEndBlockID(blockIdOf(HwEVariantEDresk::End));
    setEndBlockData(0);
}

} // namespace VqTolm
