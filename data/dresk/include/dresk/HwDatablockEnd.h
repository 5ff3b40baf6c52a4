/*
 * Models the four-byte record behind a list of blocks, and overrides the size and checksum
 * accessors because this record has no header for them to work on.
 */
#pragma once

#include <dresk/HwRecordDatablock.h>

namespace VqTolm {

struct HwSDatablockEnd
{
    std::uint16_t id;
    std::uint16_t data;
};
static_assert(sizeof(HwSDatablockEnd) == 4);

/// Closes a list of blocks. It has neither a size field nor a checksum.
class HwDatablockEnd : public HwRecordDatablock<HwSDatablockEnd>
{
public:
    HwDatablockEnd();

    using HwDatablock::computeChecksum;
    using HwDatablock::verifyChecksum;
    // Overriding one overload hides the inherited ones, so the using-declarations keep those
    // callable.
    std::uint16_t computeChecksum() const override { return 0; }
    std::uint16_t getBlockSize() const override;
    std::uint16_t getChecksum() const override { return 0; }
    bool verifyChecksum() const override { return true; }
    // There is no field to hold the value, so it is dropped and getChecksum() still gives 0.
    void setChecksum(std::uint16_t) override {}
    std::ostream& printToStream(std::ostream& os) const override;
    virtual std::uint16_t computeChecksum(const std::uint16_t*, short) const { return 0; }
    virtual bool verifyChecksum(const std::uint16_t*, short) const { return true; }

    int setBlock(const HwSDatablockEnd* record);
    void setEndBlock();
    void setEndBlockID(std::uint16_t id) { set(&HwSDatablockEnd::id, id); }
    void setEndBlockData(std::uint16_t data) { set(&HwSDatablockEnd::data, data); }
};

} // namespace VqTolm
