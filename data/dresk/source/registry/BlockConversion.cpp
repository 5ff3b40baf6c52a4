#include <dresk/HwDatablockOldStyleInterpreter.h>

#include <dresk/HwDatablockCommonStatisticData.h>
#include <dresk/HwDatablockIdent.h>
#include <dresk/HwDatablockModification.h>
#include <dresk/HwDatablockServiceData.h>
#include <dresk/HwDatablockStatistic.h>

namespace VqTolm {

namespace {

template <typename Block>
void swapImage(Block& block)
{
    const auto record = block.getRecord();
    block.swapBlock(&record);
}

void swapImage(HwDatablockModification120& block)
{
    block.swapBlock();
}

template <typename Block, auto... arguments>
void convertAs(HwDatablock& block)
{
    Block temporary{arguments...};
    temporary.setDataWithoutChecksumCheck(&block);
    // In any other order, a setter's checksum would ask for this very conversion.
    temporary.setDataFormatTyp(HwEDataFormatTyp::Intel);
    swapImage(temporary);
    block.setDataWithoutChecksumCheck(&temporary);
}

struct Conversion
{
    int firstId;
    int lastId;
    void (*convert)(HwDatablock& block);
};

constexpr Conversion conversions[] = {
    {2, 10, convertAs<HwDatablockIdent>},
    {100, 100, convertAs<HwDatablockModification>},
    {110, 110, convertAs<HwDatablockModification110>},
    {120, 120, convertAs<HwDatablockModification120>},
    {200, 209, convertAs<HwDatablockServiceData, HwEVariantEDresk::Service200>},
    {300, 300, convertAs<HwDatablockStatistic>},
    {11310, 11313, convertAs<HwDatablockCommonStatisticData, 11310>},
};

} // namespace

bool HwDatablockOldStyleInterpreter::swapHwDatablock(HwEDataFormatTyp format, int id, HwDatablock* block)
{
    for (const Conversion& conversion : conversions) {
        if (block && id >= conversion.firstId && id <= conversion.lastId) {
            conversion.convert(*block);
            return block->setDataFormatTyp(format);
        }
    }
    return false;
}

} // namespace VqTolm
