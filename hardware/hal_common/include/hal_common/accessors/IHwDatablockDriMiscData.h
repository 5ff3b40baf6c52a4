#pragma once

#include <dresk/DatablockTypes.h>

namespace VqTolm {

/// A block of raw bytes, read and written in pages: the switching counts of the step attenuator, which lie on the
/// microwave interface. The operations return 0, or 1 for another id or board, a bad page, a missing store or a change
/// that does not reach the chip. The page fixes the number of bytes, so `size` is not looked at.
class IHwDatablockDriMiscData
{
public:
    static constexpr HwEVariantEDresk attenuatorCounters{11304};
    static constexpr unsigned pageSize = 512;
    static constexpr int pageCount = 4;
    /// For writing only.
    static constexpr int allPages = -1;

    /// A block that was never written reads as zeros. One that lacks some of its pages leaves `buffer` as it is.
    virtual int getDriMiscData(HwEVariantEDresk id, void* buffer, unsigned size, int page) = 0;
    /// The other pages of a new block are filled with FF.
    virtual int setDriMiscData(HwEVariantEDresk id, void* data, unsigned size, int page) = 0;
    virtual int delDriMiscData(HwEVariantEDresk id) = 0;

    virtual ~IHwDatablockDriMiscData() = default;
};

} // namespace VqTolm
