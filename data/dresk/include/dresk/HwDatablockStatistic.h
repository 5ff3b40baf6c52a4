#pragma once

#include <dresk/HwRecordDatablock.h>

namespace VqTolm {

struct HwSDatablockStatistic
{
    HwSDatablockHeader header;
    std::uint32_t opHours;
};
static_assert(sizeof(HwSDatablockStatistic) == 12);

/// The operating hours of a board.
class HwDatablockStatistic : public HwRecordDatablock<HwSDatablockStatistic>
{
public:
    using Record = HwSDatablockStatistic;

    HwDatablockStatistic();

    std::uint32_t getOpHours() const { return get(&Record::opHours); }
    void setOpHours(std::uint32_t value) { set(&Record::opHours, value); }

    /// 0 when taken, 1 when the record does not verify.
    int setBlock(const Record* record);
    void swapBlock(const Record* record);
    std::ostream& printToStream(std::ostream& os) const override;
};

} // namespace VqTolm
