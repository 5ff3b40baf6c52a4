#pragma once

#include <dresk/DatablockTypes.h>

namespace VqTolm {

/// The instrument's counters: the blocks 11310 to 11317, in pairs of a block and its backup. Any other id is signalled
/// and gives 1, as does a change that does not reach the chip.
/// Without a store every operation does nothing and gives 0.
class IHwCommonStatisticData
{
public:
    static constexpr int blockMissing = -20;

    virtual ~IHwCommonStatisticData() = default;

    /// Copies the block's image, as far as `size` allows. `found` says that its checksum is right.
    virtual int getCommonStatisticData(HwEVariantEDresk id, void* buffer, unsigned size, bool& found) = 0;
    /// Writes the data of the image `block` to the block and to its backup, whose id the image has afterwards.
    /// A backup cannot be written by itself.
    virtual int setCommonStatisticData(HwEVariantEDresk id, void* block, unsigned size) = 0;
    virtual int delDriCommonStatisticData(HwEVariantEDresk id) = 0;
};

} // namespace VqTolm
